// The file workspace: the folder tree and the browser's list of the chosen folder's
// pictures with their thumbnails, which a worker thread makes. Adding to the picture
// list, viewing and deleting files from the browser.
#include <windows.h>

#include <commctrl.h>
#include <windowsx.h>

#include "authoring/main/authoring_ids.h"
#include "authoring/core/folder_browser_rules.h"
#include "authoring/core/thumbnail_picture.h"
#include "authoring/main/main_window.h"
#include "win/dib_draw.h"

namespace px {
namespace ids = authoring_ids;
namespace {

// The splitter is docked at kSplitterSize + 1, that is 3 pixels wide.
constexpr int kSplitterSize = 2;
// Widths for the report view; LayoutBrowser refits the name column to the list's width.
constexpr int kNameColumn = 200, kSizeColumn = 120, kFileSizeColumn = 100, kTypeColumn = 100;

// A bitmap the image list can copy a cell from.
HBITMAP CellBitmap(const Bitmap24& cell) {
  BITMAPINFO info = DibInfoFor(cell);
  void* bits = nullptr;
  // With no device context, the section's format comes wholly from DibInfoFor; Stride times Height
  // bytes are copied into it, and a null bitmap is returned when creation fails.
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap && bits) memcpy(bits, cell.Bits(), cell.Stride() * size_t(cell.Height()));
  return bitmap;
}

int AddCell(HIMAGELIST images, const Bitmap24& cell) {
  // UniqueBitmap releases the bitmap after ImageList_Add has copied it into the list; -1 is
  // returned when no bitmap could be made.
  UniqueBitmap bitmap(CellBitmap(cell));
  return bitmap ? ImageList_Add(images, bitmap.Get(), nullptr) : -1;
}

// The placeholder shown until a row's thumbnail arrives: a grey frame on white.
Bitmap24 PlaceholderCell() {
  Bitmap24 cell(kThumbnailSide, kThumbnailSide);
  cell.Fill(Rgb{255, 255, 255});
  cell.FillRect(Rect{10, 10, 80, 80}, Rgb{224, 224, 224});
  cell.FillRect(Rect{12, 12, 76, 76}, Rgb{255, 255, 255});
  return cell;
}

void SetRowText(HWND list, int row, int column, const std::string& text) {
  ListView_SetItemText(list, row, column, const_cast<char*>(text.c_str()));
}

}  // namespace

// The tree's dock index is handed to the splitter, which is docked right after the tree; the
// browser takes the remaining space.
void MainWindow::BuildWorkspace() {
  tree_.Create(workspace_.Handle(), ids::kFolderTree);
  const size_t tree_dock = workspace_.Dock(tree_.Handle(), Dock::kLeft, 237);
  tree_splitter_.Create(&workspace_, tree_dock, true, 30, 30);
  workspace_.Dock(tree_splitter_.Handle(), Dock::kLeft, kSplitterSize + 1);
  // Icon view to begin with; SetBrowserView switches to report view and back.
  browser_ = ui::CreateControl(workspace_.Handle(), WC_LISTVIEWA, "",
                               WS_TABSTOP | LVS_ICON | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS | LVS_AUTOARRANGE |
                                   LVS_SHAREIMAGELISTS,
                               0,
                               0, 0, 0, ids::kBrowserList, WS_EX_CLIENTEDGE);
  workspace_.Dock(browser_, Dock::kClient, 0);
  ListView_SetExtendedListViewStyle(browser_, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_FLATSB);
  const std::pair<const char*, int> columns[] = {
      {"FileName", kNameColumn}, {"Picture Size", kSizeColumn}, {"FileSize", kFileSizeColumn}, {"Style", kTypeColumn}};
  for (int i = 0; i < 4; ++i) {
    LVCOLUMNA c{};
    c.mask = LVCF_TEXT | LVCF_WIDTH;
    c.cx = columns[i].second;
    c.pszText = const_cast<char*>(columns[i].first);
    ListView_InsertColumn(browser_, i, &c);
  }
  // One list serves both views; the list view only borrows it (LVS_SHAREIMAGELISTS), and
  // the window frees it once, after the list view is gone (DestroyThumbnails).
  thumbnails_ = ImageList_Create(kThumbnailSide, kThumbnailSide, ILC_COLOR24, 16, 16);
  ListView_SetImageList(browser_, thumbnails_, LVSIL_NORMAL);
  ListView_SetImageList(browser_, thumbnails_, LVSIL_SMALL);
  // The browser joins bold_labels_, so whatever the window applies to those labels reaches it as
  // well.
  bold_labels_.push_back(browser_);
}

