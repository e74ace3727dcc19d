/*
 * Runs the setup wizard over the payload appended to this program's own file. The payload is read
 * and checked first; only then does a modal dialog open and create five child page dialogs inside
 * a host control, showing one at a time. One Wizard value on RunSetupWizard's stack is shared by
 * all of these windows through a pointer kept in each window's user data. Button clicks go through
 * OnCommand: Next on the destination page runs Install, and Next or Cancel once files are in place
 * runs Finish. Failures from the installing steps and the finishing steps are gathered in one list
 * and reported at the end.
 */
#include "installer/setup/wizard.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "common/byte_source.h"
#include "installer/core/destination.h"
#include "installer/core/install_registry.h"
#include "installer/core/setup_file.h"
#include "installer/setup/install_steps.h"
#include "installer/setup/installer_ids.h"
#include "win/gdi_handles.h"
#include "win/install_folders.h"
#include "win/module_path.h"
#include "win/select_folder.h"
#include "win/system_code_page.h"

namespace px {
namespace {

namespace ids = installer_ids;

// Must equal the sizes of kPageLooks and ids::kPageDialogs.
constexpr int kPages = 5;
// Shared by ShowWizardPage, which invalidates only the band, and PaintHeaderBand, which draws it.
constexpr int kBandHeight = 62;
constexpr COLORREF kBandColour = RGB(0, 88, 238);
constexpr char kFallbackTitle[] = "Setup";

struct PageLook {
  const char* title;
  const char* back;  // nullptr: hidden
  const char* next;
  const char* cancel;
};
// The status page has no buttons, so nothing can be clicked while files are written; the last page
// offers no Cancel.
constexpr PageLook kPageLooks[kPages] = {
    {"Start Setup", nullptr, "Next >", "Cancel"},
    {"License Agreement", "< Back", "Yes", "No"},
    {"Choose Destination Location", "< Back", "Next >", "Cancel"},
    {"Setup Status", nullptr, nullptr, nullptr},
    {"Setup Complete", nullptr, "Finish!", nullptr},
};

// Lives for the whole modal dialog; every dialog window holds a pointer to it.
struct Wizard {
  HINSTANCE instance = nullptr;
  FileByteSource own;  // this program's file, open from start to end: the payload is read from it
  SetupPayload payload;
  uint64_t file_length = 0;
  InstallFolders folders;
  std::string destination;   // ends in "\"
  std::string browse_start;  // where the folder picker opens
  HWND pages[kPages] = {};
  int page = 0;              // 0-based
  // Set once files are in place; from then on Cancel or closing runs Finish instead of just
  // ending.
  bool installed = false;
  std::vector<std::string> failures;
};

HWND PageItem(const Wizard& w, int page, int id) { return GetDlgItem(w.pages[page], id); }

// Only a top-level entry (empty sub_folder) counts, and the name is compared without regard to
// case.
bool CarriesShellPage(const SetupPayload& payload) {
  for (const auto& archive : payload.archives)
    for (const ArchiveEntry& f : archive)
      if (f.sub_folder.empty() && lstrcmpiA(f.name.c_str(), kShellPageLibrary) == 0) return true;
  return false;
}

// A hidden button keeps its previous text, since null text is never set.
void SetButton(HWND dialog, int id, const char* text) {
  HWND button = GetDlgItem(dialog, id);
  if (text) SetWindowTextA(button, text);
  ShowWindow(button, text ? SW_SHOW : SW_HIDE);
}

// Only the header band is invalidated, so its title and bitmap repaint for the new page.
void ShowWizardPage(HWND dialog, Wizard& w, int page) {
  w.page = page;
  for (int i = 0; i < kPages; ++i) ShowWindow(w.pages[i], i == page ? SW_SHOW : SW_HIDE);
  const PageLook& look = kPageLooks[page];
  SetButton(dialog, ids::kBack, look.back);
  SetButton(dialog, ids::kNext, look.next);
  SetButton(dialog, ids::kCancel, look.cancel);
  if (look.next) SetFocus(GetDlgItem(dialog, ids::kNext));
  RECT band{0, 0, 0, kBandHeight};
  // GetClientRect overwrites all four fields, so the bottom is set back: a 500×360 client yields
  // the band 0,0,500,62.
  GetClientRect(dialog, &band);
  band.bottom = kBandHeight;
  InvalidateRect(dialog, &band, TRUE);
}

void PaintHeaderBand(HWND dialog, const Wizard& w) {
  PaintDC paint(dialog);
  HDC dc = paint.Get();
  RECT client;
  GetClientRect(dialog, &client);
  RECT edge{0, 0, client.right, kBandHeight};
  DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
  // The fill stays inside the etched edge drawn just above.
  RECT fill{1, 1, client.right - 2, kBandHeight - 2};
  UniqueBrush brush(CreateSolidBrush(kBandColour));
  FillRect(dc, &fill, brush.Get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  {
    // The title is drawn in the dialog's own font, so it matches the controls.
    SelectGuard font(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
    const char* title = kPageLooks[w.page].title;
    TextOutA(dc, 10, 10, title, lstrlenA(title));
  }
  // Only the last page, Setup Complete, shows the done picture.
  const int bitmap = w.page == kPages - 1 ? ids::kDoneBitmap : ids::kPageBitmap;
  UniqueBitmap picture(
      static_cast<HBITMAP>(LoadImageA(w.instance, MAKEINTRESOURCEA(bitmap), IMAGE_BITMAP, 0, 0, 0)));
  MemoryDC memory(dc);
  // When the bitmap or the memory DC cannot be made, the band is drawn without a picture.
  if (picture && memory.Get()) {
    SelectGuard select(memory.Get(), picture.Get());
    // A 55×55 picture 5 pixels from the right: a client 500 wide puts it at x 440 to 495.
    BitBlt(dc, client.right - 60, 3, 55, 55, memory.Get(), 0, 0, SRCCOPY);
  }
}

void ShowDestination(Wizard& w) { SetWindowTextA(PageItem(w, 2, ids::kDestination), w.destination.c_str()); }

// Only drive-letter paths qualify: "D:\Apps" checks "D:\", while a path such as "\\server\share"
// fails at its second character.
bool IsFixedDisk(const std::string& folder) {
  if (folder.size() < 2 || folder[1] != ':') return false;
  const std::string root = folder.substr(0, 2) + "\\";
  return GetDriveTypeA(root.c_str()) == DRIVE_FIXED;
}

void Browse(HWND dialog, Wizard& w) {
  std::string chosen;
  // A cancelled picker or a folder on a non-fixed drive leaves the destination as it was, without
  // a message.
  if (!SelectFolder(dialog, "Select Directory", w.browse_start, "", &chosen, true) || !IsFixedDisk(chosen)) return;
  w.browse_start = chosen;
  // The payload's default folder is placed below the chosen folder, which is remembered as the
  // next picker start.
  w.destination = DestinationBelow(chosen, w.payload.trailer.default_folder, SystemLeadBytes());
  ShowDestination(w);
}

INT_PTR CALLBACK PageDialogProc(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    // The Wizard pointer from CreatePages is stored here; messages before this find none and get
    // FALSE.
    SetWindowLongPtrA(page, GWLP_USERDATA, lparam);
    return TRUE;
  }
  auto* w = reinterpret_cast<Wizard*>(GetWindowLongPtrA(page, GWLP_USERDATA));
  if (w && message == WM_COMMAND && LOWORD(wparam) == ids::kBrowse) {
    // The main dialog, not this page, owns the picker.
    Browse(GetAncestor(page, GA_ROOT), *w);
    return TRUE;
  }
  return FALSE;
}

void CreatePages(HWND dialog, Wizard& w) {
  HWND host = GetDlgItem(dialog, ids::kPageHost);
  RECT area;
  GetClientRect(host, &area);
  for (int i = 0; i < kPages; ++i) {
    w.pages[i] = CreateDialogParamA(w.instance, MAKEINTRESOURCEA(ids::kPageDialogs[i]), host, PageDialogProc,
                                    reinterpret_cast<LPARAM>(&w));
    // Each page fills the host's client area.
    SetWindowPos(w.pages[i], nullptr, 0, 0, area.right, area.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  SetDlgItemTextA(w.pages[0], ids::kWelcomeText, w.payload.trailer.welcome.c_str());
  SetDlgItemTextA(w.pages[1], ids::kLicenceText, w.payload.trailer.licence.c_str());
  SetDlgItemTextA(w.pages[2], ids::kSpaceLine, RequiredSpaceText(w.file_length).c_str());
  w.browse_start = w.folders.program_files;
  // Starts below Program Files, which RunSetupWizard has already given a fallback value.
  w.destination = DestinationBelow(w.folders.program_files, w.payload.trailer.default_folder, SystemLeadBytes());
  ShowDestination(w);
  SendDlgItemMessageA(w.pages[3], ids::kProgress, PBM_SETBARCOLOR, 0, RGB(255, 0, 128));
  // Both finishing choices start checked.
  CheckDlgButton(w.pages[4], ids::kViewReadme, BST_CHECKED);
  CheckDlgButton(w.pages[4], ids::kDesktopShortcut, BST_CHECKED);
}

std::string FailureList(const std::vector<std::string>& failures) {
  std::string text;
  // One "- " line per failure; no failures give an empty string.
  for (const std::string& f : failures) text += "\r\n- " + f;
  return text;
}

// Keys and clicks that reached the wizard while it was busy were meant for the page the user
// saw then, not for the one that shows now: they are dropped unseen.
void DiscardQueuedInput() {
  MSG message;
  const std::pair<UINT, UINT> input[] = {
      {WM_KEYFIRST, WM_KEYLAST}, {WM_MOUSEFIRST, WM_MOUSELAST}, {WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK}};
  // Removed messages are never dispatched; each range is emptied before the next.
  for (const auto& range : input)
    while (PeekMessageA(&message, nullptr, range.first, range.second, PM_REMOVE)) {
    }
}

// Page 3's Next: unpack everything, then the Start-menu group. A folder or file that cannot
// be written stops here and goes back to the destination page.
void Install(HWND dialog, Wizard& w) {
  ShowWizardPage(dialog, w, 3);
  // Paints the status page now, before InstallFiles holds this thread.
  UpdateWindow(dialog);
  UpdateWindow(w.pages[3]);
  std::string error;
  const bool in_place =
      InstallFiles(&w.own, w.payload, w.destination, PageItem(w, 3, ids::kProgress), &w.failures, &error);
  DiscardQueuedInput();
  // After a failure the wizard returns to the destination page with installed still false, so
  // Cancel just ends it.
  if (!in_place) {
    MessageBoxA(dialog, (error + "\r\n\r\nChoose another folder or close Setup.").c_str(),
                w.payload.trailer.title.c_str(), MB_OK | MB_ICONERROR);
    ShowWizardPage(dialog, w, 2);
    return;
  }
  // Set before the Start-menu group, so a failure there still leaves Cancel running Finish.
  w.installed = true;
  CreateStartMenuGroup(w.payload.trailer, w.folders, w.destination, &w.failures);
  SetForegroundWindow(dialog);
  // The page's finished line changes only when something has already failed.
  if (!w.failures.empty()) SetDlgItemTextA(w.pages[4], ids::kFinishedLine, "Setup has finished, with errors.");
  ShowWizardPage(dialog, w, 4);
}

// Finish! (or closing the last page): the remaining steps, then the report of what failed.
void Finish(HWND dialog, Wizard& w) {
  FinishChoices choices;
  // The checkbox states are read when Finish runs, whether it comes from Finish! or from closing.
  choices.view_readme = IsDlgButtonChecked(w.pages[4], ids::kViewReadme) == BST_CHECKED;
  choices.desktop_shortcut = IsDlgButtonChecked(w.pages[4], ids::kDesktopShortcut) == BST_CHECKED;
  RunFinishSteps(w.payload.trailer, w.folders, w.destination, choices, CarriesShellPage(w.payload), dialog,
                 &w.failures);
  if (!w.failures.empty())
    MessageBoxA(dialog, ("Setup has finished, but these steps failed:" + FailureList(w.failures)).c_str(),
                w.payload.trailer.title.c_str(), MB_OK | MB_ICONWARNING);
  // Ends the modal loop in RunSetupWizard.
  EndDialog(dialog, 0);
}

void OnCommand(HWND dialog, Wizard& w, int id) {
  switch (id) {
    case ids::kBack:
      // Back does nothing on the first page or while installing.
      if (w.page >= 1 && w.page != 3) ShowWizardPage(dialog, w, w.page - 1);
      break;
    case ids::kNext:
      // Pages 0 and 1 just advance; on page 1 the button reads "Yes", accepting the licence.
      if (w.page <= 1) ShowWizardPage(dialog, w, w.page + 1);
      else if (w.page == 2) Install(dialog, w);
      else if (w.page == 4) Finish(dialog, w);
      break;
    case ids::kCancel:
    // IDCANCEL also arrives from Esc and from the close box, so those follow the same rules.
    case IDCANCEL:
      if (w.page == 3) break;  // nothing can be cancelled half-way through the files
      if (w.installed) Finish(dialog, w);
      else EndDialog(dialog, 0);
      break;
  }
}

INT_PTR CALLBACK MainDialogProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  // Null until WM_INITDIALOG stores the pointer; earlier messages fall through to default
  // handling.
  auto* w = reinterpret_cast<Wizard*>(GetWindowLongPtrA(dialog, GWLP_USERDATA));
  switch (message) {
    case WM_INITDIALOG: {
      w = reinterpret_cast<Wizard*>(lparam);
      SetWindowLongPtrA(dialog, GWLP_USERDATA, lparam);
      HMENU system = GetSystemMenu(dialog, FALSE);
      // Removing these entries keeps the dialog's size fixed.
      for (UINT item : {SC_SIZE, SC_RESTORE, SC_MAXIMIZE}) DeleteMenu(system, item, MF_BYCOMMAND);
      for (int size : {ICON_SMALL, ICON_BIG})
        SendMessageA(dialog, WM_SETICON, WPARAM(size), LPARAM(LoadIconA(w->instance, "MAINICON")));
      SetWindowTextA(dialog, w->payload.trailer.title.c_str());
      CreatePages(dialog, *w);
      ShowWizardPage(dialog, *w, 0);
      // FALSE keeps the focus that ShowWizardPage gave the Next button.
      return FALSE;
    }
    case WM_PAINT:
      if (!w) break;
      PaintHeaderBand(dialog, *w);
      return TRUE;
    case WM_COMMAND:
      if (!w) break;
      OnCommand(dialog, *w, LOWORD(wparam));
      return TRUE;
  }
  return FALSE;
}

// Reads and checks the whole payload before the wizard shows (the archives are inflated and
// let go; the install reads them again), so that a damaged setup file stops before anything
// is written.
bool ReadOwnPayload(Wizard& w, std::string* error) {
  if (!w.own.Open(OwnProgramPath())) {
    *error = "The setup file " + OwnProgramPath() + " cannot be opened.";
    return false;
  }
  // The length is taken before reading and later shown in the space line.
  w.file_length = w.own.Size();
  // Names in the payload are read in the system's name code page.
  return ReadSetupPayload(&w.own, SystemNameCodePage(), &w.payload, error);
}

}  // namespace

int RunSetupWizard(HINSTANCE instance) {
  Wizard w;
  w.instance = instance;
  w.folders = LocateInstallFolders();
  std::string error;
  if (!ReadOwnPayload(w, &error)) {
    MessageBoxA(nullptr, (error + "\r\nNothing has been installed.").c_str(), kFallbackTitle, MB_OK | MB_ICONERROR);
    return 1;
  }
  // Only a failed folder lookup leaves this empty, and the default destination needs a parent.
  if (w.folders.program_files.empty()) w.folders.program_files = "C:\\Program Files";
  DialogBoxParamA(instance, MAKEINTRESOURCEA(ids::kMainDialog), nullptr, MainDialogProc, reinterpret_cast<LPARAM>(&w));
  // The dialog's result is not used: any run that reached the wizard returns 0.
  return 0;
}

}  // namespace px
