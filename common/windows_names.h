// Names that Windows does not treat as ordinary file names. A name whose stem is a device
// ("NUL", "com1.txt", "Aux .jpg") opens the device in every folder, and a name ending in a dot
// or a blank is stored without them ("Viewer.exe." writes "Viewer.exe"); nothing that comes
// from a file or a user may become such a name.
#pragma once

#include <string>

namespace px {

// Whether the name (one path component, any case, with or without an extension) names a
// device: CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, CONIN$, CONOUT$, and COM and LPT with the
// superscript digits 1-3 of code page 1252 (bytes B9, B2, B3).
bool IsReservedDeviceName(const std::string& name);

// Whether the name ends in a dot or a blank, which Windows strips when it stores the name.
bool EndsInDotOrBlank(const std::string& name);

// Neither of the above: the name is stored and opened as it is written.
inline bool IsOrdinaryWindowsName(const std::string& name) {
  return !IsReservedDeviceName(name) && !EndsInDotOrBlank(name);
}

}  // namespace px