void MainWindow::ReleaseWorkspace() {
  // The worker fills no window's list itself: stopping it is enough.
  thumbnail_worker_.Cancel();
  // browser_ is null once DestroyThumbnails has run, and the check then skips the call.
  if (browser_) ListView_DeleteAllItems(browser_);
}

void MainWindow::DestroyThumbnails() {
  if (thumbnails_) ImageList_Destroy(thumbnails_);
  thumbnails_ = nullptr;
  // The list view has already been destroyed by now, so its handle is dropped too, which keeps
  // ReleaseWorkspace from using it.
  browser_ = nullptr;
}

void MainWindow::SetBrowserView(bool report) {
  // browser_report_ also sets the check marks in ShowBrowserMenu.
  browser_report_ = report;
  LONG_PTR style = GetWindowLongPtrA(browser_, GWL_STYLE);
  // Only the view bits (LVS_TYPEMASK) are replaced; all other style bits are kept.
  style = (style & ~LONG_PTR(LVS_TYPEMASK)) | (report ? LVS_REPORT : LVS_ICON);
  SetWindowLongPtrA(browser_, GWL_STYLE, style);
  LayoutBrowser();
  InvalidateRect(browser_, nullptr, TRUE);
}

void MainWindow::LayoutBrowser() {
  RECT rc;
  GetClientRect(browser_, &rc);
  // A negative width means the name column keeps its width.
  const int width = BrowserNameColumnWidth(rc.right);
  if (width >= 0) ListView_SetColumnWidth(browser_, 0, width);
}

