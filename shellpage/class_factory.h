// The class object of Qpk: one for the process, held by the server lock count while
// callers keep it.
#pragma once

#include <windows.h>

namespace px::shellpage {

class QpkClassFactory final : public IClassFactory {
 public:
  STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
  STDMETHODIMP_(ULONG) AddRef() override;
  STDMETHODIMP_(ULONG) Release() override;
  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
  STDMETHODIMP LockServer(BOOL lock) override;
};

QpkClassFactory& TheClassFactory();

}  // namespace px::shellpage
