/*
 * Runs a modal framed dialog around one picture. A child picture area paints the bitmap centred,
 * or shifted by its scroll position when it is larger than the area. An optional tool panel steps
 * through the host's list rows, resizes, quarter-turns and writes the result as a new JPEG that
 * becomes the row's path. Open loads the picture first and shows nothing if that fails;
 * WM_INITDIALOG then builds the controls, ShowMode picks colour, editor or plain-view mode and
 * sizes the window, and Layout places everything. All state lives in one Editor on Open's stack,
 * which the dialog reaches through its data pointer and the area through GWLP_USERDATA.
 */
#include "authoring/editor/picture_editor.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>

#include "authoring/core/authoring_options.h"
#include "authoring/core/picture_editor_rules.h"
#include "authoring/editor/picture_editor_ids.h"
#include "authoring/res/image_ids.h"
#include "authoring/ui/command_table.h"
#include "authoring/ui/colour_combo.h"
#include "authoring/ui/window.h"
#include "common/byte_sink.h"
#include "common/path_names.h"
#include "imaging/bitmap_ops.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_files.h"
#include "player/core/skin/frame_geometry.h"
#include "player/dialogs/framed_dialog.h"
#include "win/dib_draw.h"
#include "win/gdi_handles.h"
#include "win/system_code_page.h"

namespace px {
namespace {

constexpr char kPictureAreaClass[] = "PixolunePictureArea";
// Height of the colour strip above the picture area in colour mode, and width of the tool strip at
// the area's right when tools are on.
constexpr int kColourPanelHeight = 49, kToolPanelWidth = 145;
constexpr int kToolButtonSide = 23;
constexpr char kFrameTitle[] = "View Picture";
// Spaces appended to the frame title only when a skin is given.
constexpr int kFrameTitleBlanks = 20;

// ---- The picture area: the picture centred, or scrolled when it is larger ------------

struct PictureArea {
  // Points into Editor::picture, set in BuildControls; it is not owned.
  const Bitmap24* picture = nullptr;
  // Pixel offsets, kept by UpdateScrollBars within 0 to picture size minus client size.
  int x = 0, y = 0;  // scroll position
};

// Returns null until BuildControls stores the pointer, which is why every caller checks it.
PictureArea* AreaOf(HWND window) { return reinterpret_cast<PictureArea*>(GetWindowLongPtrA(window, GWLP_USERDATA)); }

// For each axis, sets the range to 0..size-1 and the page to the client size, so the system hides
// a bar whose page covers the whole picture.
void UpdateScrollBars(HWND window) {
  PictureArea* area = AreaOf(window);
  if (!area || !area->picture) return;
  RECT rc;
  GetClientRect(window, &rc);
  for (int bar : {SB_HORZ, SB_VERT}) {
    const int size = bar == SB_HORZ ? area->picture->Width() : area->picture->Height();
    const int page = bar == SB_HORZ ? rc.right : rc.bottom;
    int& pos = bar == SB_HORZ ? area->x : area->y;
    // Example: width 1000 in a client 600 wide allows x from 0 to 400; a width of 500 forces x to
    // 0.
    pos = std::clamp(pos, 0, std::max(0, size - page));
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, size - 1), UINT(std::max(0, page)), pos, 0};
    SetScrollInfo(window, bar, &si, TRUE);
  }
}

// Moves 16 pixels per line and one page per page step; thumb drags take nTrackPos, which SIF_ALL
// fills. Codes such as SB_ENDSCROLL return without repainting.
void Scroll(HWND window, int bar, WPARAM wparam) {
  PictureArea* area = AreaOf(window);
  if (!area) return;
  SCROLLINFO si{sizeof si, SIF_ALL};
  GetScrollInfo(window, bar, &si);
  int pos = si.nPos;
  switch (LOWORD(wparam)) {
    case SB_LINEUP: pos -= 16; break;
    case SB_LINEDOWN: pos += 16; break;
    case SB_PAGEUP: pos -= int(si.nPage); break;
    case SB_PAGEDOWN: pos += int(si.nPage); break;
    case SB_THUMBTRACK: case SB_THUMBPOSITION: pos = si.nTrackPos; break;
    default: return;
  }
  (bar == SB_HORZ ? area->x : area->y) = pos;
  UpdateScrollBars(window);
  InvalidateRect(window, nullptr, FALSE);
}

