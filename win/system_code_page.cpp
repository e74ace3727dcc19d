/*
 * Reads the system ANSI code page once and caches two views of it: its lead-byte table and,
 * together with it, the single bytes that convert to superscript one, two and three. Both tables
 * are function-local statics, so each is built on its first call and shared after.
 */
#include "win/system_code_page.h"

#include <windows.h>

namespace px {
namespace {

// The single bytes the system converts to the superscript digits 1-3.
SuperscriptDigitBytes ReadSuperscriptDigits(const LeadByteTable& lead) {
  SuperscriptDigitBytes found;
  // Only bytes 0x80 to 0xFF are tried.
  for (int b = 0x80; b <= 0xFF; ++b) {
    if (lead[b]) continue;  // a lead byte alone is no character
    const char byte = char(b);
    wchar_t wide = 0;
    // MB_ERR_INVALID_CHARS makes bytes that the code page leaves undefined fail, so they are
    // skipped rather than counted.
    if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, &byte, 1, &wide, 1) != 1) continue;
    if (wide == 0x00B9 || wide == 0x00B2 || wide == 0x00B3) found.bytes += byte;
  }
  return found;
}

}  // namespace

const LeadByteTable& SystemLeadBytes() {
  static const LeadByteTable table = [] {
    CPINFO info{};
    if (!GetCPInfo(CP_ACP, &info)) return SingleByteCodePage();
    size_t pairs = 0;
    while (pairs < MAX_LEADBYTES / 2 && info.LeadByte[2 * pairs] != 0) ++pairs;
    return LeadBytesFromRanges(info.LeadByte, pairs);
  }();
  return table;
}

const NameCodePage& SystemNameCodePage() {
  // Both members use the same cached lead-byte table, so they always describe one code page.
  static const NameCodePage code_page{SystemLeadBytes(), ReadSuperscriptDigits(SystemLeadBytes())};
  return code_page;
}

}  // namespace px
