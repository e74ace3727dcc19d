// A picture preview beside the file list of an explorer-style open dialog: the picture
// under the selection, fitted into a square, with its size below it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "imaging/bitmap24.h"
#include "win/file_dialogs.h"

namespace px {

class PicturePreview : public FileDialogAddition {
 public:
  // Adds the preview to the dialog `ofn` describes. The preview must live until the
  // dialog has ended.
  void Attach(OPENFILENAMEA* ofn) override;

 private:
  friend UINT_PTR CALLBACK PicturePreviewHook(HWND, UINT, WPARAM, LPARAM);
  void Show(HWND hook, const std::string& path);
  void Draw(const DRAWITEMSTRUCT& item) const;

  std::vector<WORD> template_;  // the dialog template the preview lives in
  Bitmap24 picture_;            // already fitted
  std::string size_text_;
  std::string shown_path_;
};

}  // namespace px
