// shellpage_host LIBRARY FILE REPORT: does what the shell does for a file's property
// sheet with the property page library of this architecture: loads it, gets its class
// object, hands the object the file as a one-file CF_HDROP data object, lets it add its
// pages and shows them in a modal property sheet ("Package properties"). The report says
// what AddPages answered, how many pages came, and what DllCanUnloadNow answers once the
// sheet is closed and every reference is released.
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/shell_page_keys.h"

namespace {

// A data object that offers one file as CF_HDROP, as the shell's selection does.
class OneFileDataObject final : public IDataObject {
 public:
  explicit OneFileDataObject(std::string path) : path_(std::move(path)) {}

  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDataObject)) {
      *object = static_cast<IDataObject*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
  STDMETHODIMP_(ULONG) Release() override { return --references_; }  // lives on the stack

  STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override {
    if (format->cfFormat != CF_HDROP || !(format->tymed & TYMED_HGLOBAL)) return DV_E_FORMATETC;
    // DROPFILES, then the name and two zeros (the list's end).
    const size_t size = sizeof(DROPFILES) + path_.size() + 2;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (!memory) return E_OUTOFMEMORY;
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), path_.c_str(), path_.size());
    GlobalUnlock(memory);
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = memory;
    medium->pUnkForRelease = nullptr;
    return S_OK;
  }
  STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  STDMETHODIMP QueryGetData(FORMATETC* format) override {
    return format->cfFormat == CF_HDROP ? S_OK : DV_E_FORMATETC;
  }
  STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
    out->ptd = nullptr;
    return E_NOTIMPL;
  }
  STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
  STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
  STDMETHODIMP DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

 private:
  std::string path_;
  ULONG references_ = 1;
};

BOOL CALLBACK CollectPage(HPROPSHEETPAGE page, LPARAM pages) {
  reinterpret_cast<std::vector<HPROPSHEETPAGE>*>(pages)->push_back(page);
  return TRUE;
}

GUID GuidOf(const char* text) {
  wchar_t wide[64] = {};
  MultiByteToWideChar(CP_ACP, 0, text, -1, wide, 64);
  GUID guid{};
  CLSIDFromString(wide, &guid);
  return guid;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: shellpage_host LIBRARY FILE REPORT\n");
    return 2;
  }
  std::string report;
  auto note = [&report](const char* name, unsigned long value) {
    char line[80];
    std::snprintf(line, sizeof line, "%s: 0x%08lX\n", name, value);
    report += line;
  };
  OleInitialize(nullptr);
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);

  HMODULE library = LoadLibraryA(argv[1]);
  auto get_class_object = reinterpret_cast<HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**)>(
      reinterpret_cast<void*>(GetProcAddress(library, "DllGetClassObject")));
  auto can_unload_now =
      reinterpret_cast<HRESULT(STDAPICALLTYPE*)()>(reinterpret_cast<void*>(GetProcAddress(library, "DllCanUnloadNow")));
  if (!library || !get_class_object || !can_unload_now) {
    std::fprintf(stderr, "shellpage_host: cannot load %s\n", argv[1]);
    return 3;
  }

  IClassFactory* factory = nullptr;
  note("DllGetClassObject", ULONG(get_class_object(GuidOf(px::kQpkClassId), IID_IClassFactory,
                                                    reinterpret_cast<void**>(&factory))));
  std::vector<HPROPSHEETPAGE> pages;
  if (factory) {
    IShellExtInit* init = nullptr;
    note("CreateInstance", ULONG(factory->CreateInstance(nullptr, IID_IShellExtInit, reinterpret_cast<void**>(&init))));
    factory->Release();
    if (init) {
      IUnknown* own = nullptr;
      note("IQpk", ULONG(init->QueryInterface(GuidOf(px::kQpkInterfaceId), reinterpret_cast<void**>(&own))));
      if (own) own->Release();
      OneFileDataObject data(argv[2]);
      note("Initialize", ULONG(init->Initialize(nullptr, &data, nullptr)));
      IShellPropSheetExt* sheet_ext = nullptr;
      init->QueryInterface(IID_IShellPropSheetExt, reinterpret_cast<void**>(&sheet_ext));
      init->Release();
      if (sheet_ext) {
        note("AddPages", ULONG(sheet_ext->AddPages(CollectPage, reinterpret_cast<LPARAM>(&pages))));
        sheet_ext->Release();
      }
    }
  }
  note("pages", ULONG(pages.size()));
  note("before", ULONG(can_unload_now()));
  if (!pages.empty()) {
    PROPSHEETHEADERA header{};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_NOAPPLYNOW;
    header.pszCaption = "Package properties";
    header.nPages = UINT(pages.size());
    header.phpage = pages.data();
    note("PropertySheet", ULONG(PropertySheetA(&header)));
  }
  note("DllCanUnloadNow", ULONG(can_unload_now()));

  FILE* out = std::fopen(argv[3], "wb");
  if (out) {
    std::fputs(report.c_str(), out);
    std::fclose(out);
  }
  std::fputs(report.c_str(), stdout);
  OleUninitialize();
  return 0;
}