void MainWindow::OnFolderChosen(const std::string& folder) {
  // A new folder ends the listing of the last one; its thumbnails are dropped.
  thumbnail_worker_.Cancel();
  ui::Show(loading_label_, false);
  ListView_DeleteAllItems(browser_);
  // Index -1 removes every image; the placeholder added below is therefore image 0, which each new
  // row points at until its thumbnail arrives.
  ImageList_Remove(thumbnails_, -1);
  browser_rows_.clear();
  browsed_folder_ = folder;
  // Nothing is selected in the new listing, so the button returns to its no-selection caption.
  SetWindowTextA(add_all_button_, AddButtonCaption(false));

  std::vector<std::string> names, unreadable;
  for (const FolderEntry& entry : ListFolder(folder)) {
    if (!IsBrowserCandidate(entry, SystemLeadBytes())) continue;
    const std::string path = BrowserRowPath(folder, entry.name, SystemLeadBytes());
    uint8_t head[3];
    size_t got = 0;
    // Only the first 3 bytes are read, enough for CheckSignature; a file with a bad signature gets
    // its own message and no row.
    if (!ReadFileHead(path, head, &got)) {
      // An unreadable file does not end the listing; they are reported together below.
      unreadable.push_back(entry.name);
      continue;
    }
    const SignatureResult check = CheckSignature(path, SystemLeadBytes(), head, got);
    if (check != SignatureResult::kValid) {
      Say(SignatureMessage(check, path, SignatureContext::kBrowser));
      continue;
    }
    names.push_back(entry.name);
  }
  if (!unreadable.empty()) Say(UnreadableFilesMessage(folder, unreadable));

  AddCell(thumbnails_, PlaceholderCell());
  // Redraw is off while the rows go in and on again afterwards, with one full repaint.
  SendMessageA(browser_, WM_SETREDRAW, FALSE, 0);
  std::vector<std::string> paths;
  for (const std::string& name : names) {
    const std::string path = BrowserRowPath(folder, name, SystemLeadBytes());
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    // Rows are appended in order, so row i of the list view matches browser_rows_[i].
    item.iItem = int(browser_rows_.size());
    item.pszText = const_cast<char*>(name.c_str());
    item.iImage = 0;
    const int row = ListView_InsertItem(browser_, &item);
    // The picture size is not known until the thumbnail is loaded, so the cell holds a space until
    // then.
    SetRowText(browser_, row, 1, " ");
    WIN32_FILE_ATTRIBUTE_DATA data{};
    uint64_t size = 0;
    // The size is built from its high and low 32-bit halves; it stays 0 when the attributes cannot
    // be read.
    if (GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
      size = (uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    SetRowText(browser_, row, 2, FileSizeText(size));
    const std::string type = BrowserTypeText(UpperExtension(name, SystemLeadBytes()));
    if (!type.empty()) SetRowText(browser_, row, 3, type);
    browser_rows_.push_back(path);
    paths.push_back(path);
  }
  SendMessageA(browser_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(browser_, nullptr, TRUE);
  if (paths.empty()) return;
  HWND window = hwnd_;
  // The loader captures the lead bytes by value and touches no window; the finish callback only
  // posts kThumbnailsReady, so the results are handled on the window's thread in
  // OnThumbnailsReady.
  const auto load = [lead = SystemLeadBytes()](const std::string& path, Bitmap24* picture) {
    return LoadThumbnailPicture(path, lead, picture);
  };
  // The loading label is shown only when the worker actually starts.
  if (thumbnail_worker_.Start(std::move(paths), load, [window] { PostMessageA(window, kThumbnailsReady, 0, 0); }))
    ui::Show(loading_label_, true);
}

void MainWindow::OnThumbnailsReady() {
  // Takes whatever results are waiting; a cell that failed to load gets "Error Load!" in red
  // before it joins the image list.
  for (ThumbnailResult& result : thumbnail_worker_.TakeResults()) {
    if (result.outcome != PictureLoad::kLoaded) {
      TextStyle red;
      red.colour = RGB(255, 0, 0);
      red.format = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;
      DrawTextOnBitmap(result.cell, "Error Load!", red, RECT{25, 40, kThumbnailSide, kThumbnailSide});
      // Only a bad file is refused from now on: one that met a lack of memory may load later.
      if (result.outcome == PictureLoad::kBadFile && !ContainsPath(failed_pictures_, result.path, SystemLeadBytes()))
        failed_pictures_.push_back(result.path);
    }
    const int image = AddCell(thumbnails_, result.cell);
    const std::string size_text = PictureSizeText(result.width, result.height);
    // Rows are matched by path: a deletion meanwhile does not shift the thumbnails.
    for (size_t row = 0; row < browser_rows_.size(); ++row) {
      if (browser_rows_[row] != result.path) continue;
      LVITEMA item{};
      item.mask = LVIF_IMAGE;
      item.iItem = int(row);
      // If the cell could not be added, the row keeps the placeholder, image 0.
      item.iImage = image < 0 ? 0 : image;
      ListView_SetItem(browser_, &item);
      SetRowText(browser_, int(row), 1, size_text);
    }
  }
  // Once the worker has started and ended, it is released and the loading label hidden.
  if (thumbnail_worker_.Ended() && thumbnail_worker_.Started()) {
    thumbnail_worker_.Release();
    ui::Show(loading_label_, false);
  }
}

std::vector<int> MainWindow::SelectedBrowserRows() const {
  std::vector<int> rows;
  // Collects the selected rows in ascending order, starting the search from -1.
  for (int i = ListView_GetNextItem(browser_, -1, LVNI_SELECTED); i >= 0;
       i = ListView_GetNextItem(browser_, i, LVNI_SELECTED))
    rows.push_back(i);
  return rows;
}

bool MainWindow::RefusedAsFailed(const std::string& path) {
  // A path already in failed_pictures_ is reported and refused; any other is let through.
  if (!ContainsPath(failed_pictures_, path, SystemLeadBytes())) return false;
  Say(path + "\nError File! Error Load!");
  return true;
}

void MainWindow::AddFromBrowser(bool whole_folder, bool show_list_page) {
  // The background entry is made first, so it is row 0 even when nothing else is added.
  EnsureBackgroundEntry();
  if (whole_folder) {
    // The whole folder is added without subfolders, and only when a folder has been chosen;
    // selected rows are added one by one, minus those refused as failed.
    if (!browsed_folder_.empty()) {
      AddFolderPictures(&list_, browsed_folder_, false, ListFolder, SystemLeadBytes(), failed_pictures_,
                        [&](const std::string& m) { Say(m); });
    }
  } else {
    for (int row : SelectedBrowserRows())
      if (!RefusedAsFailed(browser_rows_[size_t(row)])) list_.Add(browser_rows_[size_t(row)]);
  }
  RefreshList();
  UpdateAmountLabel();
  if (show_list_page) ShowPage(Page::kFileList);
}

void MainWindow::ViewBrowserRow() {
  // The focused row is preferred when it is also selected; otherwise the first selected row is
  // used.
  const int row = ListView_GetNextItem(browser_, -1, LVNI_FOCUSED | LVNI_SELECTED);
  const int current = row >= 0 ? row : ListView_GetNextItem(browser_, -1, LVNI_SELECTED);
  if (current < 0) return;
  const std::string& path = browser_rows_[size_t(current)];
  if (RefusedAsFailed(path)) return;
  OpenPictureEditor(path, false);
}

void MainWindow::DeleteBrowserFiles() {
  const std::vector<int> rows = SelectedBrowserRows();
  if (rows.empty()) return;
  if (rows.size() == 1) {
    // A single file's prompt names the focused row when it is selected, or else the one selected
    // row.
    int current = ListView_GetNextItem(browser_, -1, LVNI_FOCUSED);
    if (current < 0 || !ListView_GetItemState(browser_, current, LVIS_SELECTED)) current = rows[0];
    if (!Ask("Are you sure you want to delete " + browser_rows_[size_t(current)], MB_ICONINFORMATION)) return;
  } else if (!Ask("Are you sure you want to delete all files!", MB_ICONINFORMATION)) {
    return;
  }
  std::string refused;
  // Rows go from the highest index down, so removing a row never shifts the rows still to come:
  // with rows {2, 5}, row 5 goes first and row 2 keeps its index.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    const std::string path = browser_rows_[size_t(*it)];
    if (!DeleteFileA(path.c_str())) {
      // The file is still there: so is its row.
      refused += "\n" + path;
      continue;
    }
    ListView_DeleteItem(browser_, *it);
    browser_rows_.erase(browser_rows_.begin() + *it);
  }
  if (!refused.empty()) Say("These files could not be deleted:" + refused);
  // The caption follows whatever selection is left after the deletions.
  SetWindowTextA(add_all_button_, AddButtonCaption(!SelectedBrowserRows().empty()));
}

void MainWindow::ShowBrowserMenu(LPARAM screen_point) {
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, ids::kBrowserAddAll, "Add All Files");
  AppendMenuA(menu, MF_STRING, ids::kBrowserAddSelected, "Add Selected Files");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, ids::kBrowserView, "View File ...");
  AppendMenuA(menu, MF_STRING, ids::kBrowserDelete, "Delete File");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | (browser_report_ ? 0 : MF_CHECKED), ids::kViewIcon, "View Icon");
  AppendMenuA(menu, MF_STRING | (browser_report_ ? MF_CHECKED : 0), ids::kViewReport, "View Report");
  POINT p{GET_X_LPARAM(screen_point), GET_Y_LPARAM(screen_point)};
  if (p.x == -1 && p.y == -1) GetCursorPos(&p);
  TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, p.x, p.y, 0, hwnd_, nullptr);
  DestroyMenu(menu);
}

