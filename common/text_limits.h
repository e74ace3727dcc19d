// Cutting 8-bit text to the byte size of a stored field. Text in the system code page may
// hold double-byte characters; a cut never leaves half of one behind.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace px {

// Which byte values start a double-byte character in a code page (all false for
// single-byte code pages). The Win32 layer fills it from the system's code page.
using LeadByteTable = std::array<bool, 256>;

LeadByteTable SingleByteCodePage();
// A table from lead-byte ranges given as (first, last) pairs, as the system reports them.
LeadByteTable LeadBytesFromRanges(const unsigned char* ranges, size_t pair_count);

// The longest prefix of `text` of at most `max_bytes` bytes that ends on a character
// boundary. A lead byte at the very end of the text (a broken character) is dropped too.
std::string CutToByteLimit(const std::string& text, size_t max_bytes, const LeadByteTable& lead);

// An ASCII letter in upper case; every other byte as it is.
char UpperSingleByte(char c);

// Whether two texts are equal character by character: single-byte characters once passed
// through `fold`, a double-byte character only to itself (its trail byte may have a letter's
// or a separator's code).
bool SameCharactersFolded(const std::string& a, const std::string& b, const LeadByteTable& lead,
                          char (*fold)(char));

// Whether two texts are equal with single-byte letters in either case.
bool SameTextIgnoringCase(const std::string& a, const std::string& b, const LeadByteTable& lead);

// Number of characters: a double-byte character counts once, every other byte once
// (so a CR LF line break counts as two).
size_t CountCharacters(const std::string& text, const LeadByteTable& lead);

}  // namespace px
