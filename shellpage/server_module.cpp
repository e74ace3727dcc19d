/*
 * Holds the module handle and three unload counters. Objects and locks change through interlocked
 * calls, while the page counter is handed to the property sheet, which raises and lowers it
 * itself.
 */
#include "shellpage/server_module.h"

namespace px::shellpage {
namespace {
HINSTANCE g_module = nullptr;
LONG g_objects = 0;
LONG g_locks = 0;
UINT g_pages = 0;  // raised and lowered by the property sheet itself
}  // namespace

HINSTANCE Module() { return g_module; }

void SetModule(HINSTANCE module) {
  g_module = module;
  g_pages = 0;
}

void ObjectCreated() { InterlockedIncrement(&g_objects); }
void ObjectDestroyed() { InterlockedDecrement(&g_objects); }
void LockServer(bool lock) { lock ? InterlockedIncrement(&g_locks) : InterlockedDecrement(&g_locks); }
UINT* PageReferences() { return &g_pages; }

bool CanUnload() { return g_objects == 0 && g_locks == 0 && g_pages == 0; }

}  // namespace px::shellpage
