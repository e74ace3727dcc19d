// The picture viewer and editor: shows one picture modally. From the picture list it
// steps through the rows, resizes, turns and saves the result as a new file that takes
// the row's place; from the folder browser it only shows; for the program folder's
// background picture it paints that picture in one chosen colour.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "player/core/skin/loaded_skin.h"

namespace px {

// What the editor reads and changes of the picture list and the main window.
struct PictureEditorHost {
  std::function<int()> selected_row;  // -1 for none
  std::function<int()> row_count;
  std::function<std::string(int row)> row_path;
  std::function<void(int row)> select_row;
  std::function<void(int row, const std::string& path)> set_row_path;
  std::string program_background;               // the program folder's background picture
  std::function<void()> background_rewritten;  // that picture has a new colour
};

// Shows `path` with the tool panel or without it. A picture that cannot be read is
// reported and the window is not shown.
void ShowPictureEditor(HWND owner, const LoadedSkin* skin, const std::string& path, bool tools,
                       const PictureEditorHost& host);

// The background-colour chooser, opened on the picture of list row 0.
void ShowBackgroundColourEditor(HWND owner, const LoadedSkin* skin, const std::string& path,
                                const PictureEditorHost& host);

}  // namespace px
