// The entry points of the in-process server.
#include <windows.h>

#include "shellpage/class_factory.h"
#include "shellpage/guids.h"
#include "shellpage/registration.h"
#include "shellpage/server_module.h"

using namespace px::shellpage;

extern "C" {

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    // The handle is kept at load for resources and registration paths, and SetModule also zeroes
    // the page counter.
    SetModule(module);
    DisableThreadLibraryCalls(module);
  }
  return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  // Only the Qpk class is served, and the shared factory answers for IUnknown and IClassFactory
  // alone.
  if (!IsEqualCLSID(clsid, QpkClassId())) return CLASS_E_CLASSNOTAVAILABLE;
  return TheClassFactory().QueryInterface(iid, object);
}

STDAPI DllCanUnloadNow() { return CanUnload() ? S_OK : S_FALSE; }

STDAPI DllRegisterServer() { return RegisterServer(); }

STDAPI DllUnregisterServer() { return UnregisterServer(); }

}  // extern "C"