LRESULT CALLBACK PictureAreaProc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    // Claims the erase so that only the buffered paint below touches the screen, avoiding flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PaintDC dc(window);
      RECT rc;
      GetClientRect(window, &rc);
      PictureArea* area = AreaOf(window);
      // Draws into an off-screen bitmap, at least 1x1 even when the client area is empty, and
      // copies it in one BitBlt.
      UniqueBitmap buffer(CreateCompatibleBitmap(dc.Get(), std::max(1L, rc.right), std::max(1L, rc.bottom)));
      HDC memory = CreateCompatibleDC(dc.Get());
      {
        // The guard's scope ends before DeleteDC, so the bitmap is deselected first; the buffer
        // itself is freed when the case's scope ends.
        SelectGuard select(memory, buffer.Get());
        FillRect(memory, &rc, GetSysColorBrush(COLOR_APPWORKSPACE));
        if (area && area->picture && !area->picture->Empty()) {
          const int w = area->picture->Width(), h = area->picture->Height();
          // Each axis is handled on its own. A 300-wide picture in a 500-wide client starts at x
          // 100; an 800-wide one starts at minus the scroll position.
          const int x = w < rc.right ? (rc.right - w) / 2 : -area->x;
          const int y = h < rc.bottom ? (rc.bottom - h) / 2 : -area->y;
          DrawBitmap(memory, x, y, *area->picture);
        }
        BitBlt(dc.Get(), 0, 0, rc.right, rc.bottom, memory, 0, 0, SRCCOPY);
      }
      DeleteDC(memory);
      return 0;
    }
    // A new client size changes the page and may pull the position back in range.
    case WM_SIZE: UpdateScrollBars(window); return 0;
    case WM_HSCROLL: Scroll(window, SB_HORZ, wparam); return 0;
    case WM_VSCROLL: Scroll(window, SB_VERT, wparam); return 0;
  }
  return DefWindowProcA(window, msg, wparam, lparam);
}

void RegisterPictureArea() {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  // Already registered: each Open after the first returns here.
  if (GetClassInfoExA(ui::Instance(), kPictureAreaClass, &wc)) return;
  wc.lpfnWndProc = PictureAreaProc;
  wc.hInstance = ui::Instance();
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = kPictureAreaClass;
  RegisterClassExA(&wc);
}

// ---- The editor window -------------------------------------------------------------

struct Editor {
  const LoadedSkin* skin = nullptr;
  const PictureEditorHost* host = nullptr;
  // Caption outside colour mode. Replace picks the new file's folder from it, and Resize reloads
  // from it.
  std::string path;  // the file shown; the caption outside colour mode
  // Whether the tool panel is shown; colour and plain-view modes switch it off.
  bool tools = false;
  // Set only by ShowBackgroundColourEditor; ShowMode then starts from the picture's size plus 20
  // by 50.
  bool colour_opener = false;
  Bitmap24 picture;  // what is shown, with any resize or turn
  // Set by a resize or turn, cleared by Step and by entering editor mode; Replace writes nothing
  // while it is false.
  bool modified = false;
  // Keeps OnSizeField from reacting to the EN_CHANGE that its own or SetSizeFields' writes raise.
  bool syncing = false;  // the size fields are being set from each other
  PictureArea area;
  HWND dialog = nullptr, area_window = nullptr;
  bool colour_panel = false;
  HIMAGELIST tool_images = nullptr;  // the toolbar's, destroyed after the window
};

// Loads into a temporary, so on failure *picture keeps its old contents. The message shows the
// loader's message, else its detail, else a fixed text.
bool LoadPicture(HWND owner, const std::string& path, Bitmap24* picture) {
  Bitmap24 loaded;
  const LoadResult r = LoadPictureFile(path, SystemLeadBytes(), &loaded);
  if (r.status != LoadStatus::kLoaded) {
    std::string why = !r.message.empty() ? r.message : !r.detail.empty() ? r.detail : "not a picture file";
    MessageBoxA(owner, (path + "\n" + why).c_str(), "Error", MB_OK | MB_ICONERROR);
    return false;
  }
  *picture = std::move(loaded);
  return true;
}

HWND Item(const Editor& e, int id) { return GetDlgItem(e.dialog, id); }

