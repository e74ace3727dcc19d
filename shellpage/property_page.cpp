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

// What one page keeps: its own file, and whether its header could be read.
struct PageState {
  std::string path;
  bool protected_package = false;
};

std::string ItemText(HWND dialog, int id) {
  HWND item = GetDlgItem(dialog, id);
  std::string text(size_t(GetWindowTextLengthA(item)) + 1, '\0');
  text.resize(size_t(GetWindowTextA(item, &text[0], int(text.size()))));
  return text;
}

void ShowHeader(HWND dialog, PageState* page) {
  HeaderBytes header{};
  // A file that cannot be read in full shows nothing; its Update is refused on reading.
  if (!ReadHeaderBytes(page->path, &header)) return;
  const PackageOptions options = PackageOptions::Parse(header.data());
  page->protected_package = options.password_on;
  SetDlgItemTextA(dialog, IDC_CAPTION, options.caption.c_str());
  SetDlgItemTextA(dialog, IDC_AUTHOR, options.author.c_str());
  SetDlgItemTextA(dialog, IDC_ABOUT, options.about.c_str());
  // The background entry is not a picture shown; the count is read as unsigned.
  SetDlgItemTextA(dialog, IDC_PICTURE_COUNT, std::to_string(uint32_t(options.count) - 1u).c_str());
  SetDlgItemTextA(dialog, IDC_PASSWORD, options.password_on ? "Yes" : "No");
  // A protected package is never changed.
  EnableWindow(GetDlgItem(dialog, IDC_UPDATE), !options.password_on);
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

void UpdateFile(HWND dialog, const PageState& page) {
  if (page.protected_package) return;
  const HeaderTexts texts{ItemText(dialog, IDC_CAPTION), ItemText(dialog, IDC_AUTHOR), ItemText(dialog, IDC_ABOUT)};
  if (const char* failure = UpdateFailure(WriteHeaderTextsToFile(page.path, texts, SystemLeadBytes())))
    MessageBoxA(dialog, failure, kPageTitle, MB_OK | MB_ICONERROR);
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
        UpdateFile(dialog, *page);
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
