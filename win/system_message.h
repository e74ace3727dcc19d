// The system's own sentence for an error code, for messages that say why something failed.
#pragma once

#include <windows.h>

#include <string>

namespace px {

// A sentence without its line end; "Error N." when the system has no text for the code.
std::string SystemMessage(DWORD code);

}  // namespace px
