// The commands of the main window that belong to no page: the package size estimate, the
// file type and the property page in the registry, help, the home page and About.
#include <windows.h>

#include <shellapi.h>

#include "authoring/dialogs/about_window.h"
#include "authoring/core/package_size.h"
#include "authoring/main/main_window.h"
#include "authoring/dialogs/splash.h"
#include "common/shell_page_keys.h"
#include "win/file_type_keys.h"
#include "win/server_registration.h"

namespace px {
namespace {

constexpr const char* kHomePage = "http://www.pixolune.example/";
constexpr const char* kSucceeded = "Succeed!";

// HtmlHelpA of the system's HTML Help control, loaded when help is first asked for.
using HtmlHelpFunction = HWND(WINAPI*)(HWND, LPCSTR, UINT, DWORD_PTR);
constexpr UINT kHelpDisplayTopic = 0;  // HH_DISPLAY_TOPIC

bool FileSize(const std::string& path, uint64_t* size) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return false;
  *size = (uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  return true;
}

}  // namespace

void MainWindow::EstimatePackageSize() {
  if (list_.Count() < 2) {
    Say("Picture files amount is 0!");
    return;
  }
  std::vector<uint64_t> sizes;
  for (const PictureRow& row : list_.Rows()) {
    uint64_t size = 0;
    if (!FileSize(row.path, &size)) {
      Say("Cannot open the file " + row.path);
      return;
    }
    sizes.push_back(size);
  }
  const PackageSizeEstimate estimate = px::EstimatePackageSize(sizes);
  MessageBoxA(hwnd_, PackageSizeText(estimate).c_str(), "~",
              MB_OK | (estimate.too_large ? MB_ICONWARNING : MB_ICONINFORMATION));
}

void MainWindow::RegisterFileType() {
  std::string error;
  if (RegisterPackageType(PackageFileType::kQpk, files_.Path("Viewer.exe"), &error)) Say(kSucceeded);
  else Say(error);
}

void MainWindow::CancelFileType() {
  std::string error;
  if (UnregisterPackageType(PackageFileType::kQpk, &error)) Say(kSucceeded);
  else Say(error);
}

// regsvr32 of the system folder on the library beside this program; the window waits for
// its answer so that only a real registration says so.
void MainWindow::RegisterPropertyPage() {
  const std::string library = files_.Path(kShellPageLibrary);
  std::string error;
  if (GetFileAttributesA(library.c_str()) == INVALID_FILE_ATTRIBUTES)
    Say("The attribute page was not registered: " + library + " does not exist.");
  else if (!RunRegsvr32(library, false, &error))
    Say("The attribute page was not registered: " + error);
  else
    Say(kSucceeded);
}

// Removes only the shell's handler key; the library's own class registration stays.
void MainWindow::CancelPropertyPage() {
  const std::string key = ShellPageHandlerKey();
  const LONG rc = RegDeleteKeyA(HKEY_CLASSES_ROOT, key.c_str());
  if (rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND) Say(kSucceeded);
  else Say("Cannot remove the registry key HKEY_CLASSES_ROOT\\" + key + " (error " + std::to_string(rc) + ").");
}

void MainWindow::OpenHelp() {
  const std::string help = files_.Path("help.chm");
  if (GetFileAttributesA(help.c_str()) == INVALID_FILE_ATTRIBUTES) {
    Say("Can't find help file!");
    return;
  }
  static HMODULE control = LoadLibraryA("hhctrl.ocx");
  // Through void*: the exported address has the type its name documents.
  auto html_help = control ? reinterpret_cast<HtmlHelpFunction>(
                                 reinterpret_cast<void*>(GetProcAddress(control, "HtmlHelpA")))
                           : nullptr;
  if (!html_help || !html_help(hwnd_, help.c_str(), kHelpDisplayTopic, 0))
    ShellExecuteA(hwnd_, "open", help.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void MainWindow::OpenHomepage() { ShellExecuteA(nullptr, "open", kHomePage, nullptr, nullptr, SW_SHOWNORMAL); }

// The logo window again; without a logo picture the About window stands in for it.
void MainWindow::ShowAbout() {
  about_splash_ = std::make_unique<Splash>();
  if (!about_splash_->Show(files_.Path("logo.jpg"))) {
    about_splash_.reset();
    RunAboutWindow(hwnd_, DialogSkin());
  }
}

}  // namespace px
