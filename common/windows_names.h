// Names that Windows does not treat as ordinary file names. A name whose stem is a device
// ("NUL", "com1.txt", "Aux .jpg") opens the device in every folder, and a name ending in a dot
// or a blank is stored without them ("Viewer.exe." writes "Viewer.exe"); nothing that comes
// from a file or a user may become such a name.
#pragma once

#include <string>

#include "common/text_limits.h"

namespace px {

// The single bytes that a code page maps to the superscript digits ¹ ² ³. Windows judges a
// name after converting it from the system's code page and reserves COM and LPT followed by
// one of those digits as it does COM1: code page 1252 has them at B9, B2, B3, while 932 and
// 1251 have none (there B2 is a half-width katakana and B3 a Cyrillic letter). The Win32
// layer reads them off the system's code page.
struct SuperscriptDigitBytes {
  std::string bytes;
};

// Code page 1252's: B9, B2, B3.
SuperscriptDigitBytes WesternSuperscriptDigits();

// A code page as Windows judges the names written in it: whole characters by its lead bytes,
// device names by its superscript digits.
struct NameCodePage {
  LeadByteTable lead;
  SuperscriptDigitBytes superscripts;
};

// Whether the name (one path component, any case, with or without an extension) names a
// device: CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, CONIN$, CONOUT$, and COM and LPT with a
// superscript digit of the code page.
bool IsReservedDeviceName(const std::string& name, const SuperscriptDigitBytes& superscripts);

// Whether the name ends in a dot or a blank, which Windows strips when it stores the name.
bool EndsInDotOrBlank(const std::string& name);

// Neither of the above: the name is stored and opened as it is written.
inline bool IsOrdinaryWindowsName(const std::string& name, const SuperscriptDigitBytes& superscripts) {
  return !IsReservedDeviceName(name, superscripts) && !EndsInDotOrBlank(name);
}

}  // namespace px
