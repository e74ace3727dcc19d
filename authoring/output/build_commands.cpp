// The three build commands of the main window: the common start, the option windows, the
// output file, the request for the package builder, the build with its progress window,
// and the last question that opens or starts what was built.
#include <windows.h>

#include <new>

#include "authoring/main/authoring_ids.h"
#include "authoring/core/effect_sequence.h"
#include "authoring/main/main_window.h"
#include "authoring/output/carried_resources.h"
#include "authoring/output/exe_options_window.h"
#include "authoring/output/skin_chooser.h"
#include "authoring/output/slideshow_options_window.h"
#include "authoring/output/start_output.h"
#include "builder/icon_list.h"
#include "builder/package_builder.h"
#include "common/byte_source.h"
#include "common/ini_file.h"
#include "imaging/jpeg_codec.h"
#include "win/file_dialogs.h"
#include "win/system_code_page.h"

namespace px {
namespace {

// Shown both before and after the list is checked, whenever list_.Count() is below 2.
constexpr const char* kNoPictures = "Picture files amount is 0!";
// Icon files offered are a few kilobytes, skins well below a megabyte.
constexpr uint64_t kMaxIconFileSize = 1024 * 1024, kMaxSkinFileSize = 64 * 1024 * 1024;
// Said by ReadIconAndPlayer when the icon position is not an index into output_.icons; an empty
// Icon folder makes every position fail this way.
constexpr const char* kNoIcon =
    "There is no icon for the program: put an icon file of 48 x 48 pixels and 256 colours (.ico) into the Icon "
    "folder.";

// True only when the file opens and a JPEG size can be read from it; the size and the reason are
// thrown away. ValidatePictureList uses it as its test of a picture.
bool IsReadableJpeg(const std::string& path) {
  FileByteSource file;
  JpegSize size;
  std::string why;
  return file.Open(path) && ReadJpegSize(file, &size, &why);
}

}  // namespace

// Fills output_ from the Icon and Skins folders and the stored settings, and creates the progress
// window that RunBuild later shows and hides.
void MainWindow::SetUpOutputChoices() {
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  output_.icons = PackageIconList(FindFiles(files_.Path("Icon\\*.ico")));
  IniFile skins_ini;
  skins_ini.Load(files_.Path("Skins\\skins.ini"));  // none: the built-in skins only
  output_.skins = ReadSkinChoices(skins_ini, files_.Path("Skins\\"), FileExists);

  ExeChoices& exe = output_.exe;
  exe.window_style = WindowStyleFromSetting(settings_.exe_window_style);
  exe.state = WindowStateFromSetting(settings_.exe_window_state);
  // Same computation OnStateClicked uses in the options window, so the boxes start as a click on
  // the stored state would fill them.
  exe.boxes = BoxesForState(exe.state, sw, sh);
  // The stored icon position goes through IconListSelection against the icon count, as the icon
  // list box does; the slideshow starts from the same icon.
  exe.icon = IconListSelection(settings_.icon_position, int(output_.icons.size()));
  output_.slideshow.icon = exe.icon;
  progress_.Create(hwnd_);
}

// Only the EXE choices are written back; the slideshow's icon and the skin choice are not kept in
// the settings.
void MainWindow::StoreOutputChoices(AuthoringSettings* s) const {
  s->exe_window_state = SettingFromWindowState(output_.exe.state);
  s->exe_window_style = output_.exe.window_style;
  s->icon_position = output_.exe.icon;
}

// Null while the system frame is in use, so the option windows then get the plain frame too.
const LoadedSkin* MainWindow::DialogSkin() const { return skin_active_ ? &skin_ : nullptr; }

bool MainWindow::Ask(const std::string& question, UINT icon) {
  return MessageBoxA(hwnd_, question.c_str(), "Hint", MB_YESNO | icon) == IDYES;
}

// The count is checked twice: first to refuse at once, then after ValidatePictureList, which is
// given the list itself and may leave fewer than two rows. The list and the amount label are
// refreshed in between so the user sees the result.
bool MainWindow::StartBuild() {
  if (list_.Count() < 2) {
    Say(kNoPictures);
    return false;
  }
  // Each message of the check is shown on its own through Say.
  ValidatePictureList(&list_, SystemLeadBytes(), ReadFileHead, IsReadableJpeg,
                      [this](const std::string& message) { Say(message); });
  RefreshList();
  UpdateAmountLabel();
  if (list_.Count() < 2) {
    Say(kNoPictures);
    return false;
  }
  return true;
}

// The options and a copy of the list: what the builder changes for one output (the
// background of a self-background skin) never reaches the user's list.
bool MainWindow::GatherRequest(OutputKind kind, BuildRequest* request) {
  // The request's kind and the system's lead bytes are set first; the options, interval and
  // pictures follow, and `window_style` is left as the caller set it.
  request->kind = kind;
  request->lead = SystemLeadBytes();
  std::vector<std::string> cut;
  // Every sentence ReadOptions puts into `cut` is shown; none of them stops the build.
  const AuthoringOptions options = ReadOptions(&cut);
  for (const std::string& sentence : cut) Say(sentence);
  request->options = ToPackageOptions(options);
  std::string error;
  // The slide interval is the one option here that can stop the build: its error is shown and
  // false returned with the request only partly filled.
  if (!ReadSlideInterval(options.interval_on, options.interval_text, &request->options.slide_interval_ms,
                         &error)) {
    Say(error);
    return false;
  }
  // One BuildPicture per row in list order, so pictures[0] is the first row, the one
  // WriteExePackage may replace with a skin's background.
  for (const PictureRow& row : list_.Rows()) {
    BuildPicture picture;
    picture.path = FullPathOf(row.path);
    picture.commentary = row.commentary;
    // A text that names no effect (from an effect sequence file) plays without one.
    picture.effect_style = StoredEffectNumber(row.effect);
    request->pictures.push_back(picture);
  }
  return true;
}

// Example: with three icons, a position of -1 or 3 gives kNoIcon. The icon is read up to 1 MiB and
// only a full read (kRead) is accepted. The player resource depends on the kind and window style;
// the slideshow passes 0 for the style.
bool MainWindow::ReadIconAndPlayer(int icon, int window_style, BuildRequest* request) {
  if (icon < 0 || size_t(icon) >= output_.icons.size()) {
    Say(kNoIcon);
    return false;
  }
  const std::string& icon_path = output_.icons[size_t(icon)];
  if (ReadFileUpTo(icon_path, kMaxIconFileSize, &request->icon) != CappedRead::kRead) {
    Say("Cannot read the icon file " + icon_path);
    return false;
  }
  const char* player = PlayerResourceFor(request->kind, window_style);
  if (!player || !LoadCarriedResource(player, &request->player)) {
    // "?" stands in the message when PlayerResourceFor names no resource.
    Say(std::string("This program does not carry the player \"") + (player ? player : "?") + "\".");
    return false;
  }
  return true;
}

// A cancelled save dialog returns false without a message. The path is made full before it is
// compared with the inputs.
bool MainWindow::AskOutputFile(const std::string& filter, const std::string& extension, BuildRequest* request) {
  std::string path;
  if (!AskSaveFileName(hwnd_, "Save As", filter, extension, &path)) return false;
  request->output_path = FullPathOf(path);
  // A package never takes the place of a file it is made from.
  const std::string input = InputAtOutput(*request);
  if (!input.empty()) {
    Say(TargetIsInputMessage(input));
    return false;
  }
  // The replace question comes only after the input check; answering No ends the command quietly.
  if (FileExists(request->output_path) && !Ask("File already exists,do you want to replace them?", MB_ICONQUESTION))
    return false;
  return true;
}

// The builder and `shown` live only for this call, so the callback's reference to `shown` stays
// valid. The first progress sizes the window: the build gauge's maximum when it is the build
// gauge, 0 when thumbnails come first.
bool MainWindow::RunBuild(const BuildRequest& request) {
  // The window comes up with the first progress, after the builder's own checks, so a
  // refused request does not flash it.
  bool shown = false;
  PackageBuilder builder([this, &shown](const BuildProgress& p) {
    if (!shown) {
      progress_.Show(p.gauge == BuildProgress::kBuild ? p.maximum : 0);
      shown = true;
    }
    if (p.gauge == BuildProgress::kBuild) progress_.SetBuild(p.position, p.maximum);
    else progress_.SetThumbnails(p.position, p.maximum);
  });
  const BuildResult result = builder.Build(request);
  // Hidden after success and failure alike; when no progress arrived it was never shown.
  progress_.Hide();
  if (!result.ok()) {
    Say(result.message);
    return false;
  }
  return true;
}

// Any id other than the QPK and EXE ones builds the slideshow. Only std::bad_alloc is caught: the
// progress window may still be up, so it is hidden before the message; other exceptions pass on.
void MainWindow::RunBuildCommand(UINT id) {
  try {
    if (id == authoring_ids::kCreateQpk) WriteQpkPackage();
    else if (id == authoring_ids::kCreateExe) WriteExePackage();
    else WriteSlideshowPackage();
  } catch (const std::bad_alloc&) {
    progress_.Hide();
    Say("Cannot build the package: not enough memory.");
  }
}

// Each step reports its own failure, so an early return here adds no message. The QPK has no
// options window.
void MainWindow::WriteQpkPackage() {
  if (!StartBuild()) return;
  BuildRequest request;
  if (!GatherRequest(OutputKind::kQpk, &request)) return;
  if (!AskOutputFile("QPK file|*.qpk", "qpk", &request)) return;
  if (!RunBuild(request)) return;
  if (!Ask("Open the file!", MB_ICONINFORMATION)) return;
  std::string error;
  if (!OpenWithShell(hwnd_, request.output_path, &error)) Say(error);
}

void MainWindow::WriteExePackage() {
  if (!StartBuild()) return;
  // The options window has no cancel, so the command always goes on with output_.exe as left
  // there; the skin chooser runs only for a skinned window style.
  RunExeOptionsWindow(ui::Instance(), hwnd_, DialogSkin(), output_.icons, &output_.exe);
  const ExeChoices& exe = output_.exe;
  const WindowStyleInfo& style = DescribeWindowStyle(exe.window_style);
  if (style.skinned) RunSkinChooser(ui::Instance(), hwnd_, DialogSkin(), output_.skins, &output_.skin);

  BuildRequest request;
  request.window_style = exe.window_style;
  if (!GatherRequest(OutputKind::kExe, &request)) return;
  ExePlacement placement;
  std::string error;
  // The state, fixed-size flag and four box texts become the window mode and placement values; a
  // bad box stops the build with its error.
  if (!ReadExePlacement(exe.state, exe.fix_size, exe.boxes, &placement, &error)) {
    Say(error);
    return;
  }
  request.options.window_mode = placement.mode;
  request.options.placement = placement.values;
  if (!ReadIconAndPlayer(exe.icon, exe.window_style, &request)) return;
  if (style.skinned) {
    // A position outside the skin list falls back to the first skin: with two skins, position 5
    // (or a negative one, which the cast makes huge) gives 0.
    const size_t position = size_t(output_.skin.position) < output_.skins.size() ? size_t(output_.skin.position) : 0;
    const SkinChoice& skin = output_.skins[position];
    // A built-in skin comes from the carried resources by its number; a skin file is read up to 64
    // MiB and only a full read counts.
    const bool read = skin.builtin
                          ? LoadCarriedResource(BuiltinSkinResource(skin.builtin), &request.skin)
                          : ReadFileUpTo(skin.skin_path, kMaxSkinFileSize, &request.skin) == CappedRead::kRead;
    if (!read) {
      Say("Cannot read the skin " + skin.name);
      return;
    }
    // Only a skin read from a file gives the builder its path.
    if (!skin.builtin) request.skin_path = FullPathOf(skin.skin_path);
    // Only the request's copy changes: the first picture becomes the skin's background, while the
    // user's first row stays.
    if (skin.UsesOwnBackground(output_.skin.self_background))
      request.pictures[0].path = FullPathOf(skin.background_path);
  }
  if (!AskOutputFile("Executable file(EXE)|*.exe", "exe", &request)) return;
  if (!RunBuild(request)) return;
  if (!Ask("Run the file!", MB_ICONINFORMATION)) return;
  if (!StartBuiltProgram(request.output_path, &error)) Say(error);
}

void MainWindow::WriteSlideshowPackage() {
  if (!StartBuild()) return;
  RunSlideshowOptionsWindow(ui::Instance(), hwnd_, DialogSkin(), output_.icons, &output_.slideshow);
  const SlideshowChoices& choice = output_.slideshow;
  BuildRequest request;
  // The screensaver flag picks the output kind; the window style passed for the player is 0.
  if (!GatherRequest(choice.screensaver ? OutputKind::kScreensaver : OutputKind::kLanternslide, &request)) return;
  if (!ReadIconAndPlayer(choice.icon, 0, &request)) return;
  // A music file that is no longer there leaves the output without music; the builder
  // copies the file a piece at a time.
  if (!choice.music.empty() && FileExists(choice.music)) request.music_path = FullPathOf(choice.music);
  // The filter and extension follow the kind: .scr for a screensaver, .exe otherwise.
  const bool saved = choice.screensaver ? AskOutputFile("Screen savers(SCR)|*.scr", "scr", &request)
                                        : AskOutputFile("Executable file(EXE)|*.exe", "exe", &request);
  // A cancelled save skips the build altogether.
  if (!saved || !RunBuild(request)) return;
  if (!Ask(choice.screensaver ? "Test Screen savers?" : "Run lantern slide?", MB_ICONINFORMATION)) return;
  std::string error;
  if (!StartBuiltProgram(request.output_path, &error)) Say(error);
}

}  // namespace px
