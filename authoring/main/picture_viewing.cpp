// Opening the picture viewer and editor from the picture list, the folder browser and
// the background list.
#include <windows.h>

#include "authoring/main/main_window.h"
#include "authoring/editor/picture_editor.h"

namespace px {

PictureEditorHost MainWindow::EditorHost() {
  PictureEditorHost host;
  host.selected_row = [this] { return SelectedRow(); };
  host.row_count = [this] { return int(list_.Count()); };
  host.row_path = [this](int row) { return list_.Row(size_t(row)).path; };
  host.select_row = [this](int row) { SelectRow(row); };
  host.set_row_path = [this](int row, const std::string& path) {
    list_.SetPath(size_t(row), path);
    RefreshList();
  };
  host.program_background = files_.DefaultBackground();
  host.background_rewritten = [this] {
    // The list's preview of the rewritten picture is made again.
    previews_.erase(files_.DefaultBackground());
    InvalidateRect(background_combo_, nullptr, TRUE);
  };
  return host;
}

void MainWindow::OpenPictureEditor(const std::string& path, bool tools) {
  ShowPictureEditor(hwnd_, DialogSkin(), path, tools, EditorHost());
}

void MainWindow::ViewListRow() {
  const int s = SelectedRow();
  if (s < 0) return;
  const std::string path = list_.Row(size_t(s)).path;
  if (RefusedAsFailed(path)) return;
  OpenPictureEditor(path, true);
}

void MainWindow::OpenBackgroundColourEditor() {
  if (list_.Count() == 0) return;
  ShowBackgroundColourEditor(hwnd_, DialogSkin(), list_.Row(0).path, EditorHost());
}

}  // namespace px
