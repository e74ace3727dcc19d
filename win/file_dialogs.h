// The system's open and save dialogs.
#pragma once

#include <windows.h>

#include <string>

namespace px {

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

}  // namespace px
