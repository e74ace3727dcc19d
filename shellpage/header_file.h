// Reading and rewriting the header of a package file on disk. The file is open only
// inside each call and shared with nobody meanwhile.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/header_texts.h"

namespace px::shellpage {

using HeaderBytes = std::array<uint8_t, kHeaderSize>;

// The first kHeaderSize bytes of the file; false when it cannot be read or is shorter.
bool ReadHeaderBytes(const std::string& path, HeaderBytes* header);

enum class UpdateResult { kWritten, kCannotOpen, kTooShort, kNotPackage, kPasswordProtected, kWriteFailed };

// Re-reads the header under the write handle and writes back only the text ranges whose
// bytes the given texts change, so that nothing else in the file changes, nothing stale is
// written back and a text not given keeps every byte.
UpdateResult WriteHeaderTextsToFile(const std::string& path, const HeaderTextEdits& texts, const LeadByteTable& lead);

}  // namespace px::shellpage