// Every newly shown picture starts scrolled to the top left.
void ShowPicture(Editor& e) {
  e.area.x = e.area.y = 0;
  UpdateScrollBars(e.area_window);
  InvalidateRect(e.area_window, nullptr, FALSE);
}

// Both values are clamped to the editor's side limits; syncing stops each write from driving the
// other field.
void SetSizeFields(Editor& e, int width, int height) {
  e.syncing = true;
  ui::SetSpinValue(Item(e, IDC_EDITOR_WIDTH), std::clamp(width, kEditorMinSide, kEditorMaxSide));
  ui::SetSpinValue(Item(e, IDC_EDITOR_HEIGHT), std::clamp(height, kEditorMinSide, kEditorMaxSide));
  e.syncing = false;
}

// The value Resize uses, clamped whatever the spin reports.
int SizeField(const Editor& e, int id) {
  return std::clamp(ui::SpinValue(Item(e, id)), kEditorMinSide, kEditorMaxSide);
}

// The part of the client area inside the skin's borders.
RECT ContentRect(const Editor& e) {
  // Without a skin, the whole client rectangle is used.
  RECT rc;
  GetClientRect(e.dialog, &rc);
  if (e.skin) {
    const FrameGeometry g = FrameGeometryOf(*e.skin);
    rc.left += g.left_width;
    rc.top += g.title_height;
    rc.right -= g.right_width;
    rc.bottom -= g.bottom_height;
  }
  return rc;
}

// The area takes the content rectangle minus the colour strip above and the tool strip at the
// right; max(0) keeps its size non-negative in a tiny window. The colour controls are always
// positioned but shown only in colour mode.
void Layout(Editor& e) {
  const RECT c = ContentRect(e);
  const int top = c.top + (e.colour_panel ? kColourPanelHeight : 0);
  const int right = c.right - (e.tools ? kToolPanelWidth : 0);
  MoveWindow(e.area_window, c.left, top, std::max(0, int(right - c.left)), std::max(0, int(c.bottom - top)), TRUE);
  for (int id : {IDC_EDITOR_COLOUR_LABEL, IDC_EDITOR_COLOUR_LIST}) ui::Show(Item(e, id), e.colour_panel);
  MoveWindow(Item(e, IDC_EDITOR_COLOUR_LABEL), c.left + 8, c.top + 16, 70, 16, TRUE);
  MoveWindow(Item(e, IDC_EDITOR_COLOUR_LIST), c.left + 80, c.top + 12, 160, 300, TRUE);
  struct Place {
    int id, x, y, w, h;
  } const places[] = {
      {IDC_EDITOR_TOOLBAR, 4, 4, 137, kToolButtonSide + 2},
      {IDC_EDITOR_SIZE_GROUP, 4, 34, 137, 176},     {IDC_EDITOR_KEEP_PROPORTIONS, 10, 52, 128, 18},
      {IDC_EDITOR_PRESETS, 10, 76, 125, 120},       {IDC_EDITOR_WIDTH_LABEL, 10, 108, 40, 16},
      {IDC_EDITOR_WIDTH, 54, 104, 64, 22},          {IDC_EDITOR_HEIGHT_LABEL, 10, 136, 40, 16},
      {IDC_EDITOR_HEIGHT, 54, 132, 64, 22},         {IDC_EDITOR_RESIZE, 10, 168, 125, 26},
      {IDC_EDITOR_REPLACE, 10, 222, 125, 26},
  };
  for (const Place& p : places) {
    HWND item = Item(e, p.id);
    // Tool controls are placed from the area's right edge; the widest reaches 4 + 137 = 141,
    // inside the 145-pixel strip.
    MoveWindow(item, right + p.x, c.top + p.y, p.w, p.h, TRUE);
    ui::Show(item, e.tools);
    if (p.id == IDC_EDITOR_WIDTH || p.id == IDC_EDITOR_HEIGHT) {
      // The spin control stands at the box's right.
      HWND spin = Item(e, p.id + 1);
      // The spin's id is the field's plus one (1712 and 1714), and it is paired with the edit
      // again after each move.
      SendMessageA(spin, UDM_SETBUDDY, WPARAM(item), 0);
      ui::Show(spin, e.tools);
    }
  }
}

