/*
 * Gives the running program's full path and its folder, growing the buffer until the whole name
 * fits.
 */
#include "win/module_path.h"

#include <windows.h>

#include <vector>

#include "common/path_names.h"
#include "win/system_code_page.h"

namespace px {

std::string OwnProgramPath() {
  std::vector<char> buffer(MAX_PATH);
  for (;;) {
    DWORD n = GetModuleFileNameA(nullptr, buffer.data(), DWORD(buffer.size()));
    if (n == 0) return std::string();
    // A count equal to the buffer size means the name was cut short, so only a shorter one is
    // accepted.
    if (n < buffer.size()) return std::string(buffer.data(), n);
    buffer.resize(buffer.size() * 2);  // long paths: try again with room
  }
}

std::string OwnProgramFolder() {
  return FolderOfPath(OwnProgramPath(), SystemLeadBytes());
}

}  // namespace px
