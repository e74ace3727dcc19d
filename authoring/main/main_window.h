// The authoring program's main window: control bar, file workspace, the three pages
// ("filelist", "Option", "info"), the status bar, and the optional skinned frame.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "authoring/core/authoring_options.h"
#include "authoring/core/authoring_settings.h"
#include "authoring/core/picture_list.h"
#include "authoring/core/thumbnail_worker.h"
#include "authoring/output/output_choices.h"
#include "authoring/output/progress_window.h"
#include "authoring/editor/picture_editor.h"
#include "authoring/main/program_files.h"
#include "authoring/main/shell_folder_tree.h"
#include "authoring/dialogs/splash.h"
#include "authoring/ui/command_table.h"
#include "authoring/ui/control_bar.h"
#include "authoring/ui/hint_window.h"
#include "authoring/ui/window.h"
#include "builder/package_builder.h"
#include "imaging/bitmap24.h"
#include "player/core/skin/loaded_skin.h"
#include "win/gdi_handles.h"

namespace px {

class MainWindow : public ui::Window {
 public:
  explicit MainWindow(ProgramFiles files);
  ~MainWindow() override;
  // Creates the window and restores the settings (the start-up order of the program).
  bool Create();
  bool TranslateKeys(MSG* msg);
  // Every message of the loop, before it is dispatched (the hints follow the mouse).
  void Watch(const MSG& msg) { hints_.Watch(msg); }

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  enum class Page { kFileList, kOption, kInfo };

  // main_window.cpp
  void BuildLayout();
  void RestoreSettings();
  void SaveSettingsAtExit();
  void OnCommand(UINT id, UINT code, HWND control);
  void ShowPage(Page page);
  void SetWorkspaceShown(bool shown);
  void LayoutContent();
  void SetMenuCheck(UINT id, bool checked);
  bool MenuChecked(UINT id) const;
  void Say(const std::string& text);
  bool IsLink(HWND window) const;

  // main_hints.cpp
  void AddHints();

  // effect_sequences.cpp
  std::string SequencePath(const std::string& name) const;
  void FillSequenceLists();
  void ApplyNamedSequence(const std::string& name);
  void ApplyClickedSequence();
  void LoadEffectSequence();
  void SaveEffectSequence();

  // system_commands.cpp
  void EstimatePackageSize();
  void RegisterFileType();
  void CancelFileType();
  void RegisterPropertyPage();
  void CancelPropertyPage();
  void OpenHelp();
  void OpenHomepage();
  void ShowAbout();

  // page_links.cpp
  HWND AddPageLink(HWND parent, const char* text, int x, int y, int w, unsigned id);
  HWND AddLinkPicture(HWND parent, int x, int y, unsigned id);
  HWND LinkLabelOf(HWND window) const;  // the link of a link label or of its picture
  void DrawLinkPicture(const DRAWITEMSTRUCT& item);

  // file_list_page.cpp
  void BuildFileListPage();
  void RefreshList(int select = -1);
  int SelectedRow() const;
  void SelectRow(int row);
  void UpdateAmountLabel();
  void AddPictureFiles();
  void AddFolder(bool recursive);
  void EnsureBackgroundEntry();
  void DropFiles(HDROP drop);
  void OnRowClick();
  void ShowListMenu(LPARAM screen_point);
  void OnEffectChange();
  void ReplaceCommentary();
  void UpdateCommentaryCount();
  LRESULT OnListNotify(NMHDR* header);
  void LayoutFileListPage();
  void FitCommentaryColumn();

