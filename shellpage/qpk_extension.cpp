/*
 * Implements a reference-counted shell object that keeps the first file handed to Initialize and,
 * for a path ending in .QPK, adds one property page. Construction and destruction report to the
 * module's live-object count, which blocks unloading while any extension exists. The page holds
 * its own reference on the object until the sheet releases it.
 */
#include "shellpage/qpk_extension.h"

#include <shellapi.h>

#include <vector>

#include "common/path_names.h"
#include "shellpage/guids.h"
#include "shellpage/property_page.h"
#include "shellpage/server_module.h"
#include "win/system_code_page.h"

namespace px::shellpage {

QpkExtension::QpkExtension() { ObjectCreated(); }
QpkExtension::~QpkExtension() { ObjectDestroyed(); }

STDMETHODIMP QpkExtension::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  // IUnknown is answered with the IQpk base, so every query for it gives the same pointer.
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, QpkInterfaceId())) {
    *object = static_cast<IQpk*>(this);
  } else if (IsEqualIID(iid, IID_IShellExtInit)) {
    *object = static_cast<IShellExtInit*>(this);
  } else if (IsEqualIID(iid, IID_IShellPropSheetExt)) {
    *object = static_cast<IShellPropSheetExt*>(this);
  } else {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}

STDMETHODIMP_(ULONG) QpkExtension::AddRef() { return ULONG(InterlockedIncrement(&references_)); }

STDMETHODIMP_(ULONG) QpkExtension::Release() {
  // The count starts at 1 from construction, and the destructor is private, so the object is freed
  // only here.
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return ULONG(left);
}

STDMETHODIMP QpkExtension::Initialize(LPCITEMIDLIST, IDataObject* data, HKEY) {
  path_.clear();
  if (!data) return S_OK;
  FORMATETC format = {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM medium{};
  if (FAILED(data->GetData(&format, &medium))) return S_OK;
  HDROP drop = static_cast<HDROP>(medium.hGlobal);
  // With index 0xFFFFFFFF the call returns the number of files; only the first file is kept.
  if (drop && DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0) > 0) {
    // A path too long for the buffer would come back cut and could name another file.
    const UINT length = DragQueryFileA(drop, 0, nullptr, 0);
    if (length > 0 && length < MAX_PATH) {
      std::vector<char> name(length + 1);
      // The copy must return exactly the measured length; otherwise the path stays empty and
      // AddPages refuses it.
      if (DragQueryFileA(drop, 0, name.data(), length + 1) == length) path_.assign(name.data(), length);
    }
  }
  ReleaseStgMedium(&medium);
  return S_OK;
}

STDMETHODIMP QpkExtension::AddPages(LPFNADDPROPSHEETPAGE add_page, LPARAM parameter) {
  if (!add_page || UpperExtension(path_, SystemLeadBytes()) != ".QPK") return E_FAIL;
  // The page holds a reference on this object until the sheet destroys it.
  HPROPSHEETPAGE page = CreatePackagePage(this);
  if (!page) return E_OUTOFMEMORY;
  if (!add_page(page, parameter)) {
    DestroyPropertySheetPage(page);
    return E_FAIL;
  }
  return S_OK;
}

STDMETHODIMP QpkExtension::ReplacePage(UINT, LPFNADDPROPSHEETPAGE, LPARAM) { return E_FAIL; }

}  // namespace px::shellpage
