// Shift-JIS (code page 932) for the installer's tests: its lead bytes (81-9F, E0-FC), and
// characters whose second byte is the code of a sign that names may not hold.
#pragma once

#include "common/text_limits.h"

#define SJIS_HYOU "\x95\x5C"  // the second byte is "\"
#define SJIS_SO "\x83\x5C"    // the second byte is "\"
#define SJIS_PO "\x83\x7C"    // the second byte is "|"

namespace px {

inline LeadByteTable ShiftJisLeadBytes() {
  const unsigned char ranges[] = {0x81, 0x9F, 0xE0, 0xFC};
  return LeadBytesFromRanges(ranges, 2);
}

}  // namespace px