// Previous, next, a separator, rotate clockwise and counter-clockwise: image buttons
// whose commands come to the window as the push buttons' would.
void BuildToolbar(Editor& e) {
  // Created with zero size; Layout gives it its place.
  HWND bar = ui::CreateControl(e.dialog, TOOLBARCLASSNAMEA, "",
                               TBSTYLE_FLAT | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER, 0, 0, 0, 0,
                               IDC_EDITOR_TOOLBAR);
  // Owned by the Editor and destroyed in Open after the dialog has returned.
  e.tool_images = ui::LoadImageStrip(IDB_EDITOR_TOOLS);
  SendMessageA(bar, TB_SETIMAGELIST, 0, LPARAM(e.tool_images));
  // The last number is the image index in the strip; the entry with id 0 is the separator.
  const std::vector<ui::ToolButton> buttons = {{IDC_EDITOR_PREVIOUS, "", 0},
                                               {IDC_EDITOR_NEXT, "", 1},
                                               {0, ""},
                                               {IDC_EDITOR_ROTATE_CW, "", 2},
                                               {IDC_EDITOR_ROTATE_CCW, "", 3}};
  ui::FillToolbar(bar, buttons);
  SendMessageA(bar, TB_SETBUTTONSIZE, 0, MAKELPARAM(kToolButtonSide, kToolButtonSide));
}

void BuildControls(Editor& e) {
  HWND d = e.dialog;
  // The area has both scroll bars from the start; UpdateScrollBars hides them when the picture
  // fits.
  e.area_window = CreateWindowExA(WS_EX_CLIENTEDGE, kPictureAreaClass, "", WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL,
                                  0, 0, 0, 0, d, reinterpret_cast<HMENU>(IDC_EDITOR_PICTURE), ui::Instance(), nullptr);
  // Set only after creation, so messages sent during CreateWindowExA find no PictureArea and are
  // skipped by the null checks.
  SetWindowLongPtrA(e.area_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&e.area));
  e.area.picture = &e.picture;
  ui::CreateLabel(d, "Select color", 0, 0, 0, 0, IDC_EDITOR_COLOUR_LABEL);
  ui::CreateColourCombo(d, 0, 0, 160, IDC_EDITOR_COLOUR_LIST, GetSysColor(COLOR_WINDOW));
  ui::CreateControl(d, "BUTTON", "Size", BS_GROUPBOX, 0, 0, 0, 0, IDC_EDITOR_SIZE_GROUP);
  ui::SetChecked(ui::CreateCheckBox(d, "Constrain Proportions", 0, 0, 0, 0, IDC_EDITOR_KEEP_PROPORTIONS), true);
  HWND presets = ui::CreateDropList(d, 0, 0, 0, 0, IDC_EDITOR_PRESETS);
  // Index 0 to 2 of this order is what PresetSize receives.
  for (const char* p : {"640*480", "800*600", "1024*768"}) SendMessageA(presets, CB_ADDSTRING, 0, LPARAM(p));
  ui::CreateLabel(d, "Width", 0, 0, 0, 0, IDC_EDITOR_WIDTH_LABEL);
  ui::CreateSpinEdit(d, 0, 0, 0, 0, IDC_EDITOR_WIDTH, kEditorMinSide, kEditorMaxSide, 1);
  ui::CreateLabel(d, "Height", 0, 0, 0, 0, IDC_EDITOR_HEIGHT_LABEL);
  ui::CreateSpinEdit(d, 0, 0, 0, 0, IDC_EDITOR_HEIGHT, kEditorMinSide, kEditorMaxSide, 1);
  ui::CreateButton(d, "Resize", 0, 0, 0, 0, IDC_EDITOR_RESIZE);
  ui::CreateButton(d, "Replace", 0, 0, 0, 0, IDC_EDITOR_REPLACE);
  const HFONT font = reinterpret_cast<HFONT>(SendMessageA(d, WM_GETFONT, 0, 0));
  // Every child created so far takes the dialog's font.
  for (HWND child = GetWindow(d, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) ui::SetFont(child, font);
  BuildToolbar(e);  // after the font, which would give the buttons a size of their own
}

int TaskbarHeight() {
  RECT r{};
  HWND tray = FindWindowA("Shell_TrayWnd", nullptr);
  // Returns 0 when the tray window is not found or its rectangle cannot be read.
  return tray && GetWindowRect(tray, &r) ? int(r.bottom - r.top) : 0;
}