bool MainWindow::OnBrowserCommand(UINT id) {
  switch (id) {
    // The Add button adds the whole folder when no row is selected and the selected rows
    // otherwise, and stays on the current page; the menu commands switch to the picture list.
    case ids::kAddAllButton: AddFromBrowser(SelectedBrowserRows().empty(), false); return true;
    case ids::kBrowserAddAll: AddFromBrowser(true, true); return true;
    case ids::kBrowserAddSelected:
      // With nothing selected, the command just switches to the picture list.
      if (SelectedBrowserRows().empty()) {
        ShowPage(Page::kFileList);
        UpdateAmountLabel();
      } else {
        AddFromBrowser(false, true);
      }
      return true;
    case ids::kBrowserView: ViewBrowserRow(); return true;
    case ids::kBrowserDelete: DeleteBrowserFiles(); return true;
    case ids::kViewIcon: SetBrowserView(false); return true;
    case ids::kViewReport: SetBrowserView(true); return true;
  }
  return false;
}

bool MainWindow::OnWorkspaceNotify(NMHDR* h, LRESULT* result) {
  *result = 0;
  std::string folder;
  if (h->hwndFrom == tree_.Handle()) {
    if (tree_.OnNotify(h, &folder)) OnFolderChosen(folder);
    return true;
  }
  if (h->hwndFrom != browser_) return false;
  switch (h->code) {
    case NM_DBLCLK: ViewBrowserRow(); break;
    case LVN_ITEMCHANGED: {
      auto* change = reinterpret_cast<NMLISTVIEW*>(h);
      // The caption is updated only when a row's selected bit actually changes, not on every state
      // change.
      if ((change->uChanged & LVIF_STATE) && ((change->uOldState ^ change->uNewState) & LVIS_SELECTED))
        SetWindowTextA(add_all_button_, AddButtonCaption(ListView_GetSelectedCount(browser_) > 0));
      break;
    }
    case LVN_BEGINDRAG:
      // A drag to the picture list; the mouse stays with the main window until released.
      browser_dragging_ = true;
      SetCapture(hwnd_);
      SetCursor(LoadCursor(nullptr, IDC_ARROW));
      break;
  }
  return true;
}

