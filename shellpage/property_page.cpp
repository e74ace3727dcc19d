#include "shellpage/property_page.h"

#include <shellapi.h>

#include <memory>
#include <string>

#include "common/package_records.h"
#include "shellpage/header_file.h"
#include "shellpage/qpk_extension.h"
#include "shellpage/res/page_ids.h"
#include "shellpage/server_module.h"
#include "win/system_code_page.h"

namespace px::shellpage {
namespace {

constexpr char kPageTitle[] = "Picture package";

// What one page keeps: its own file, and the texts as the page showed them once the
// header was read, so that only the texts the user changed are written back.
struct PageState {
  std::string path;
  bool header_read = false;
  bool protected_package = false;
  HeaderTexts shown;
};

std::string ItemText(HWND dialog, int id) {
  HWND item = GetDlgItem(dialog, id);
  std::string text(size_t(GetWindowTextLengthA(item)) + 1, '\0');
  text.resize(size_t(GetWindowTextA(item, &text[0], int(text.size()))));
  return text;
}

HeaderTexts ShownTexts(HWND dialog) {
  return HeaderTexts{ItemText(dialog, IDC_CAPTION), ItemText(dialog, IDC_AUTHOR), ItemText(dialog, IDC_ABOUT)};
}

// Until the header has been read the texts cannot be edited and Update writes nothing: the
// empty fields stand for texts the page never saw.
void AllowEditing(HWND dialog, bool allow) {
  for (int id : {IDC_CAPTION, IDC_AUTHOR, IDC_ABOUT}) SendDlgItemMessageA(dialog, id, EM_SETREADONLY, !allow, 0);
  EnableWindow(GetDlgItem(dialog, IDC_UPDATE), allow);
}

void ShowHeader(HWND dialog, PageState* page) {
  AllowEditing(dialog, false);
  HeaderBytes header{};
  // A file that cannot be read in full (held open by another program, or too short) shows
  // nothing and is never written from this page.
  if (!ReadHeaderBytes(page->path, &header)) return;
  const PackageOptions options = PackageOptions::Parse(header.data());
  page->protected_package = options.password_on;
  SetDlgItemTextA(dialog, IDC_CAPTION, options.caption.c_str());
  SetDlgItemTextA(dialog, IDC_AUTHOR, options.author.c_str());
  SetDlgItemTextA(dialog, IDC_ABOUT, options.about.c_str());
  // The background entry is not a picture shown; the count is read as unsigned.
  SetDlgItemTextA(dialog, IDC_PICTURE_COUNT, std::to_string(uint32_t(options.count) - 1u).c_str());
  SetDlgItemTextA(dialog, IDC_PASSWORD, options.password_on ? "Yes" : "No");
  // What the boxes hold may differ from the header's bytes (a zero inside a caption ends
  // it); the comparison at Update is with what they showed.
  page->shown = ShownTexts(dialog);
  page->header_read = true;
  // A protected package is never changed.
  AllowEditing(dialog, !options.password_on);
}

const char* UpdateFailure(UpdateResult result) {
  switch (result) {
    case UpdateResult::kWritten: return nullptr;
    case UpdateResult::kCannotOpen: return "The file cannot be opened for writing. Nothing was changed.";
    case UpdateResult::kTooShort:
    case UpdateResult::kNotPackage: return "The file is not a picture package. Nothing was changed.";
    case UpdateResult::kPasswordProtected: return "The package is protected by a password. Nothing was changed.";
    case UpdateResult::kWriteFailed: return "The package could not be written.";
  }
  return nullptr;
}

void UpdateFile(HWND dialog, PageState* page) {
  if (!page->header_read || page->protected_package) return;
  const HeaderTexts now = ShownTexts(dialog);
  HeaderTextEdits edits;
  if (now.caption != page->shown.caption) edits.caption = now.caption;
  if (now.author != page->shown.author) edits.author = now.author;
  if (now.about != page->shown.about) edits.about = now.about;
  if (!edits.caption && !edits.author && !edits.about) return;
  const UpdateResult result = WriteHeaderTextsToFile(page->path, edits, SystemLeadBytes());
  if (result == UpdateResult::kWritten) page->shown = now;
  else MessageBoxA(dialog, UpdateFailure(result), kPageTitle, MB_OK | MB_ICONERROR);
}

PageState* StateOf(HWND dialog) { return reinterpret_cast<PageState*>(GetWindowLongPtrA(dialog, DWLP_USER)); }

INT_PTR CALLBACK PageProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG: {
      const auto* sheet_page = reinterpret_cast<const PROPSHEETPAGEA*>(lparam);
      auto* extension = reinterpret_cast<QpkExtension*>(sheet_page->lParam);
      auto page = std::make_unique<PageState>();
      page->path = extension->Path();
      ShowHeader(dialog, page.get());
      SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(page.release()));
      return TRUE;
    }
    case WM_COMMAND: {
      PageState* page = StateOf(dialog);
      if (!page || HIWORD(wparam) != BN_CLICKED) return FALSE;
      if (LOWORD(wparam) == IDC_OPEN) {
        ShellExecuteA(dialog, "open", page->path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        return TRUE;
      }
      if (LOWORD(wparam) == IDC_UPDATE) {
        UpdateFile(dialog, page);
        return TRUE;
      }
      return FALSE;
    }
    case WM_NOTIFY:
      // Apply, OK and Cancel of the sheet pass.
      SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
      return TRUE;
    case WM_DESTROY:
      delete StateOf(dialog);
      SetWindowLongPtrA(dialog, DWLP_USER, 0);
      return FALSE;
  }
  return FALSE;
}

// The sheet calls this when it destroys the page: the page's reference on the extension
// goes with it, so that the library can be unloaded once the sheet is closed.
UINT CALLBACK PageCallback(HWND, UINT message, PROPSHEETPAGEA* page) {
  if (message == PSPCB_RELEASE) reinterpret_cast<QpkExtension*>(page->lParam)->Release();
  return 1;
}

}  // namespace

HPROPSHEETPAGE CreatePackagePage(QpkExtension* extension) {
  PROPSHEETPAGEA page{};
  page.dwSize = sizeof page;
  page.dwFlags = PSP_USETITLE | PSP_USEREFPARENT | PSP_USECALLBACK;
  page.hInstance = Module();
  page.pszTemplate = MAKEINTRESOURCEA(IDD_PACKAGE_PAGE);
  page.pszTitle = kPageTitle;
  page.pfnDlgProc = PageProc;
  page.lParam = reinterpret_cast<LPARAM>(extension);
  page.pfnCallback = PageCallback;
  page.pcRefParent = PageReferences();
  extension->AddRef();
  HPROPSHEETPAGE handle = CreatePropertySheetPageA(&page);
  if (!handle) extension->Release();
  return handle;
}

}  // namespace px::shellpage
