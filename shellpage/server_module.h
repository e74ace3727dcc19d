// What the library keeps for its whole stay in a process: its module handle, and the
// counts that say whether it may be unloaded (live objects, server locks, live pages).
#pragma once

#include <windows.h>

namespace px::shellpage {

HINSTANCE Module();
void SetModule(HINSTANCE module);

void ObjectCreated();
void ObjectDestroyed();
void LockServer(bool lock);
// The reference counter the property sheet raises for each of our pages while it exists.
UINT* PageReferences();
bool CanUnload();

}  // namespace px::shellpage
