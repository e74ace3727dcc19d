// Code pages for the tests of names and paths: Shift-JIS (code page 932) with its lead bytes
// (81-9F, E0-FC) and characters whose second byte is the code of a sign that names may not
// hold, and the Western single-byte code page 1252.
#pragma once

#include "common/text_limits.h"
#include "common/windows_names.h"

#define SJIS_HYOU "\x95\x5C"  // the second byte is "\"
#define SJIS_SO "\x83\x5C"    // the second byte is "\"
#define SJIS_PO "\x83\x7C"    // the second byte is "|"

namespace px {

inline LeadByteTable ShiftJisLeadBytes() {
  const unsigned char ranges[] = {0x81, 0x9F, 0xE0, 0xFC};
  return LeadBytesFromRanges(ranges, 2);
}

// Names as Windows judges them in code page 932: it has no superscript digits.
inline NameCodePage ShiftJisNames() { return {ShiftJisLeadBytes(), {}}; }
// In code page 1252: single bytes, superscript digits at B9, B2, B3.
inline NameCodePage WesternNames() { return {SingleByteCodePage(), WesternSuperscriptDigits()}; }

}  // namespace px
