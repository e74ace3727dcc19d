// The GUIDs of the library, made from the registry texts in common/shell_page_keys.h.
#pragma once

#include <windows.h>

namespace px::shellpage {

const GUID& QpkClassId();
const GUID& QpkInterfaceId();
const GUID& QpkTypeLibId();

}  // namespace px::shellpage