// Decides the mode from the caption and the list's selection, and sizes the window.
void ShowMode(Editor& e) {
  // Starts from the current window size. Background-colour mode forces 320x320 and turns the tools
  // off. Editor mode sizes the window from the picture and screen and refills the size fields.
  // Plain view keeps the size and turns the tools off; editor mode keeps them as passed.
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN), t = TaskbarHeight();
  RECT r;
  GetWindowRect(e.dialog, &r);
  Size size{int(r.right - r.left), int(r.bottom - r.top)};
  if (e.colour_opener) size = Size{e.picture.Width() + 20, e.picture.Height() + 50};
  switch (EditorModeFor(e.path, e.host->selected_row(), SystemLeadBytes())) {
    case EditorMode::kBackgroundColour:
      SetWindowTextA(e.dialog, "Background color");
      size = Size{320, 320};
      e.colour_panel = true;
      e.tools = false;
      break;
    case EditorMode::kEditor:
      e.colour_panel = false;
      size = EditorWindowSize(e.picture.Width(), e.picture.Height(), sw, sh, t);
      SetSizeFields(e, e.picture.Width(), e.picture.Height());
      e.modified = false;
      break;
    case EditorMode::kPlainView:
      e.colour_panel = false;
      e.tools = false;
      break;
  }
  // Placement and Layout follow whichever mode was chosen.
  const Point at = EditorWindowPlace(size.width, size.height, sw, sh, t);
  SetWindowPos(e.dialog, nullptr, at.x, at.y, size.width, size.height, SWP_NOZORDER);
  Layout(e);
}

void PaintBackgroundColour(Editor& e) {
  HWND list = Item(e, IDC_EDITOR_COLOUR_LIST);
  COLORREF colour = 0;
  // No selection: nothing is written.
  if (!ui::SelectedColour(list, &colour)) return;
  // The custom entry opens a colour chooser; cancelling it returns without writing.
  if (ui::IsCustomEntrySelected(list) && !ui::ChooseCustomColour(e.dialog, list, &colour)) return;
  // A 200x200 bitmap of the one colour is written over the host's program background file, then
  // reloaded and shown.
  Bitmap24 plain(200, 200);
  plain.Fill(Rgb{GetBValue(colour), GetGValue(colour), GetRValue(colour)});
  std::string error;
  if (SavePictureAs(e.host->program_background, plain, SystemLeadBytes(), &error) != SaveStatus::kWritten) {
    MessageBoxA(e.dialog, (e.host->program_background + "\n" + error).c_str(), "Error", MB_OK | MB_ICONERROR);
    return;
  }
  if (LoadPicture(e.dialog, e.host->program_background, &e.picture)) ShowPicture(e);
  // Called after a successful write even if the reload fails, since the file has changed either
  // way.
  if (e.host->background_rewritten) e.host->background_rewritten();
}

void Step(Editor& e, bool forward) {
  // Cleared before anything else, so leaving a resized or turned picture through a step discards
  // it.
  e.modified = false;
  const int n = e.host->row_count(), s = e.host->selected_row();
  const int to = forward ? NextEditorRow(s, n) : PreviousEditorRow(s, n);
  // With one picture the step lands on the row shown: its file is shown again, without
  // the resize or turn just made.
  if (to <= 0) return;
  // Selecting comes before loading; if the load fails, the row stays selected while the old
  // picture and caption remain.
  e.host->select_row(to);
  const std::string path = e.host->row_path(to);
  if (!LoadPicture(e.dialog, path, &e.picture)) return;
  e.path = path;
  SetWindowTextA(e.dialog, path.c_str());
  SetSizeFields(e, e.picture.Width(), e.picture.Height());
  // A preset no longer applies to the new picture, so the list selection is cleared.
  SendMessageA(Item(e, IDC_EDITOR_PRESETS), CB_SETCURSEL, WPARAM(-1), 0);
  ShowPicture(e);
}

void Resize(Editor& e) {
  // Set before loading, so it stays set even when the reload or resample fails.
  e.modified = true;
  // From the file itself: an earlier turn or resize is not kept.
  Bitmap24 original;
  if (!LoadPicture(e.dialog, e.path, &original)) return;
  Bitmap24 scaled;
  // The sizes come from the fields through SizeField, clamped even if the text is out of range.
  if (!ResampleTriangle(original, SizeField(e, IDC_EDITOR_WIDTH), SizeField(e, IDC_EDITOR_HEIGHT), &scaled)) {
    MessageBoxA(e.dialog, "The picture cannot be made that large.", "Error", MB_OK | MB_ICONERROR);
    return;
  }
  e.picture = std::move(scaled);
  ShowPicture(e);
}