  // folder_browser.cpp
  void BuildWorkspace();
  void ReleaseWorkspace();
  // After the child windows are destroyed (WM_NCDESTROY): the browser's image list.
  void DestroyThumbnails();
  void OnFolderChosen(const std::string& folder);
  void OnThumbnailsReady();
  std::vector<int> SelectedBrowserRows() const;
  // A path whose picture could not be loaded is refused with its message.
  bool RefusedAsFailed(const std::string& path);
  void AddFromBrowser(bool whole_folder, bool show_list_page);
  void ViewBrowserRow();
  void DeleteBrowserFiles();
  void SetBrowserView(bool report);
  void LayoutBrowser();
  void ShowBrowserMenu(LPARAM screen_point);
  bool OnBrowserCommand(UINT id);
  bool OnWorkspaceNotify(NMHDR* header, LRESULT* result);
  bool OnBrowserDragMessage(UINT msg, LPARAM lparam);
  void DropOnPictureList(POINT screen);

  // picture_viewing.cpp
  PictureEditorHost EditorHost();
  void OpenPictureEditor(const std::string& path, bool tools);
  void ViewListRow();
  void OpenBackgroundColourEditor();

  // option_pages.cpp
  void BuildOptionPage();
  void BuildInfoPage();
  void LayoutOptionPage();
  void LayoutInfoPage();
  void UpdateEnableRules();
  void UpdateAboutCounter();
  void OnBackgroundChosen();
  void DrawBackgroundEntry(const DRAWITEMSTRUCT& item);
  void DrawColourEntry(const DRAWITEMSTRUCT& item);
  void ChooseColourFor(HWND panel, HWND combo);
  void ChooseToolbarFont();
  void SetStripRunning(bool running);
  void PlaceInfoStrip();
  void BuildInfoBitmap();
  void PaintInfoStrip(HDC dc);
  // The options as the pages show them; *cut (if given) receives a sentence for each
  // text that is longer than the package holds.
  AuthoringOptions ReadOptions(std::vector<std::string>* cut = nullptr) const;

  // skin_frame.cpp
  bool LoadSkinFromFile(const std::string& path, bool quiet);
  void SetSkinActive(bool active);
  void ApplySkinRegion();
  void PaintSkinFrame(HDC dc);
  LRESULT SkinHitTest(WPARAM wparam, LPARAM lparam);
  bool SkinButtonDown(WPARAM hit);
  void SkinMouseMove(WPARAM hit);
  void ChooseSkinFile();

  // output/build_commands.cpp
  void SetUpOutputChoices();
  void StoreOutputChoices(AuthoringSettings* settings) const;
  const LoadedSkin* DialogSkin() const;  // the skin for the option windows, if on
  bool Ask(const std::string& question, UINT icon);
  bool StartBuild();
  bool GatherRequest(OutputKind kind, BuildRequest* request);
  bool ReadIconAndPlayer(int icon, int window_style, BuildRequest* request);
  // The save dialog: sets the request's output path; false when cancelled or refused.
  bool AskOutputFile(const std::string& filter, const std::string& extension, BuildRequest* request);
  bool RunBuild(const BuildRequest& request);
  // One of the three build commands; running out of memory ends it with a message.
  void RunBuildCommand(UINT id);
  void WriteQpkPackage();
  void WriteExePackage();
  void WriteSlideshowPackage();

  ProgramFiles files_;
  AuthoringSettings settings_;
  PictureList list_;
  std::vector<std::string> failed_pictures_;
  std::string last_folder_;
  std::vector<std::string> backgrounds_;
  std::vector<std::string> sequence_names_;  // the name window's list: grows with every save
  std::unique_ptr<Splash> about_splash_;
  // A settings file too large to read is left as it is at exit.
  bool settings_file_kept_ = false;
  // The exit's save has run: a close or session end that follows writes and reports nothing.
  bool saved_at_exit_ = false;
  // The About text as read from its file; a file the box cannot hold as it stands is
  // written back only when the user changed the text.
  std::string about_loaded_;
  bool about_file_exact_ = true;

  // Posted by the thumbnail worker after each finished cell and at its end.
  static constexpr UINT kThumbnailsReady = WM_APP + 20;

