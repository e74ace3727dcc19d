#include "tests/e2e/skin_fixtures.h"

#include "tests/e2e/harness.h"

namespace e2e {

std::vector<uint8_t> BuiltInSkin(const std::string& name) {
  // The programs are in <source>\dist\x86_64\; the skins in <source>\assets\skins\.
  return ReadFileBytes(DistPath("..\\..\\assets\\skins\\" + name));
}

bool LoadBuiltInSkin(const std::string& name, px::LoadedSkin* skin) {
  const std::vector<uint8_t> bytes = BuiltInSkin(name);
  return px::LoadSkin(bytes.data(), bytes.size(), skin).ok();
}

}  // namespace e2e
