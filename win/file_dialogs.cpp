/*
 * Wraps the common open and save dialogs. Every call goes through RunFileDialog, which builds the
 * zero-separated filter list, sizes the name buffer and sets the flags. Single-name callers take
 * the buffer up to its first zero. AskOpenFileNames hands the whole buffer to
 * SplitOpenDialogResult with the system code page's lead bytes. Only the save path returns the
 * chosen filter index.
 */
#include "win/file_dialogs.h"

#include <windows.h>
#include <commdlg.h>

#include <vector>

#include "common/open_dialog_result.h"
#include "win/system_code_page.h"

namespace px {

namespace {

// The one routine behind every open and save dialog. `names` gets the dialog's buffer.
bool RunFileDialog(bool save, HWND owner, const OpenFileRequest& request, std::vector<char>* names,
                   int* filter_index) {
  // Kept in a local so the pointer given to the dialog stays valid until it returns.
  const std::string filters = FileDialogFilter(request.filter);
  // Room for some thousands of names when several may be chosen.
  names->assign(request.multi_select ? 1024 * 1024 : MAX_PATH * 4, '\0');
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = filters.c_str();
  ofn.lpstrFile = names->data();
  ofn.nMaxFile = DWORD(names->size() - 2);  // the last two zeros always stay
  ofn.lpstrTitle = request.title.empty() ? nullptr : request.title.c_str();
  ofn.lpstrDefExt = request.default_extension.empty() ? nullptr : request.default_extension.c_str();
  ofn.lpstrInitialDir = request.start_folder.empty() ? nullptr : request.start_folder.c_str();
  // The first filter is preselected; on success nFilterIndex holds the 1-based index of the one
  // chosen.
  ofn.nFilterIndex = 1;
  // All dialogs require the folder to exist; open dialogs also require the file to exist.
  ofn.Flags = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER | OFN_ENABLESIZING |
              (save ? 0 : OFN_FILEMUSTEXIST) | (request.multi_select ? OFN_ALLOWMULTISELECT : 0);
  if (request.preview) request.preview->Attach(&ofn);
  if (!(save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn))) return false;
  if (filter_index) *filter_index = int(ofn.nFilterIndex);
  return true;
}

bool RunSingleFileDialog(bool save, HWND owner, const std::string& title, const std::string& filter,
                         const std::string& default_extension, std::string* path, int* filter_index) {
  OpenFileRequest request;
  request.title = title;
  request.filter = filter;
  request.default_extension = default_extension;
  std::vector<char> names;
  if (!RunFileDialog(save, owner, request, &names, filter_index)) return false;
  *path = names.data();
  return true;
}

}  // namespace

// For example, "Bitmap|*.bmp" becomes "Bitmap\0*.bmp\0\0".
std::string FileDialogFilter(const std::string& filter) {
  std::string filters = filter;
  for (char& c : filters)
    if (c == '|') c = '\0';
  filters.append(2, '\0');  // the last part's end and the list's
  return filters;
}

bool AskSaveFileName(HWND owner, const std::string& title, const std::string& filter,
                     const std::string& default_extension, std::string* path, int* filter_index) {
  return RunSingleFileDialog(true, owner, title, filter, default_extension, path, filter_index);
}

bool AskOpenFileName(HWND owner, const std::string& title, const std::string& filter,
                     const std::string& default_extension, std::string* path) {
  return RunSingleFileDialog(false, owner, title, filter, default_extension, path, nullptr);
}

// Several names can be returned only when request.multi_select is set.
bool AskOpenFileNames(HWND owner, const OpenFileRequest& request, std::vector<std::string>* paths) {
  std::vector<char> names;
  if (!RunFileDialog(false, owner, request, &names, nullptr)) return false;
  *paths = SplitOpenDialogResult(names.data(), names.size(), SystemLeadBytes());
  return true;
}

}  // namespace px
