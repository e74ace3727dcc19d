// Registering and unregistering the library: the keys of the shared table and the type
// library carried as resource TYPELIB 1.
#pragma once

#include <windows.h>

namespace px::shellpage {

HRESULT RegisterServer();
HRESULT UnregisterServer();

}  // namespace px::shellpage
