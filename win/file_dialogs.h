// The system's open and save dialogs.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace px {

// A part added beside an open dialog's file list (the picture preview): it fills in the
// dialog's hook and template. Reached only through this interface, so that a program that
// adds none links none of it.
class FileDialogAddition {
 public:
  virtual void Attach(OPENFILENAMEA* ofn) = 0;

 protected:
  ~FileDialogAddition() = default;
};

// The dialogs' filter text with its parts separated by '|' as the system wants it: parts
// ended by zero bytes, the whole ended by one more.
std::string FileDialogFilter(const std::string& filter);

// Asks where to save. `filter` is the dialog's filter text with its parts separated by
// '|' (for example "Bitmap(*.bmp)|*.bmp"); a name typed without an extension gets
// `default_extension` (an empty one leaves it as typed). `filter_index`, when given, gets
// the index (1-based) of the filter the user chose. False when the user cancels.
bool AskSaveFileName(HWND owner, const std::string& title, const std::string& filter,
                     const std::string& default_extension, std::string* path, int* filter_index = nullptr);

// Asks for an existing file to open; the first filter is selected. False when cancelled.
bool AskOpenFileName(HWND owner, const std::string& title, const std::string& filter,
                     const std::string& default_extension, std::string* path);

// An open dialog with every choice: the folder it starts in ("" for the system's choice)
// and whether several files may be chosen. `title` "" gives the system's title.
struct OpenFileRequest {
  std::string title;
  std::string filter;  // parts separated by '|'
  std::string default_extension;
  std::string start_folder;
  bool multi_select = false;
  FileDialogAddition* preview = nullptr;  // shown beside the file list when given
};
// The chosen files as full paths, in the dialog's order. False when cancelled or when the
// choice does not fit (CommDlgExtendedError() then says FNERR_BUFFERTOOSMALL).
bool AskOpenFileNames(HWND owner, const OpenFileRequest& request, std::vector<std::string>* paths);

}  // namespace px
