/*
 * The authoring program's main window. Create reads the settings file, registers the window class
 * as a copy of the form class, creates the window at the saved bounds, builds the nested docked
 * panels in BuildLayout and then fills the controls in RestoreSettings. OnMessage passes
 * WM_COMMAND to OnCommand, which sends menu, toolbar, accelerator and control ids to handlers in
 * the rest of the class. The skin handlers run only while skin_active_ is set. On close or session
 * end, SaveSettingsAtExit writes the About text and the settings once, guarded by saved_at_exit_.
 */
#include "authoring/main/main_window.h"

#include <commctrl.h>
#include <shellapi.h>

#include "authoring/main/authoring_ids.h"
#include "authoring/core/about_text.h"
#include "authoring/res/image_ids.h"
#include "authoring/ui/command_table.h"
#include "common/ini_file.h"
#include "player/core/skin/frame_geometry.h"

namespace px {
namespace ids = authoring_ids;
namespace {

// Height in pixels of the status panel docked along the bottom of the content panel.
constexpr int kStatusHeight = 19;
// Thickness in pixels of the splitter docked between the workspace and the pages.
constexpr int kSplitterSize = 2;
constexpr int kSequenceRowHeight = 18;

// Builds the one table that BuildLayout turns into the menu bar, the toolbar and the accelerator
// keys. Each entry holds a command id, a caption whose & marks the mnemonic, and an optional image
// id. An entry {0, ""} is a separator.
ui::CommandTable MainCommands() {
  using ui::Command;
  ui::CommandTable t;
  // Five menus, whose positions are their columns: OnCommand treats kOpenMenuBase plus a column
  // (for example kOpenMenuBase + 2 for View) as a request to open that menu.
  t.menus = {
      {"&File",
       {{ids::kCreateExe, "Create &EXE Package ...", ids::kImageExePackage},
        {ids::kCreateQpk, "Create QP&K Package ...", ids::kImageQpkPackage},
        {ids::kCreateSlideshow, "Create &Screensaver/Lanternslide ...", ids::kImageSlideshow}, {0, ""},
        {ids::kExit, "E&xit"}}},
      {"&Edit",
       {{ids::kAddFiles, "&Add Files ...", ids::kImageAddFiles},
        {ids::kAddFolderDeep, "A&dd Directory (All Subdirectory) ...", ids::kImageFolder},
        {ids::kAddFolderFlat, "Add D&irectory (No Subdirectory) ...", ids::kImageFolder},
        {ids::kClearList, "&Clear Filelist", ids::kImageClearList}, {0, ""},
        {ids::kLoadSequence, "&Load Effect Sequence..."}, {ids::kSaveSequence, "&Save Effect Sequence..."},
        {0, ""}, {ids::kPackageSize, "&Picture Package Size ...", ids::kImagePackageSize}}},
      {"&View",
       {{ids::kViewWorkspace, "&View File WorkSpace"}, {0, ""},
        {ids::kShowFileList, "&FileList", ids::kImageFileList},
        {ids::kShowInformation, "&Information", ids::kImageInformation},
        {ids::kShowOptions, "&Options", ids::kImageOptions}, {0, ""},
        {ids::kLoadSkin, "&Load Skin  ..."}, {ids::kWindowsSkin, "Windows Skin"},
        {ids::kToolbarGeneral, "&General Toolbar", ids::kNoImage, true},
        {ids::kToolbarWhite, "&White Toolbar", ids::kNoImage, true},
        {ids::kToolbarGreen, "G&reen Toolbar", ids::kNoImage, true},
        {ids::kToolbarBlue, "&Blue Toobar", ids::kNoImage, true}}},
      {"&System",
       {{ids::kRegisterType, "&Register File Type (.qpk)", ids::kImageRegisterType},
        {ids::kCancelType, "&Cancel File Type (.qpk)"}, {0, ""},
        {ids::kRegisterPage, "R&egister Attribute Page", ids::kImageRegisterPage},
        {ids::kCancelPage, "C&ancel Attribute Page"}}},
      {"&Help",
       {{ids::kHelp, "&Help ...", ids::kImageFileList}, {0, ""}, {ids::kHomepage, "H&omepage ..."},
        {ids::kAbout, "&About...", ids::kImageAbout}, {ids::kSupport, "&Internet Service and Support.."}}},
  };
  // Toolbar buttons reuse the menu ids, so a button and its menu entry reach the same case in
  // OnCommand.
  t.toolbar = {{ids::kAddFiles, "&Add Files", ids::kImageAddFiles},
               {ids::kAddFolderFlat, "&Directory", ids::kImageFolder},
               {ids::kClearList, "&Clear", ids::kImageClearList},
               {0, ""},
               {ids::kCreateExe, "Create &EXE", ids::kImageExePackage},
               {ids::kCreateQpk, "Create QP&K", ids::kImageQpkPackage},
               {ids::kCreateSlideshow, " &Screensaver/Lanternslide", ids::kImageSlideshow},
               {0, ""},
               {ids::kShowFileList, "&FileList", ids::kImageFileList},
               {ids::kShowInformation, "&Information", ids::kImageInformation},
               {ids::kShowOptions, "&Options", ids::kImageOptions}};
  return t;
}

// The saved place, brought onto the screen nearest to it when its caption is out of reach.
WindowBounds OnNearestScreen(const WindowBounds& saved) {
  // Converts the saved width and height into a RECT's right and bottom edges: left 100 with width
  // 640 gives right 740.
  const RECT r{saved.left, saved.top, saved.left + saved.width, saved.top + saved.height};
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  // If the monitor cannot be queried, the saved bounds are used unchanged.
  if (!GetMonitorInfoA(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &monitor)) return saved;
  const RECT& w = monitor.rcWork;
  // The work area of the nearest monitor, which excludes the taskbar, is the screen that
  // BringOntoScreen checks against.
  return BringOntoScreen(saved, WindowBounds{int(w.left), int(w.top), int(w.right - w.left), int(w.bottom - w.top)});
}

}  // namespace

// Only stores the program's file locations; no window exists until Create runs.
MainWindow::MainWindow(ProgramFiles files) : files_(std::move(files)) {}

MainWindow::~MainWindow() {
  // The accelerator table is built in BuildLayout and owned by this object, so it is freed here.
  if (accelerators_) DestroyAcceleratorTable(accelerators_);
}

// Order matters: the settings are loaded before the window is created, because the window's
// position comes from them. RestoreSettings runs after BuildLayout because it writes into the
// controls that BuildLayout creates. Returns false only when the window itself cannot be created.
bool MainWindow::Create() {
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  IniFile ini;
  // A settings file over the size limit sets settings_file_kept_, which stops SaveSettingsAtExit
  // from overwriting it. The user is told this before the window exists, so the box has no owner.
  if (ini.Load(files_.Settings()) == CappedRead::kTooLarge) {
    settings_file_kept_ = true;
    MessageBoxA(nullptr,
                (files_.Settings() + " is larger than a settings file can be: it is not read, and it is not "
                                     "written when the program ends.").c_str(),
                "Hint", MB_OK | MB_ICONINFORMATION);
  }
  settings_ = LoadAuthoringSettings(ini, sw, sh);

  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  // The class is registered only once per process. Fields the code does not set here are taken
  // from the form class; the name, instance and size are replaced.
  if (!GetClassInfoExA(ui::Instance(), ids::kMainWindowClass, &wc)) {
    GetClassInfoExA(ui::Instance(), ui::kFormClass, &wc);
    wc.cbSize = sizeof wc;
    wc.lpszClassName = ids::kMainWindowClass;
    wc.hInstance = ui::Instance();
    RegisterClassExA(&wc);
  }
  // The saved bounds are moved onto the nearest monitor first, so a window saved on a monitor that
  // has since been removed still appears where it can be reached.
  const WindowBounds b = OnNearestScreen(settings_.window);
  // WS_EX_ACCEPTFILES makes the window receive WM_DROPFILES, which is passed to DropFiles.
  if (!CreateWindowOf(ids::kMainWindowClass, WS_EX_ACCEPTFILES, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                      "Pixolune V3.1", b.left, b.top, b.width, b.height, nullptr, 0))
    return false;
  // The bold font is made from the stock GUI font's LOGFONT with only the weight changed.
  // UniqueFont owns it; the stock font is not destroyed.
  font_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  LOGFONTA lf{};
  GetObjectA(font_, sizeof lf, &lf);
  lf.lfWeight = FW_BOLD;
  bold_font_.Reset(CreateFontIndirectA(&lf));
  BuildLayout();
  RestoreSettings();
  ShowWindow(hwnd_, SW_SHOW);
  UpdateWindow(hwnd_);
  return true;
}

bool MainWindow::TranslateKeys(MSG* msg) {
  // Before BuildLayout has made the table, accelerators_ is null, so every message goes on to
  // normal dispatch.
  return accelerators_ && TranslateAcceleratorA(hwnd_, accelerators_, msg);
}

void MainWindow::BuildLayout() {
  content_.Create(hwnd_, hwnd_);
  // commands_ must be filled before the bar and the accelerators are built from it. SetMenuCheck
  // and MenuChecked also use it to find the column of an id.
  commands_ = MainCommands();
  bar_.Create(content_.Handle(), hwnd_, commands_, ids::kOpenMenuBase, IDB_ACTION_IMAGES);
  accelerators_ = ui::BuildAccelerators(commands_, ids::kOpenMenuBase);
  content_.Dock(bar_.Handle(), Dock::kTop, bar_.Height());

  status_.Create(content_.Handle(), hwnd_);
  content_.Dock(status_.Handle(), Dock::kBottom, kStatusHeight);
  // The labels are created with zero size; docking gives the amount label 300 pixels on the left
  // and the loading label 200 on the right.
  amount_label_ = ui::CreateLabel(status_.Handle(), "Picture files amount:0", 0, 0, 0, 0, ids::kAmountLabel);
  loading_label_ = ui::CreateLabel(status_.Handle(), "Load Files,Please Wait ...", 0, 0, 0, 0, ids::kLoadingLabel,
                                   SS_RIGHT);
  status_.Dock(amount_label_, Dock::kLeft, 300);
  // Dock returns the index that later hides or shows this slot. The loading label starts hidden.
  size_t loading = status_.Dock(loading_label_, Dock::kRight, 200);
  status_.SetDockVisible(loading, false);
  status_.SetLabelColour(amount_label_, RGB(0, 0, 128));
  status_.SetLabelColour(loading_label_, RGB(128, 0, 128));
  // Bold is applied only after SetFontAll has given every control the plain font; applying it
  // earlier would be overwritten.
  bold_labels_.push_back(loading_label_);

  middle_.Create(content_.Handle(), hwnd_);
  content_.Dock(middle_.Handle(), Dock::kClient, 0);

  pages_.Create(middle_.Handle(), hwnd_);
  // The pages are docked at the bottom at their designed height, the splitter above them, and the
  // workspace takes what is left. The splitter resizes the pages' dock slot.
  pages_dock_ = middle_.Dock(pages_.Handle(), Dock::kBottom, kDesignedPageHeight);
  workspace_splitter_.Create(&middle_, pages_dock_, false, 60, 30);
  workspace_splitter_dock_ = middle_.Dock(workspace_splitter_.Handle(), Dock::kBottom, kSplitterSize);
  workspace_.Create(middle_.Handle(), hwnd_, ids::kWorkspacePanel);
  workspace_dock_ = middle_.Dock(workspace_.Handle(), Dock::kClient, 0);
  BuildWorkspace();

  file_page_.Create(pages_.Handle(), hwnd_, ids::kFileListPage);
  option_page_.Create(pages_.Handle(), hwnd_, ids::kOptionPage);
  info_page_.Create(pages_.Handle(), hwnd_, ids::kInfoPage);
  // All three pages share the client area of pages_; ShowPage keeps exactly one of their dock
  // slots visible.
  file_page_dock_ = pages_.Dock(file_page_.Handle(), Dock::kClient, 0);
  option_page_dock_ = pages_.Dock(option_page_.Handle(), Dock::kClient, 0);
  info_page_dock_ = pages_.Dock(info_page_.Handle(), Dock::kClient, 0);

  BuildFileListPage();
  BuildOptionPage();
  BuildInfoPage();
  // Runs after every page is built, so each control created so far gets the GUI font.
  ui::SetFontAll(hwnd_, font_);
  // The shared system hand cursor, shown over links in WM_SETCURSOR.
  hand_cursor_ = LoadCursor(nullptr, IDC_HAND);
  for (HWND label : bold_labels_) ui::SetFont(label, bold_font_.Get());
  // A font sets a list box's row height: the sequence rows take theirs after it.
  SendMessageA(sequence_list_, LB_SETITEMHEIGHT, 0, kSequenceRowHeight);
  AddHints();
  // Gives the content panel its first size, inset by the skin frame if a skin is active.
  LayoutContent();
}

// With a skin, the content panel is inset by the frame's edges. For example, an 800x600 client
// area with left 4, right 4, title 30 and bottom 4 places the content at (4,30) with size 792x566.
// Without a skin it fills the client area.
void MainWindow::LayoutContent() {
  RECT rc;
  GetClientRect(hwnd_, &rc);
  if (skin_active_) {
    const FrameGeometry g = FrameGeometryOf(skin_);
    MoveChild(content_.Handle(), Rect{g.left_width, g.title_height, rc.right - g.left_width - g.right_width,
                                      rc.bottom - g.title_height - g.bottom_height});
  } else {
    MoveChild(content_.Handle(), Rect{0, 0, int(rc.right), int(rc.bottom)});
  }
}

void MainWindow::RestoreSettings() {
  // About text.
  std::vector<uint8_t> about_file;
  // The About text counts as inexact when the file is over the size limit or ReadAboutText reports
  // it inexact. At exit, an inexact file is written back only if the user changed the text.
  const CappedRead about_read = ReadFileUpTo(files_.Path("explain.txt"), kMaxTextFileSize, &about_file);
  const AboutFileText about = ReadAboutText(about_file);
  about_file_exact_ = about_read != CappedRead::kTooLarge && about.exact;
  SetWindowTextA(about_edit_, about.text.c_str());
  // The comparison text is read back from the edit box rather than taken from the file. An
  // untouched box therefore compares equal at exit, even if the box altered the text when it took
  // it.
  about_loaded_ = ui::TextOf(about_edit_);
  UpdateAboutCounter();

  ui::SetChecked(effects_check_, settings_.effects_on);
  ui::SetChecked(rim_check_, settings_.rim);
  ui::SetSpinValue(step_edit_, settings_.effect_step);
  // The saved index is sent as it is. An index with no entry leaves no selection, and
  // SaveSettingsAtExit then stores 0.
  SendMessageA(default_effect_combo_, CB_SETCURSEL, WPARAM(settings_.effect_index), 0);
  ui::SetChecked(per_file_check_, settings_.per_file_effects);
  ui::SetChecked(show_commentary_check_, settings_.show_commentary);
  SetWindowTextA(author_edit_, settings_.author.c_str());
  // Runs after the check boxes are set, so the dependent controls are enabled to match the
  // restored values.
  UpdateEnableRules();

  // A skin that loads checks its own menu entry; a missing or damaged one leaves the system
  // frame, and Skin=0 is written at exit.
  SetMenuCheck(ids::kWindowsSkin, true);
  if (settings_.skin_on) LoadSkinFromFile(settings_.skin_file, true);
  SetWorkspaceShown(!settings_.workspace_hidden);
  SetBrowserView(settings_.report_view);

  // The background entry and the background list.
  const std::string background = files_.DefaultBackground();
  // The default background is given as plain white, and it is the first entry added to the picture
  // list.
  EnsurePlainPicture(background, 255, 255, 255);
  list_.Add(background);
  // The folder's pictures and the default are sorted together before filling the combo, so a combo
  // index is also an index into backgrounds_.
  backgrounds_ = FindFiles(files_.Path("Background\\*.jpg"));
  const bool folder_has_pictures = !backgrounds_.empty();
  backgrounds_.push_back(background);
  SortBackgroundPaths(&backgrounds_);
  for (const auto& path : backgrounds_) SendMessageA(background_combo_, CB_ADDSTRING, 0, LPARAM(path.c_str()));
  // A selection is made only when the folder holds pictures. Otherwise the combo has no selection
  // and 0 is saved at exit. Index 0 leaves the list's background as it is.
  if (folder_has_pictures) {
    const int k = ChooseBackground(settings_.background_index, int(backgrounds_.size()));
    SendMessageA(background_combo_, CB_SETCURSEL, WPARAM(k), 0);
    if (k != 0) list_.SetBackground(backgrounds_[size_t(k)]);
  }

  FillSequenceLists();
  RefreshList();
  UpdateAmountLabel();
  // The file list page is shown last; this also sets the menu checks of all three pages and stops
  // the info strip.
  ShowPage(Page::kFileList);
  SetUpOutputChoices();
}

void MainWindow::SaveSettingsAtExit() {
  // Once: a session end while a failed save is being reported must not report it again.
  if (saved_at_exit_) return;
  // The flag is set before any message box, because Say opens a box whose message loop can deliver
  // WM_ENDSESSION or WM_CLOSE while it is open.
  saved_at_exit_ = true;
  const std::string about = ui::TextOf(about_edit_);
  const std::string about_path = files_.Path("explain.txt");
  // An exact file is always rewritten; an inexact one only when the text differs from what was
  // loaded.
  if ((about_file_exact_ || about != about_loaded_) && !WriteText(about_path, about)) Say("Cannot write " + about_path);
  // The About text is still written when the settings file is kept; only the settings are skipped.
  if (settings_file_kept_) return;
  // Starts from the loaded settings, so fields not read back from controls keep their loaded
  // values.
  AuthoringSettings s = settings_;
  // The normal place, also when the window ends minimised or maximised.
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  if (GetWindowPlacement(hwnd_, &placement)) {
    const RECT r = placement.rcNormalPosition;  // in work-area coordinates
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &monitor);
    // Moves the normal position from work-area to screen coordinates. With a 40-pixel taskbar at
    // the top, rcWork.top is 40 and rcMonitor.top is 0, so dy is 40 and a stored top of 10 is
    // saved as 50.
    const int dx = monitor.rcWork.left - monitor.rcMonitor.left, dy = monitor.rcWork.top - monitor.rcMonitor.top;
    s.window = WindowBounds{int(r.left) + dx, int(r.top) + dy, int(r.right - r.left), int(r.bottom - r.top)};
  }
  s.author = ui::TextOf(author_edit_);
  s.rim = ui::IsChecked(rim_check_);
  s.report_view = browser_report_;
  // CB_GETCURSEL returns -1 with no selection; that is saved as 0.
  int bg = int(SendMessageA(background_combo_, CB_GETCURSEL, 0, 0));
  s.background_index = bg < 0 ? 0 : bg;
  // The View menu's check is the record of whether the workspace is shown; SetWorkspaceShown keeps
  // it current.
  s.workspace_hidden = !MenuChecked(ids::kViewWorkspace);
  // The skin is remembered only while it is active and its file still exists; otherwise the saved
  // skin file is empty.
  s.skin_on = skin_active_ && FileExists(skin_path_);
  s.skin_file = s.skin_on ? skin_path_ : std::string();
  s.effects_on = ui::IsChecked(effects_check_);
  s.effect_step = ui::SpinValue(step_edit_);
  int effect = int(SendMessageA(default_effect_combo_, CB_GETCURSEL, 0, 0));
  s.effect_index = effect < 0 ? 0 : effect;
  s.per_file_effects = ui::IsChecked(per_file_check_);
  s.show_commentary = ui::IsChecked(show_commentary_check_);
  s.single_border = false;
  StoreOutputChoices(&s);
  IniFile ini;
  // The file is read again and the settings are stored over it before saving, so entries that
  // StoreAuthoringSettings does not set are written back as they are in the file.
  ini.Load(files_.Settings());
  StoreAuthoringSettings(s, &ini);
  if (!ini.Save(files_.Settings(), SystemLeadBytes())) Say("Cannot write " + files_.Settings());
}

