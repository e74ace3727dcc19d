// Positioning a C stream at a 64-bit offset (files of 2 GB and more, also in 32-bit builds).
#pragma once

#include <cstdint>
#include <cstdio>

namespace px {

inline bool SeekFile(std::FILE* f, uint64_t offset) {
#ifdef _WIN32
  return _fseeki64(f, int64_t(offset), SEEK_SET) == 0;
#else
  return fseeko(f, off_t(offset), SEEK_SET) == 0;
#endif
}

}  // namespace px
