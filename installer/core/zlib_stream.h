// The payload's compressed streams: a uint32 inflated size, then one zlib stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace px {

// Largest inflated archive a setup file may declare: enough for any archive of the system,
// small enough that a damaged size cannot exhaust a 32-bit program's memory.
constexpr uint32_t kMaxInflatedArchive = 256u << 20;

// Size field and zlib stream (default compression, header 78 9C) of `data`.
std::vector<uint8_t> DeflatePayloadStream(const std::vector<uint8_t>& data);

// Inflates a size field and zlib stream of exactly `n` bytes. The stream must inflate to
// exactly the declared size and end exactly at the end of the n bytes; anything else
// (a short, long, truncated or corrupt stream, a declared size over the limit) fails
// with *error saying what is wrong.
bool InflatePayloadStream(const uint8_t* stream, size_t n, std::vector<uint8_t>* out, std::string* error);

}  // namespace px
