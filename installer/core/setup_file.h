// A setup file: the installer program, the payload table (archive count x {offset from the
// table's end, size}), one compressed stream per archive, and the SetupTrailer as the last
// 6484 bytes. The build writes it (WriteSetupFile); the installer reads it back through
// ReadSetupPayload, which checks every size and offset against the file before any byte
// of it is trusted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/byte_sink.h"
#include "common/byte_source.h"
#include "installer/core/payload_archive.h"
#include "installer/core/setup_trailer.h"

namespace px {

// More archives than any setup file needs; a larger count marks a damaged trailer.
constexpr uint32_t kMaxSetupArchives = 64;

// Writes program, table, streams and trailer (whose count, table offset and payload length
// are filled in here). Names are written as given: the reader is what checks them.
bool WriteSetupFile(const std::vector<uint8_t>& program, SetupTrailer trailer,
                    const std::vector<std::vector<PayloadFile>>& archives, ByteSink* out, std::string* error);

struct SetupPayload {
  SetupTrailer trailer;
  std::vector<std::vector<PayloadFile>> archives;
};

// Reads and checks the trailer and the table of a setup file (the whole file in `source`).
bool ReadSetupTrailer(ByteSource* source, SetupTrailer* trailer, std::string* error);
// Reads, inflates and checks every archive. Fails with *error (a sentence for the user)
// at the first damage found; nothing is returned from a damaged file.
bool ReadSetupPayload(ByteSource* source, SetupPayload* payload, std::string* error);

}  // namespace px
