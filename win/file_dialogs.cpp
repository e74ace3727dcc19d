#include "win/file_dialogs.h"

#include <windows.h>
#include <commdlg.h>

#include <vector>

namespace px {

namespace {

bool RunFileDialog(bool save, HWND owner, const std::string& title, const std::string& filter,
                   const std::string& default_extension, std::string* path, int* filter_index) {
  const std::string filters = FileDialogFilter(filter);
  std::vector<char> name(MAX_PATH * 4, '\0');
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = filters.c_str();
  ofn.lpstrFile = name.data();
  ofn.nMaxFile = DWORD(name.size());
  ofn.lpstrTitle = title.c_str();
  ofn.lpstrDefExt = default_extension.empty() ? nullptr : default_extension.c_str();
  ofn.nFilterIndex = 1;
  ofn.Flags = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER | (save ? 0 : OFN_FILEMUSTEXIST);
  if (!(save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn))) return false;
  *path = name.data();
  if (filter_index) *filter_index = int(ofn.nFilterIndex);
  return true;
}

}  // namespace

std::string FileDialogFilter(const std::string& filter) {
  std::string filters = filter;
  for (char& c : filters)
    if (c == '|') c = '\0';
  filters.append(2, '\0');  // the last part's end and the list's
  return filters;
}

bool AskSaveFileName(HWND owner, const std::string& title, const std::string& filter,
                     const std::string& default_extension, std::string* path, int* filter_index) {
  return RunFileDialog(true, owner, title, filter, default_extension, path, filter_index);
}

bool AskOpenFileName(HWND owner, const std::string& title, const std::string& filter,
                     const std::string& default_extension, std::string* path) {
  return RunFileDialog(false, owner, title, filter, default_extension, path, nullptr);
}

}  // namespace px
