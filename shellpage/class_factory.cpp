/*
 * Serves one process-wide class object. QueryInterface hands out the static factory, and AddRef
 * and Release only raise and lower the server lock count, since the object is never freed.
 * CreateInstance makes a new extension for each request and passes back the interface asked for.
 */
#include "shellpage/class_factory.h"

#include <new>

#include "shellpage/qpk_extension.h"
#include "shellpage/server_module.h"

namespace px::shellpage {

STDMETHODIMP QpkClassFactory::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

// The factory lives as long as the library; a reference on it keeps the library loaded.
STDMETHODIMP_(ULONG) QpkClassFactory::AddRef() {
  shellpage::LockServer(true);
  return 2;
}

STDMETHODIMP_(ULONG) QpkClassFactory::Release() {
  shellpage::LockServer(false);
  return 1;
}

STDMETHODIMP QpkClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (outer) return CLASS_E_NOAGGREGATION;
  auto* extension = new (std::nothrow) QpkExtension();
  if (!extension) return E_OUTOFMEMORY;
  const HRESULT hr = extension->QueryInterface(iid, object);
  // Drops the constructor's reference: on success the caller holds the only one, and on failure
  // the extension is deleted here.
  extension->Release();
  return hr;
}

STDMETHODIMP QpkClassFactory::LockServer(BOOL lock) {
  shellpage::LockServer(lock != FALSE);
  return S_OK;
}

QpkClassFactory& TheClassFactory() {
  static QpkClassFactory factory;
  return factory;
}

}  // namespace px::shellpage
