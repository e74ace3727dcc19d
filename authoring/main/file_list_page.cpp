// The "filelist" page: the picture list view, its row commands and its editors.
#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <cstdlib>
#include <tuple>
#include <windowsx.h>

#include "authoring/main/authoring_ids.h"
#include "authoring/main/main_window.h"
#include "player/core/transitions/effect_selection.h"
#include "win/file_dialogs.h"
#include "win/picture_preview.h"
#include "win/select_folder.h"

namespace px {
namespace ids = authoring_ids;
namespace {

// Only the commentary column changes width, through FitCommentaryColumn; the path and effect
// widths stay fixed, and CommentaryColumnWidth is given these two to work out what is left for the
// commentary.
constexpr int kPathColumn = 271, kEffectColumn = 82, kCommentaryColumn = 225;
// kRowButtonsWidth is the strip at the right edge of the editors' panel kept for Down, Up and
// Delete; LayoutFileListPage subtracts it from the panel's width before it arranges the commentary
// row.
constexpr int kEditorsHeight = 83, kRowButtonsWidth = 71, kSideWidth = 218;
constexpr int kReplaceWidth = 60;

// Pairs of a caption and its semicolon-separated patterns, every part divided from the next by
// '|'; the first pair offers all eleven extensions at once.
constexpr char kPictureFilter[] =
    "All Image File|*.jpg;*.jpeg;*.bmp;*.tiff;*.tif;*.png;*.psd;*.pcd;*.tga;*.pcx;*.psp|"
    "JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|"
    "TIFF Image File(*.tiff,*.tif)|*.tiff;*.tif|PNG Image File(*.png)|*.png|PSD Image File(*.psd)|*.psd|"
    "PCD Image File(*.pcd)|*.pcd|TGA Image File(*.tga)|*.tga|PCX Image File(*.pcx)|*.pcx|"
    "PSP Image File(*.psp)|*.psp";

}  // namespace

// The side panel is docked on the right at kSideWidth (218), the list area takes the rest, and a
// 3-pixel splitter is docked on the right between them.
void MainWindow::BuildFileListPage() {
  HWND page = file_page_.Handle();
  list_side_.Create(page, hwnd_);
  file_page_.Dock(list_side_.Handle(), Dock::kRight, kSideWidth);
  list_area_.Create(page, hwnd_);
  file_page_.Dock(list_area_.Handle(), Dock::kClient, 0);
  list_splitter_.Create(&file_page_, 0, true, 120, 200);
  file_page_.Dock(list_splitter_.Handle(), Dock::kRight, 3);

  // Header strip, list and editors.
  header_strip_ = ui::CreateLabel(list_area_.Handle(), "", 0, 0, 0, 16);
  list_area_.Dock(header_strip_, Dock::kTop, 16);
  // The list has no header of its own (LVS_NOCOLUMNHEADER), so these labels stand in for it; their
  // x positions 2, 275 and 357 follow the column edges (2 + 273 = 275, 275 + 82 = 357).
  for (auto [text, x, w] : {std::tuple<const char*, int, int>{"Filelist", 2, 273}, {"Effect", 275, 82},
                            {"Commentary", 357, 204}})
    bold_labels_.push_back(ui::CreateLabel(header_strip_, text, x, 1, w, 14));
  // Docked at the bottom with a fixed kEditorsHeight of 83 pixels, so the list below takes
  // whatever height remains.
  list_editors_.Create(list_area_.Handle(), hwnd_, 0, false);
  list_area_.Dock(list_editors_.Handle(), Dock::kBottom, kEditorsHeight);
  // LVS_OWNERDATA makes this a virtual list: the control stores no rows, RefreshList gives it only
  // a count, and OnListNotify supplies each cell's text from list_ on LVN_GETDISPINFOA.
  list_view_ = ui::CreateControl(list_area_.Handle(), WC_LISTVIEWA, "",
                                 WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS | LVS_SINGLESEL |
                                     LVS_OWNERDATA,
                                 0, 0, 0, 0, ids::kPictureListView, WS_EX_CLIENTEDGE);
  list_area_.Dock(list_view_, Dock::kClient, 0);
  ListView_SetExtendedListViewStyle(list_view_, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  ListView_SetTextColor(list_view_, RGB(0, 0, 128));
  const std::pair<const char*, int> columns[] = {{"Filelist", kPathColumn}, {"Effect", kEffectColumn},
                                                 {"Commentary", kCommentaryColumn}};
  for (int i = 0; i < 3; ++i) {
    LVCOLUMNA c{};
    c.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    // Column 1, the effect number, is centred; the path and commentary columns are left-aligned.
    c.fmt = i == 1 ? LVCFMT_CENTER : LVCFMT_LEFT;
    c.cx = columns[i].second;
    c.pszText = const_cast<char*>(columns[i].first);
    ListView_InsertColumn(list_view_, i, &c);
  }

  HWND ed = list_editors_.Handle();
  per_file_check_ = ui::CreateCheckBox(ed, "Specify effect for each file", 5, 4, 170, 18, ids::kPerFileEffects);
  ui::CreateLabel(ed, "Select Effect", 5, 28, 170, 14);
  // The drop height 29 * 16 + 8 = 472 pixels leaves room to show every effect name without
  // scrolling.
  effect_combo_ = ui::CreateDropList(ed, 5, 44, 170, 29 * 16 + 8, ids::kEffectCombo);
  // Effects are added in order from 1 to 29, so combo index i stands for effect number i + 1;
  // EffectComboIndex and SetEffectFromCombo map between the two.
  for (int e = 1; e <= 29; ++e) SendMessageA(effect_combo_, CB_ADDSTRING, 0, LPARAM(EffectStyleName(e)));
  SendMessageA(effect_combo_, CB_SETCURSEL, 0, 0);
  commentary_edit_ = ui::CreateEdit(ed, "", 188, 16, 200, 58, ids::kCommentaryEdit, 254,
                                    ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL);
  // Created at x 0; LayoutFileListPage moves both buttons next to the commentary editor once the
  // panel's width is known.
  replace_button_ = ui::CreateButton(ed, "Replace", 0, 18, kReplaceWidth, 24, ids::kReplaceButton);
  clear_commentary_button_ = ui::CreateButton(ed, "Clear", 0, 46, kReplaceWidth, 24, ids::kClearCommentaryButton);
  // Made after what it frames, so that it lies below it.
  commentary_group_ = ui::CreateControl(ed, "BUTTON", CommentaryCountCaption(0), BS_GROUPBOX, 180, 0, 300, 80,
                                        ids::kCommentaryGroup);
  // The row buttons: a column at the right edge of the editors' panel.
  ui::CreateButton(ed, "Down", 0, 4, 64, 24, ids::kDownButton);
  ui::CreateButton(ed, "Up", 0, 30, 64, 24, ids::kUpButton);
  ui::CreateButton(ed, "Delete", 0, 56, 64, 24, ids::kDeleteButton);

  // Side: button strip, page links, effect sequences.
  link_panel_.Create(list_side_.Handle(), hwnd_);
  link_panel_dock_ = list_side_.Dock(link_panel_.Handle(), Dock::kTop, 96);
  HWND lp = link_panel_.Handle();
  add_all_button_ = ui::CreateButton(lp, "Add All Files ", 4, 4, 100, 24, ids::kAddAllButton);
  clear_list_button_ = ui::CreateButton(lp, "Clear Filelist", 108, 4, 100, 24, ids::kClearListButton);
  // Each link's picture sits at x 4, two pixels above its link (34 against 36, 54 against 56).
  option_link_ = AddPageLink(lp, "Currency Option /Set Background", 24, 36, 192, ids::kOptionLink);
  info_link_ = AddPageLink(lp, "Set User Information", 24, 56, 192, ids::kInfoLink);
  option_link_picture_ = AddLinkPicture(lp, 4, 34, ids::kOptionLinkPicture);
  info_link_picture_ = AddLinkPicture(lp, 4, 54, ids::kInfoLinkPicture);
  sequence_label_ = ui::CreateLabel(lp, "Effect Sequence  [Click, Apply ]   ", 4, 78, 210, 16);
  link_panel_.Dock(sequence_label_, Dock::kBottom, 18);  // stays at the bottom when the panel shrinks
  // LBS_NOTIFY lets clicks on a sequence reach the parent; LBS_NOINTEGRALHEIGHT lets the dock size
  // the list box to any height, not only to whole rows.
  sequence_list_ = ui::CreateControl(list_side_.Handle(), "LISTBOX", "", WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                                     0, 0, 0, 0, ids::kSequenceList, WS_EX_CLIENTEDGE);
  list_side_.Dock(sequence_list_, Dock::kClient, 0);
}

// Everything here follows the editors' panel width: with a 600-pixel panel, buttons_left is 600 -
// 71 = 529 and the row buttons sit at x 533.
void MainWindow::LayoutFileListPage() {
  RECT rc;
  GetClientRect(list_editors_.Handle(), &rc);
  const int buttons_left = rc.right - kRowButtonsWidth;
  // ArrangeCommentaryRow measures from the group's left edge at 180, so its buttons_left is added
  // to 180 below, while the editor, 8 pixels inside the group, is made 8 pixels narrower than
  // editor_width.
  const CommentaryRow row = ArrangeCommentaryRow(180, buttons_left, kReplaceWidth);
  SetWindowPos(commentary_group_, nullptr, 180, 0, row.group_width, 80, SWP_NOZORDER);
  SetWindowPos(commentary_edit_, nullptr, 188, 16, row.editor_width - 8, 58, SWP_NOZORDER);
  SetWindowPos(replace_button_, nullptr, 180 + row.buttons_left, 18, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SetWindowPos(clear_commentary_button_, nullptr, 180 + row.buttons_left, 46, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  for (auto [id, top] : {std::pair<int, int>{ids::kDownButton, 4}, {ids::kUpButton, 30}, {ids::kDeleteButton, 56}})
    SetWindowPos(GetDlgItem(list_editors_.Handle(), id), nullptr, buttons_left + 4, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

  // The list's width can change with the panel, so the commentary column is fitted again.
  FitCommentaryColumn();
}

// Also after rows come or go: the list's vertical scroll bar takes width from its inside,
// and columns fitted to the old width would call up a horizontal one.
void MainWindow::FitCommentaryColumn() {
  RECT rc;
  GetClientRect(list_view_, &rc);
  // The client width already leaves out a vertical scroll bar; a negative result means there is no
  // width to set, and an equal one is left alone to spare a redraw.
  const int width = CommentaryColumnWidth(true, rc.right, kPathColumn, kEffectColumn);
  if (width >= 0 && width != ListView_GetColumnWidth(list_view_, 2)) ListView_SetColumnWidth(list_view_, 2, width);
}

void MainWindow::RefreshList(int select) {
  // LVSICF_NOSCROLL keeps the scroll position when the count changes; the count can differ by more
  // than one, for example after a folder is added.
  ListView_SetItemCountEx(list_view_, int(list_.Count()), LVSICF_NOSCROLL);
  // A new count can bring in or remove the vertical scroll bar, so the commentary column is fitted
  // again here.
  FitCommentaryColumn();
  if (select >= 0) SelectRow(select);
  // The control keeps no text, so a full repaint is what makes it request the new rows' text.
  InvalidateRect(list_view_, nullptr, TRUE);
}

int MainWindow::SelectedRow() const {
  // Searching from -1 returns the first selected row, or -1 when no row is selected.
  return int(SendMessageA(list_view_, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
}

void MainWindow::SelectRow(int row) {
  if (row < 0) return;
  // Item -1 clears the selected and focused states on every row before the new row gets both.
  ListView_SetItemState(list_view_, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  ListView_SetItemState(list_view_, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ListView_EnsureVisible(list_view_, row, FALSE);
}

void MainWindow::UpdateAmountLabel() { SetWindowTextA(amount_label_, list_.AmountLabel().c_str()); }

// Only for an empty list: row 0 then becomes the default background, made first as a plain picture
// in the button-face colour. Row 0 is treated apart elsewhere: the row editors ignore it and
// custom draw paints a hint over it.
void MainWindow::EnsureBackgroundEntry() {
  if (list_.Count() > 0) return;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  EnsurePlainPicture(files_.DefaultBackground(), GetRValue(face), GetGValue(face), GetBValue(face));
  list_.Add(files_.DefaultBackground());
}

void MainWindow::AddPictureFiles() {
  OpenFileRequest request;
  request.filter = kPictureFilter;
  request.multi_select = true;
  PicturePreview preview;
  request.preview = &preview;
  std::vector<std::string> paths;
  // The preview object lives on the stack, and the dialog uses it only during this call.
  if (AskOpenFileNames(hwnd_, request, &paths)) {
    EnsureBackgroundEntry();
    for (const auto& path : paths) list_.Add(path);
    RefreshList();
  } else if (CommDlgExtendedError() == FNERR_BUFFERTOOSMALL) {
    Say("Too many files were chosen at once: none was added. Add them in smaller groups.");
  }
  UpdateAmountLabel();
  ShowPage(Page::kFileList);
}

void MainWindow::AddFolder(bool recursive) {
  // last_folder_ is cleared before the dialog, so after a cancel or an empty choice the next
  // dialog opens with no starting folder.
  const std::string start = last_folder_;
  last_folder_.clear();
  std::string chosen;
  // The main window is disabled while the folder dialog is up, then enabled again and brought back
  // to the front.
  EnableWindow(hwnd_, FALSE);
  const bool ok = SelectFolder(hwnd_, "Select Directory", start, "", &chosen, false);
  EnableWindow(hwnd_, TRUE);
  SetForegroundWindow(hwnd_);
  if (ok && !chosen.empty()) {
    last_folder_ = chosen;
    EnsureBackgroundEntry();
    // The chosen folder also becomes the process's current directory.
    SetCurrentDirectoryA(chosen.c_str());
    ui::Show(loading_label_, true);
    // The loading label shows while the folder is scanned; failed_pictures_ is passed in, and each
    // message the scan produces is passed on to Say.
    AddFolderPictures(&list_, chosen, recursive, ListFolder, SystemLeadBytes(), failed_pictures_,
                      [&](const std::string& m) { Say(m); });
    ui::Show(loading_label_, false);
    RefreshList();
  }
  UpdateAmountLabel();
  ShowPage(Page::kFileList);
}

void MainWindow::DropFiles(HDROP drop) {
  // Index 0xFFFFFFFF makes DragQueryFileA return the number of dropped names.
  const UINT n = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < n; ++i) {
    // Each name at its full length.
    const UINT length = DragQueryFileA(drop, i, nullptr, 0);
    std::string name(size_t(length) + 1, '\0');
    // The length returned does not count the terminator, so the buffer gets one more character,
    // and the string is then cut to the count actually copied.
    const UINT got = DragQueryFileA(drop, i, &name[0], length + 1);
    name.resize(got);
    // Names whose upper-cased extension is not an accepted picture type are skipped without a
    // message.
    if (IsDroppedPictureExtension(UpperExtension(name, SystemLeadBytes()))) list_.Add(name);
  }
  // DragFinish frees the drop handle, so it must come after every DragQueryFileA call.
  DragFinish(drop);
  RefreshList();
  UpdateAmountLabel();
}

void MainWindow::OnRowClick() {
  const int s = SelectedRow();
  // Row 0, the background entry, and -1, no selection, are both ignored.
  if (s <= 0) return;
  const PictureRow& row = list_.Row(size_t(s));
  SetWindowTextA(commentary_edit_, row.commentary.c_str());
  int index = -1;
  // A failure means the effect text is not an integer; the error box is shown and the effect
  // editor is left as it is, though the commentary editor is already filled in.
  if (!EffectComboIndex(row.effect, &index)) {
    MessageBoxA(hwnd_, ("'" + row.effect + "' is not a valid integer value").c_str(), "Error", MB_OK | MB_ICONERROR);
    return;
  }
  // An effect number 0 leaves the editor as it is; other numbers outside 1..29 clear it.
  if (index >= 0 || std::atoi(row.effect.c_str()) != 0)
    SendMessageA(effect_combo_, CB_SETCURSEL, WPARAM(index), 0);
}

// The commands reuse the row buttons' ids, so OnCommand handles a menu choice just as it handles a
// button press.
void MainWindow::ShowListMenu(LPARAM screen_point) {
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, ids::kViewFile, "View File ...");
  AppendMenuA(menu, MF_STRING, ids::kDownButton, "Down");
  AppendMenuA(menu, MF_STRING, ids::kUpButton, "Up");
  AppendMenuA(menu, MF_STRING, ids::kDeleteButton, "Delete Item");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, ids::kPopupClearList, "Clear Filelist");
  POINT p{GET_X_LPARAM(screen_point), GET_Y_LPARAM(screen_point)};
  if (p.x == -1 && p.y == -1) GetCursorPos(&p);  // from the keyboard
  // Without TPM_RETURNCMD the chosen command reaches hwnd_ as WM_COMMAND; TrackPopupMenu returns
  // once the menu closes, so the menu can be destroyed straight after.
  TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, p.x, p.y, 0, hwnd_, nullptr);
  DestroyMenu(menu);
}

void MainWindow::OnEffectChange() {
  const int s = SelectedRow();
  const int index = int(SendMessageA(effect_combo_, CB_GETCURSEL, 0, 0));
  // s may be -1 or 0; SetEffectFromCombo decides whether the row changes, and only a changed row
  // is redrawn.
  if (list_.SetEffectFromCombo(s, index)) ListView_RedrawItems(list_view_, s, s);
}

void MainWindow::ReplaceCommentary() {
  const int s = SelectedRow();
  if (s <= 0) return;
  // ReplaceCommentary refuses text that is too long; the message is then shown and the row is not
  // redrawn.
  if (list_.ReplaceCommentary(s, ui::TextOf(commentary_edit_)) == PictureList::CommentaryResult::kTooLong) {
    Say("Less than 255 characters!");
    return;
  }
  ListView_RedrawItems(list_view_, s, s);
}

void MainWindow::UpdateCommentaryCount() {
  const std::string text = ui::TextOf(commentary_edit_);
  // CountCharacters is given the system lead bytes, so a double-byte character is counted once,
  // not as two bytes.
  SetWindowTextA(commentary_group_, CommentaryCountCaption(CountCharacters(text, SystemLeadBytes())).c_str());
}

LRESULT MainWindow::OnListNotify(NMHDR* h) {
  // Notifications from any other control are not handled here and get 0.
  if (h->idFrom != ids::kPictureListView) return 0;
  switch (h->code) {
    case LVN_GETDISPINFOA: {
      auto* info = reinterpret_cast<NMLVDISPINFOA*>(h);
      const size_t i = size_t(info->item.iItem);
      // Only text requests for rows that list_ still holds are filled; subitem 0 is the path, 1
      // the effect and any other the commentary.
      if (!(info->item.mask & LVIF_TEXT) || i >= list_.Count()) return 0;
      const PictureRow& row = list_.Row(i);
      const std::string& text = info->item.iSubItem == 0 ? row.path : info->item.iSubItem == 1 ? row.effect : row.commentary;
      // lstrcpynA truncates to the control's buffer size, cchTextMax, and always ends the copy
      // with a terminator.
      lstrcpynA(info->item.pszText, text.c_str(), info->item.cchTextMax);
      return 0;
    }
    case NM_CLICK:
      OnRowClick();
      return 0;
    case NM_DBLCLK:
      ViewListRow();
      return 0;
    case LVN_KEYDOWN: {
      auto* key = reinterpret_cast<NMLVKEYDOWN*>(h);
      // The Delete key goes through the same command path as the Delete button.
      if (key->wVKey == VK_DELETE) OnCommand(ids::kDeleteButton, 0, nullptr);
      return 0;
    }
    case NM_CUSTOMDRAW: {
      auto* cd = reinterpret_cast<NMLVCUSTOMDRAW*>(h);
      // CDRF_NOTIFYITEMDRAW asks for the item-level notifications handled below.
      if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
      if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
        // Row 0 is drawn wholly by hand: a button-face band with the green hint text, 26 being
        // that text's length, and CDRF_SKIPDEFAULT keeps the background path from being drawn over
        // it.
        if (cd->nmcd.dwItemSpec == 0) {
          RECT r;
          ListView_GetItemRect(list_view_, 0, &r, LVIR_BOUNDS);
          FillRect(cd->nmcd.hdc, &r, GetSysColorBrush(COLOR_BTNFACE));
          SetBkMode(cd->nmcd.hdc, TRANSPARENT);
          SetTextColor(cd->nmcd.hdc, RGB(0, 128, 0));
          TextOutA(cd->nmcd.hdc, r.left + 5, r.top + 2, "Double click: View/ Editor", 26);
          return CDRF_SKIPDEFAULT;
        }
        // Odd rows get a pale green and even rows a pale yellow; CDRF_NEWFONT makes the control
        // use the changed colour.
        cd->clrTextBk = (cd->nmcd.dwItemSpec % 2) ? RGB(238, 255, 238) : RGB(252, 250, 233);
        return CDRF_NEWFONT;
      }
      return CDRF_DODEFAULT;
    }
  }
  return 0;
}

}  // namespace px