bool MainWindow::OnBrowserDragMessage(UINT msg, LPARAM lparam) {
  if (!browser_dragging_) return false;
  switch (msg) {
    case WM_MOUSEMOVE: SetCursor(LoadCursor(nullptr, IDC_ARROW)); return true;
    // Losing the capture ends the drag without a drop.
    case WM_CAPTURECHANGED: browser_dragging_ = false; return true;
    case WM_LBUTTONUP: {
      // The flag is cleared before ReleaseCapture, so the WM_CAPTURECHANGED that ReleaseCapture
      // sends is passed over here.
      browser_dragging_ = false;
      ReleaseCapture();
      // The point arrives in hwnd_'s client coordinates and is turned into screen coordinates; it
      // counts only when the window under it is the picture list itself.
      POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      ClientToScreen(hwnd_, &p);
      if (WindowFromPoint(p) == list_view_) DropOnPictureList(p);
      return true;
    }
  }
  return false;
}

void MainWindow::DropOnPictureList(POINT screen) {
  POINT in_list = screen;
  ScreenToClient(list_view_, &in_list);
  // The list's rectangle in its parent's coordinates; DropAcceptedAt gets this and the point in
  // the list's client coordinates.
  const RECT place = [&] {
    RECT r;
    GetWindowRect(list_view_, &r);
    MapWindowPoints(nullptr, GetParent(list_view_), reinterpret_cast<POINT*>(&r), 2);
    return r;
  }();
  if (!DropAcceptedAt(in_list.x, in_list.y, place.left, place.top)) return;
  const std::vector<int> rows = SelectedBrowserRows();
  if (rows.empty()) return;
  EnsureBackgroundEntry();
  // Only the first selected row is added, however many are selected.
  if (!RefusedAsFailed(browser_rows_[size_t(rows[0])])) list_.Add(browser_rows_[size_t(rows[0])]);
  RefreshList();
  UpdateAmountLabel();
}

}  // namespace px
