#include "authoring/output/carried_resources.h"

#include <windows.h>

namespace px {

std::string BuiltinSkinResource(int number) { return "Skin" + std::to_string(number); }

std::string BuiltinPreviewResource(int number) { return "jpg" + std::to_string(number); }

bool LoadCarriedResource(const std::string& name, std::vector<uint8_t>* bytes) {
  // Resources of the program's own image stay mapped while it runs: nothing to free.
  HRSRC found = FindResourceA(nullptr, name.c_str(), MAKEINTRESOURCEA(10) /* RT_RCDATA */);
  if (!found) return false;
  const DWORD size = SizeofResource(nullptr, found);
  HGLOBAL loaded = LoadResource(nullptr, found);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data || size == 0) return false;
  const auto* first = static_cast<const uint8_t*>(data);
  bytes->assign(first, first + size);
  return true;
}

}  // namespace px