bool MainWindow::IsLink(HWND window) const {
  // A null window is never a link; otherwise the control id decides, and seven link ids qualify.
  if (!window) return false;
  switch (GetDlgCtrlID(window)) {
    case ids::kOptionLink: case ids::kInfoLink: case ids::kOptionReturnLink: case ids::kOptionInfoLink:
    case ids::kInfoReturnLink: case ids::kInfoOptionLink: case ids::kAnimationLink:
      return true;
    default:
      return false;
  }
}

void MainWindow::SetMenuCheck(UINT id, bool checked) {
  // ColumnOf finds the menu that holds the id, and the item is checked by command. MenuChecked
  // reads the same state, so these menu checks also serve as the record of the current page and
  // workspace visibility.
  CheckMenuItem(bar_.Menu(commands_.ColumnOf(id)), id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

bool MainWindow::MenuChecked(UINT id) const {
  return (GetMenuState(bar_.Menu(commands_.ColumnOf(id)), id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void MainWindow::Say(const std::string& text) {
  MessageBoxA(hwnd_, text.c_str(), "Hint", MB_OK | MB_ICONINFORMATION);
}

void MainWindow::ShowPage(Page page) {
  page_ = page;
  // A clicked link turns blue again.
  if (HWND clicked = hot_link_) {
    hot_link_ = nullptr;
    InvalidateRect(clicked, nullptr, TRUE);
  }
  pages_.SetDockVisible(file_page_dock_, page == Page::kFileList);
  pages_.SetDockVisible(option_page_dock_, page == Page::kOption);
  pages_.SetDockVisible(info_page_dock_, page == Page::kInfo);
  SetMenuCheck(ids::kShowFileList, page == Page::kFileList);
  SetMenuCheck(ids::kShowOptions, page == Page::kOption);
  SetMenuCheck(ids::kShowInformation, page == Page::kInfo);
  // Opening the Option page clears the user's stop and places the strip again; every other page
  // stops the strip.
  if (page == Page::kOption) {
    strip_stopped_by_user_ = false;
    PlaceInfoStrip();
  } else {
    SetStripRunning(false);
  }
}

void MainWindow::SetWorkspaceShown(bool shown) {
  // ArrangeWorkspace supplies every visibility and position used below, chosen by whether the
  // workspace is shown.
  const WorkspaceArrangement a = ArrangeWorkspace(shown);
  SetMenuCheck(ids::kViewWorkspace, shown);
  middle_.SetDockVisible(workspace_dock_, a.workspace_visible);
  middle_.SetDockVisible(workspace_splitter_dock_, a.workspace_visible);
  // With the workspace hidden the pages fill the whole area.
  middle_.SetDockVisible(pages_dock_, true);
  if (a.pages_fill) {
    RECT rc;
    GetClientRect(middle_.Handle(), &rc);
    // When the pages fill the area, their slot takes the middle panel's full client height;
    // kPanelResized keeps it at that height as the window changes size.
    middle_.SetDockSize(pages_dock_, rc.bottom);
  } else {
    middle_.SetDockSize(pages_dock_, kDesignedPageHeight);
  }
  ui::Show(add_all_button_, a.button_strip_visible);
  ui::Show(clear_list_button_, a.button_strip_visible);
  SetWindowPos(option_link_, nullptr, 24, a.option_link_top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SetWindowPos(info_link_, nullptr, 24, a.info_link_top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SetWindowPos(option_link_picture_, nullptr, 4, a.option_image_top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SetWindowPos(info_link_picture_, nullptr, 4, a.info_image_top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  list_side_.SetDockSize(link_panel_dock_, a.link_panel_height);
  // The strip's place depends on this layout, so it is recalculated while the Option page is
  // showing.
  if (page_ == Page::kOption) PlaceInfoStrip();
}

void MainWindow::OnCommand(UINT id, UINT code, HWND control) {
  // A link's picture maps to its link's id, so clicking the picture does the same as clicking the
  // link.
  if (const unsigned link = ids::LinkOfPicture(id)) id = link;
  // These ids come from the accelerator keys that open a menu by its column.
  if (id >= ids::kOpenMenuBase && id < ids::kOpenMenuBase + commands_.menus.size()) {
    bar_.OpenMenu(id - ids::kOpenMenuBase);
    return;
  }
  // Browser commands are checked first; when the browser handles the id, the switch below is not
  // reached.
  if (OnBrowserCommand(id)) return;
  switch (id) {
    case ids::kExit: PostMessageA(hwnd_, WM_CLOSE, 0, 0); return;
    // All three build commands share RunBuildCommand, which chooses the output from the id.
    case ids::kCreateQpk: case ids::kCreateExe: case ids::kCreateSlideshow: RunBuildCommand(id); return;
    case ids::kAddFiles: AddPictureFiles(); return;
    case ids::kAddFolderDeep: AddFolder(true); return;
    case ids::kAddFolderFlat: AddFolder(false); return;
    case ids::kClearList:
    case ids::kClearListButton:
      list_.Clear();
      RefreshList();
      UpdateAmountLabel();
      return;
    // Toggles from the current menu check, which holds the workspace state.
    case ids::kViewWorkspace: SetWorkspaceShown(!MenuChecked(ids::kViewWorkspace)); return;
    case ids::kShowFileList: case ids::kOptionReturnLink: case ids::kInfoReturnLink:
      ShowPage(Page::kFileList); return;
    case ids::kShowOptions: case ids::kOptionLink: case ids::kInfoOptionLink:
      ShowPage(Page::kOption); return;
    case ids::kShowInformation: case ids::kInfoLink: case ids::kOptionInfoLink:
      ShowPage(Page::kInfo); return;
    case ids::kLoadSequence: LoadEffectSequence(); return;
    case ids::kSaveSequence: SaveEffectSequence(); return;
    case ids::kSequenceList:
      if (code == LBN_SELCHANGE) ApplyClickedSequence();
      return;
    case ids::kPackageSize: EstimatePackageSize(); return;
    case ids::kRegisterType: RegisterFileType(); return;
    case ids::kCancelType: CancelFileType(); return;
    case ids::kRegisterPage: RegisterPropertyPage(); return;
    case ids::kCancelPage: CancelPropertyPage(); return;
    case ids::kHelp: OpenHelp(); return;
    case ids::kHomepage: case ids::kSupport: OpenHomepage(); return;
    case ids::kAbout: ShowAbout(); return;
    case ids::kLoadSkin: ChooseSkinFile(); return;
    case ids::kWindowsSkin: SetSkinActive(false); return;
    case ids::kViewFile: ViewListRow(); return;
    // MoveUp and MoveDown return the row that then becomes selected.
    case ids::kUpButton: SelectRow(list_.MoveUp(SelectedRow())); RefreshList(); return;
    case ids::kDownButton: SelectRow(list_.MoveDown(SelectedRow())); RefreshList(); return;
    case ids::kDeleteButton:
      // A failed delete skips the refresh, but the amount label is updated either way.
      if (list_.Delete(SelectedRow())) RefreshList();
      UpdateAmountLabel();
      return;
    case ids::kReplaceButton: ReplaceCommentary(); return;
    case ids::kClearCommentaryButton:
      SetWindowTextA(commentary_edit_, "");
      UpdateCommentaryCount();
      return;
    case ids::kCommentaryEdit:
      if (code == EN_CHANGE) UpdateCommentaryCount();
      return;
    case ids::kEffectCombo:
      if (code == CBN_SELCHANGE) OnEffectChange();
      return;
    case ids::kPerFileEffects: case ids::kPasswordCheck: case ids::kIntervalCheck:
      UpdateEnableRules(); return;
    case ids::kAboutEdit:
      if (code == EN_CHANGE) UpdateAboutCounter();
      return;
    case ids::kStepEdit: case ids::kFontSizeEdit:
      if (code == EN_KILLFOCUS) ui::SpinValue(control);  // a typed value out of range shows the one used
      return;
    case ids::kBackgroundCombo:
      if (code == CBN_SELCHANGE) OnBackgroundChosen();
      return;
    case ids::kCommentaryColourPanel: ChooseColourFor(commentary_colour_panel_, commentary_colour_combo_); return;
    case ids::kToolbarColourPanel: ChooseColourFor(toolbar_colour_panel_, toolbar_colour_combo_); return;
    case ids::kCommentaryColourCombo: case ids::kToolbarColourCombo:
      if (code == CBN_SELCHANGE) {
        // Each colour entry holds its COLORREF as item data. The panel is repainted, and
        // WM_CTLCOLORSTATIC draws its text in the new colour.
        COLORREF c = COLORREF(SendMessageA(control, CB_GETITEMDATA, SendMessageA(control, CB_GETCURSEL, 0, 0), 0));
        (id == ids::kCommentaryColourCombo ? commentary_colour_ : toolbar_colour_) = c;
        InvalidateRect(id == ids::kCommentaryColourCombo ? commentary_colour_panel_ : toolbar_colour_panel_, nullptr,
                       TRUE);
      }
      return;
    case ids::kToolbarFontEdit: ChooseToolbarFont(); return;
    case ids::kMoreButton:
      // The button text shows which way the next click will move the options.
      options_at_right_ = !options_at_right_;
      SetWindowTextA(more_button_, options_at_right_ ? "<<" : ">>");
      LayoutOptionPage();
      return;
    case ids::kAnimationLink:
      // Records a stop only when the click stops a running strip; showing the Option page clears
      // it again.
      strip_stopped_by_user_ = strip_running_;
      SetStripRunning(!strip_running_);
      return;
    default: return;
  }
}

LRESULT MainWindow::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_SIZE:
      if (skin_active_) ApplySkinRegion();  // the region follows the size; it lays out the content too
      else LayoutContent();
      return 0;
    // lparam carries the panel that changed size, and the matching layout runs.
    case ui::kPanelResized: {
      HWND panel = reinterpret_cast<HWND>(lparam);
      if (panel == list_editors_.Handle() || panel == list_area_.Handle()) LayoutFileListPage();
      else if (panel == option_page_.Handle()) LayoutOptionPage();
      else if (panel == info_page_.Handle()) LayoutInfoPage();
      else if (panel == workspace_.Handle()) LayoutBrowser();
      else if (panel == middle_.Handle() && !MenuChecked(ids::kViewWorkspace)) {
        RECT rc;
        GetClientRect(middle_.Handle(), &rc);
        if (middle_.DockSize(pages_dock_) != rc.bottom) middle_.SetDockSize(pages_dock_, rc.bottom);
      }
      return 0;
    }
    case WM_COMMAND:
      OnCommand(LOWORD(wparam), HIWORD(wparam), reinterpret_cast<HWND>(lparam));
      return 0;
    case WM_NOTIFY: {
      LRESULT result = 0;
      // The workspace controls have the first chance at a notification; all others go to the file
      // list.
      if (OnWorkspaceNotify(reinterpret_cast<NMHDR*>(lparam), &result)) return result;
      return OnListNotify(reinterpret_cast<NMHDR*>(lparam));
    }
    case WM_CONTEXTMENU:
      // Only the list view and the browser have context menus; other windows get the default
      // handling.
      if (reinterpret_cast<HWND>(wparam) == list_view_) {
        ShowListMenu(lparam);
        return 0;
      }
      if (reinterpret_cast<HWND>(wparam) == browser_) {
        ShowBrowserMenu(lparam);
        return 0;
      }
      break;
    case kThumbnailsReady:
      OnThumbnailsReady();
      return 0;
    case WM_MOUSEMOVE: case WM_LBUTTONUP: case WM_CAPTURECHANGED:
      if (OnBrowserDragMessage(msg, lparam)) return 0;
      break;
    case WM_DROPFILES:
      DropFiles(reinterpret_cast<HDROP>(wparam));
      return 0;
    case WM_MEASUREITEM: {
      auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lparam);
      if (ui::MeasureMenuImage(m)) return TRUE;
      // Background combo entries use their own height; every other owner-drawn item is 16 pixels.
      m->itemHeight = m->CtlID == ids::kBackgroundCombo ? UINT(kBackgroundEntryHeight) : 16u;
      return TRUE;
    }
    case WM_DRAWITEM: {
      auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(lparam);
      // Menu images come first, then control ids decide. Any other owner-drawn item is drawn as a
      // colour combo entry.
      if (ui::DrawMenuImage(*d, bar_.Images())) return TRUE;
      if (d->CtlID == ids::kBackgroundCombo) DrawBackgroundEntry(*d);
      else if (d->CtlID == ids::kInfoStrip) PaintInfoStrip(d->hDC);
      else if (ids::LinkOfPicture(d->CtlID)) DrawLinkPicture(*d);
      else DrawColourEntry(*d);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC: {
      HWND control = reinterpret_cast<HWND>(lparam);
      HDC dc = reinterpret_cast<HDC>(wparam);
      if (control == commentary_colour_panel_ || control == toolbar_colour_panel_) {
        SetTextColor(dc, control == commentary_colour_panel_ ? commentary_colour_ : toolbar_colour_);
      } else if (control == animation_link_) {
        SetTextColor(dc, control == hot_link_ ? RGB(128, 0, 128) : RGB(0, 0, 128));
      } else if (IsLink(control)) {
        SetTextColor(dc, control == hot_link_ ? RGB(255, 0, 0) : RGB(0, 0, 255));
      } else if ((control == password_edit_ || control == interval_edit_) && !IsWindowEnabled(control)) {
        // Disabled boxes show the button face.
      } else {
        return 0;
      }
      // Every case that reaches this point paints on the button face. The system colour brush is
      // owned by the system and is not deleted.
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_SETCURSOR: {
      // Links turn red (the animation link purple) under the mouse and show the hand.
      HWND over = reinterpret_cast<HWND>(wparam);
      // LinkLabelOf maps both a link label and its picture to the label. When the hot link
      // changes, both the old and the new one are repainted, so their colours follow the mouse.
      HWND hot = LinkLabelOf(over);
      if (hot != hot_link_) {
        HWND old = hot_link_;
        hot_link_ = hot;
        if (old) InvalidateRect(old, nullptr, TRUE);
        if (hot) InvalidateRect(hot, nullptr, TRUE);
      }
      if (hot) {
        SetCursor(hand_cursor_);
        return TRUE;
      }
      break;
    }
    case WM_ERASEBKGND:
      if (skin_active_) {
        PaintSkinFrame(reinterpret_cast<HDC>(wparam));
        // Nonzero tells Windows the background is already painted, so the skin frame is not erased
        // over.
        return 1;
      }
      break;
    case WM_NCHITTEST:
      if (skin_active_) return SkinHitTest(wparam, lparam);
      break;
    case WM_NCLBUTTONDOWN:
      if (skin_active_ && SkinButtonDown(wparam)) return 0;
      break;
    case WM_NCMOUSEMOVE:
      if (skin_active_) SkinMouseMove(wparam);
      break;
    case WM_TIMER:
      // The timer is ignored while the strip is stopped. NextInfoScroll is given the current
      // offset and the strip's height, and the repaint skips erasing the background.
      if (strip_running_) {
        RECT rc;
        GetClientRect(info_strip_, &rc);
        info_scroll_y_ = NextInfoScroll(info_scroll_y_, rc.bottom);
        InvalidateRect(info_strip_, nullptr, FALSE);
      }
      return 0;
    case WM_CLOSE:
      if (saved_at_exit_) return 0;  // the first close is still reporting a failed save
      // Runs before DestroyWindow, because the save reads the controls, which must still exist.
      SaveSettingsAtExit();
      DestroyWindow(hwnd_);
      return 0;
    case WM_QUERYENDSESSION:
      // The session is always allowed to end.
      return TRUE;
    case WM_ENDSESSION:
      // Logoff or shutdown ends the process without WM_CLOSE: save as a normal exit does.
      if (wparam) SaveSettingsAtExit();
      return 0;
    case WM_DESTROY:
      // The workspace is released and the strip stopped while the child windows still exist.
      // PostQuitMessage ends the message loop.
      ReleaseWorkspace();
      SetStripRunning(false);
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      DestroyThumbnails();
      break;
  }
  // Every message not handled above, including those that break out of the switch, gets the base
  // window's handling.
  return Window::OnMessage(msg, wparam, lparam);
}

}  // namespace px