enum class NewFile { kWritten, kExists, kFailed };

// Creates the file only when no file of that name exists yet.
NewFile WriteNewFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  // CREATE_NEW fails with ERROR_FILE_EXISTS when the name is taken, which tells "try another name"
  // apart from other failures.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_EXISTS ? NewFile::kExists : NewFile::kFailed;
  DWORD written = 0;
  // A short write counts as failure, and the partial file is deleted.
  const bool ok = WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) && written == bytes.size();
  CloseHandle(file);
  if (!ok) DeleteFileA(path.c_str());
  return ok ? NewFile::kWritten : NewFile::kFailed;
}

void Replace(Editor& e) {
  // Without a resize or turn since the last load, there is nothing to save.
  if (!e.modified) return;
  std::vector<uint8_t> jpeg;
  std::string error;
  // JPEG quality 90.
  if (!EncodeJpeg(e.picture, 90, &jpeg, &error)) {
    MessageBoxA(e.dialog, error.c_str(), "Error", MB_OK | MB_ICONERROR);
    return;
  }
  // Each name is taken by creating it, so an existing file is never overwritten.
  NewFile result = NewFile::kFailed;
  // The callback returns true to ask for another candidate only when the name exists. result
  // therefore holds the outcome of the last try: written, or a failure that ends the search.
  const std::string name = FreePictureName(FolderOfPath(e.path, SystemLeadBytes()), [&](const std::string& candidate) {
    result = WriteNewFile(candidate, jpeg);
    return result == NewFile::kExists;
  });
  if (result != NewFile::kWritten) {
    MessageBoxA(e.dialog, ("Cannot create file " + name).c_str(), "Error", MB_OK | MB_ICONERROR);
    return;
  }
  // Only rows above 0 take the new path. modified is not cleared, so another Replace writes
  // another new file.
  const int row = e.host->selected_row();
  if (row > 0) e.host->set_row_path(row, name);
}

// A quarter turn into a new bitmap; when there is no memory for it the picture stays.
void Turn(Editor& e, bool clockwise) {
  // An empty picture is left as it is, without a message.
  if (e.picture.Empty()) return;
  Bitmap24 turned = clockwise ? RotateClockwise(e.picture) : RotateCounterClockwise(e.picture);
  if (turned.Empty()) {
    MessageBoxA(e.dialog, kNotEnoughMemory, "Error", MB_OK | MB_ICONERROR);
    return;
  }
  // Marked only once the turn has succeeded.
  e.modified = true;
  e.picture = std::move(turned);
  ShowPicture(e);
}

// The other field follows a typed value; the field typed into keeps its text as typed
// (an emptied field, "0" or a number past the range waits for more typing) until it
// loses the focus or "Resize" reads it.
void OnSizeField(Editor& e, int changed) {
  // Works only with "Constrain Proportions" checked. Text that TypedSpinValue does not accept in
  // range changes nothing.
  if (e.syncing || !ui::IsChecked(Item(e, IDC_EDITOR_KEEP_PROPORTIONS)) || e.picture.Empty()) return;
  const std::optional<int> typed = TypedSpinValue(ui::TextOf(Item(e, changed)), kEditorMinSide, kEditorMaxSide);
  if (!typed) return;
  const int w = e.picture.Width(), h = e.picture.Height();
  e.syncing = true;
  // ProportionalSide gets the typed value, the other side of the picture and then the typed side
  // of the picture.
  if (changed == IDC_EDITOR_WIDTH)
    ui::SetSpinValue(Item(e, IDC_EDITOR_HEIGHT), ProportionalSide(*typed, h, w));
  else
    ui::SetSpinValue(Item(e, IDC_EDITOR_WIDTH), ProportionalSide(*typed, w, h));
  e.syncing = false;
}

// A field left with no value in range shows the one "Resize" would use.
void TidySizeField(Editor& e, int id) {
  // syncing is set so that any EN_CHANGE raised while the field is read does not move the other
  // field.
  e.syncing = true;
  SizeField(e, id);
  e.syncing = false;
}