  // Layout
  ui::Panel content_;      // everything inside the frame
  ui::CommandTable commands_;  // every action: the menus, the toolbar and the keys
  ui::ControlBar bar_;
  ui::Panel middle_;       // workspace and pages
  ui::Panel workspace_;
  ui::Splitter workspace_splitter_;
  ui::Splitter tree_splitter_;  // between the folder tree and the browser's list
  ui::Panel status_;
  ui::Panel pages_;
  ui::Panel file_page_, option_page_, info_page_;
  ui::Panel list_area_, list_side_, list_editors_, link_panel_;
  ui::Splitter list_splitter_;
  ui::Panel options_box_, info_box_;
  size_t pages_dock_ = 0, workspace_dock_ = 0, workspace_splitter_dock_ = 0;
  size_t file_page_dock_ = 0, option_page_dock_ = 0, info_page_dock_ = 0;
  size_t link_panel_dock_ = 0;
  HACCEL accelerators_ = nullptr;
  HFONT font_ = nullptr;
  UniqueFont bold_font_;
  std::vector<HWND> bold_labels_;  // set bold after every control got the plain font
  Page page_ = Page::kFileList;
  HCURSOR hand_cursor_ = nullptr;  // loaded once
  HWND hot_link_ = nullptr;        // the link under the mouse
  ui::HintWindow hints_;

  // File workspace
  ShellFolderTree tree_;
  HWND browser_ = nullptr;
  HIMAGELIST thumbnails_ = nullptr;
  std::string browsed_folder_;
  std::vector<std::string> browser_rows_;  // full path of each row, in row order
  ThumbnailWorker thumbnail_worker_;
  bool browser_report_ = false;
  bool browser_dragging_ = false;

  // "filelist" page
  HWND list_view_ = nullptr, effect_combo_ = nullptr, per_file_check_ = nullptr;
  HWND commentary_group_ = nullptr, commentary_edit_ = nullptr, replace_button_ = nullptr,
       clear_commentary_button_ = nullptr;
  HWND amount_label_ = nullptr, loading_label_ = nullptr;
  HWND sequence_list_ = nullptr, add_all_button_ = nullptr, clear_list_button_ = nullptr;
  HWND option_link_ = nullptr, info_link_ = nullptr, sequence_label_ = nullptr;
  HWND option_link_picture_ = nullptr, info_link_picture_ = nullptr;
  HWND header_strip_ = nullptr;

  // "Option" page
  HWND options_panel_ = nullptr, more_button_ = nullptr, separator_ = nullptr;
  HWND password_check_ = nullptr, password_edit_ = nullptr, interval_check_ = nullptr, interval_edit_ = nullptr;
  HWND effects_check_ = nullptr, default_effect_combo_ = nullptr, step_edit_ = nullptr, rim_check_ = nullptr;
  HWND show_commentary_check_ = nullptr, commentary_colour_panel_ = nullptr, commentary_colour_combo_ = nullptr;
  HWND font_size_edit_ = nullptr, toolbar_colour_panel_ = nullptr, toolbar_colour_combo_ = nullptr;
  HWND toolbar_font_edit_ = nullptr, background_combo_ = nullptr;
  HWND info_strip_ = nullptr, animation_link_ = nullptr;
  COLORREF commentary_colour_ = RGB(0, 0, 0), toolbar_colour_ = RGB(0, 0, 255);
  bool options_at_right_ = false;
  bool strip_running_ = false, strip_stopped_by_user_ = false;
  int info_scroll_y_ = 0;
  UniqueBitmap info_bitmap_;
  struct Preview {
    Bitmap24 picture;  // already at its drawn size
    bool scaled = false;
    bool failed = false;
  };
  std::map<std::string, Preview> previews_;  // decoded once per path

  // "info" page
  HWND info_fields_ = nullptr, caption_edit_ = nullptr, author_edit_ = nullptr, about_edit_ = nullptr,
       about_counter_ = nullptr;

  // Skin
  LoadedSkin skin_;
  bool skin_active_ = false, skin_maximized_ = false;
  std::string skin_path_;
  int hot_button_ = -1;

  // Output
  OutputChoices output_;
  ProgressWindow progress_;
};

}  // namespace px
