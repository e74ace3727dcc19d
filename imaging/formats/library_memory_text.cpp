/*
 * Reports whether any entry of a fixed phrase list occurs anywhere in a text, folding only the
 * text's ASCII letters to lower case.
 */
#include "imaging/formats/library_memory_text.h"

#include <cstring>

namespace px {
namespace {

// Lower case; the texts are matched without regard to case.
const char* const kOutOfMemoryPhrases[] = {
    "out of memory",   "insufficient memory", "not enough memory",  "no space for",       "no space to",
    "cannot allocate", "can not allocate",    "can't allocate",     "failed to allocate", "unable to allocate",
};

// ASCII-only folding: it needs no locale and allocates nothing.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Tries each start position in turn; a phrase must be lower case, since only the text is folded,
// so "Cannot Allocate" matches "cannot allocate".
bool ContainsIgnoringCase(const char* text, const char* phrase) {
  const size_t n = std::strlen(phrase);
  for (const char* at = text; *at; ++at) {
    size_t k = 0;
    while (k < n && at[k] && Lower(at[k]) == phrase[k]) ++k;
    if (k == n) return true;
  }
  return false;
}

}  // namespace

// A null text says nothing about memory.
bool SaysOutOfMemory(const char* text) {
  if (!text) return false;
  for (const char* phrase : kOutOfMemoryPhrases)
    if (ContainsIgnoringCase(text, phrase)) return true;
  return false;
}

}  // namespace px