INT_PTR EditorBody(HWND dialog, UINT msg, WPARAM wparam, LPARAM lparam, void* data) {
  Editor& e = *static_cast<Editor*>(data);
  switch (msg) {
    case WM_INITDIALOG:
      // The handle is stored first because Item and every helper below need it. The controls must
      // exist before ShowMode fills the size fields and lays them out.
      e.dialog = dialog;
      BuildControls(e);
      SetWindowTextA(dialog, e.path.c_str());
      ShowMode(e);
      ShowPicture(e);
      return TRUE;
    case WM_SIZE:
      // Sizing that arrives before the controls exist is skipped.
      if (e.area_window) Layout(e);
      return FALSE;
    case WM_MEASUREITEM:
      // Fixed 16-pixel entries for the owner-drawn colour list.
      reinterpret_cast<MEASUREITEMSTRUCT*>(lparam)->itemHeight = 16;
      return TRUE;
    case WM_DRAWITEM:
      ui::DrawColourComboEntry(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wparam), code = HIWORD(wparam);
      switch (id) {
        // Closes without any check of modified; an unsaved resize or turn is dropped.
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case IDC_EDITOR_COLOUR_LIST:
          if (code == CBN_SELCHANGE) PaintBackgroundColour(e);
          return TRUE;
        case IDC_EDITOR_PREVIOUS: Step(e, false); return TRUE;
        case IDC_EDITOR_NEXT: Step(e, true); return TRUE;
        case IDC_EDITOR_ROTATE_CW: case IDC_EDITOR_ROTATE_CCW:
          Turn(e, id == IDC_EDITOR_ROTATE_CW);
          return TRUE;
        case IDC_EDITOR_PRESETS:
          if (code == CBN_SELCHANGE && !e.picture.Empty()) {
            // CB_GETCURSEL gives the preset's index, 0 to 2, in the order the presets were added.
            const int preset = int(SendMessageA(Item(e, IDC_EDITOR_PRESETS), CB_GETCURSEL, 0, 0));
            const Size s = PresetSize(preset, ui::IsChecked(Item(e, IDC_EDITOR_KEEP_PROPORTIONS)), e.picture.Width(),
                                      e.picture.Height());
            SetSizeFields(e, s.width, s.height);
          }
          return TRUE;
        case IDC_EDITOR_WIDTH: case IDC_EDITOR_HEIGHT:
          // EN_CHANGE makes the other field follow while typing; EN_KILLFOCUS tidies the field
          // once it is left.
          if (code == EN_CHANGE) OnSizeField(e, id);
          else if (code == EN_KILLFOCUS) TidySizeField(e, id);
          return TRUE;
        case IDC_EDITOR_RESIZE: Resize(e); return TRUE;
        case IDC_EDITOR_REPLACE: Replace(e); return TRUE;
      }
      return FALSE;
    }
  }
  return FALSE;
}

void Open(HWND owner, const LoadedSkin* skin, const std::string& path, bool tools, bool colour_opener,
          const PictureEditorHost& host) {
  // Lives on this stack for the whole modal run. The area's pointer and the dialog data point into
  // it, and host is held by reference, so it must outlive the dialog.
  Editor e;
  e.skin = skin;
  e.host = &host;
  e.path = path;
  e.tools = tools;
  e.colour_opener = colour_opener;
  // Fails before the class is registered and before any window is created.
  if (!LoadPicture(owner, path, &e.picture)) return;  // the window is not shown
  RegisterPictureArea();
  // The padded title is used only when a skin is given.
  const DialogFrame frame{skin, skin ? std::string(kFrameTitle) + std::string(kFrameTitleBlanks, ' ')
                                     : std::string(kFrameTitle)};
  RunFramedDialog(ui::Instance(), IDD_PICTURE_EDITOR, owner, frame, EditorBody, &e);
  // The toolbar's images are freed only after the dialog and its toolbar are gone.
  if (e.tool_images) ImageList_Destroy(e.tool_images);
}

}  // namespace

void ShowPictureEditor(HWND owner, const LoadedSkin* skin, const std::string& path, bool tools,
                       const PictureEditorHost& host) {
  // The viewer and editor is never opened as the colour opener.
  Open(owner, skin, path, tools, false, host);
}

void ShowBackgroundColourEditor(HWND owner, const LoadedSkin* skin, const std::string& path,
                                const PictureEditorHost& host) {
  // The colour chooser never shows the tool panel.
  Open(owner, skin, path, false, true, host);
}

}  // namespace px
