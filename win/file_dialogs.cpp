#include "win/file_dialogs.h"

#include <windows.h>
#include <commdlg.h>

#include <vector>

namespace px {

bool AskSaveFileName(HWND owner, const std::string& title, const std::string& filter,
                     const std::string& default_extension, std::string* path) {
  std::string filters = filter;
  for (char& c : filters)
    if (c == '|') c = '\0';
  filters.append(2, '\0');
  std::vector<char> name(MAX_PATH * 4, '\0');
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = filters.c_str();
  ofn.lpstrFile = name.data();
  ofn.nMaxFile = DWORD(name.size());
  ofn.lpstrTitle = title.c_str();
  ofn.lpstrDefExt = default_extension.c_str();
  ofn.Flags = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
  if (!GetSaveFileNameA(&ofn)) return false;
  *path = name.data();
  return true;
}

}  // namespace px
