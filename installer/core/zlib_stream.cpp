#include "installer/core/zlib_stream.h"

#include <zlib.h>

#include <new>

#include "common/byte_order.h"

namespace px {

std::vector<uint8_t> DeflatePayloadStream(const std::vector<uint8_t>& data) {
  uLongf bound = compressBound(uLong(data.size()));
  std::vector<uint8_t> out(4 + bound);
  PutU32(out.data(), uint32_t(data.size()));
  compress2(out.data() + 4, &bound, data.data(), uLong(data.size()), Z_DEFAULT_COMPRESSION);
  out.resize(4 + bound);
  return out;
}

bool InflatePayloadStream(const uint8_t* stream, size_t n, std::vector<uint8_t>* out, std::string* error) {
  if (n < 4) {
    *error = "a compressed stream is shorter than its size field";
    return false;
  }
  const uint32_t declared = GetU32(stream);
  if (declared > kMaxInflatedArchive) {
    *error = "an archive declares a size of " + std::to_string(declared) + " bytes, more than an archive may hold";
    return false;
  }
  try {
    out->assign(declared, 0);
  } catch (const std::bad_alloc&) {
    *error = "there is not enough memory to unpack an archive of " + std::to_string(declared) + " bytes";
    return false;
  }
  z_stream z{};
  if (inflateInit(&z) != Z_OK) {
    *error = "the decompressor could not start";
    return false;
  }
  z.next_in = const_cast<Bytef*>(stream + 4);
  z.avail_in = uInt(n - 4);
  // One byte of room more than declared, so that a stream longer than declared shows itself.
  uint8_t spare = 0;
  z.next_out = declared ? out->data() : &spare;
  z.avail_out = declared;
  int rc = inflate(&z, Z_FINISH);
  const uLong produced = z.total_out;
  if (rc == Z_BUF_ERROR && z.avail_out == 0 && produced == declared) {
    z.next_out = &spare;
    z.avail_out = 1;
    rc = inflate(&z, Z_FINISH);
  }
  const bool ended = rc == Z_STREAM_END;
  const uLong total = z.total_out;
  const uInt left_in = z.avail_in;
  inflateEnd(&z);
  if (ended && total == declared && left_in == 0) return true;
  if (total > declared)
    *error = "an archive unpacks to more than its declared " + std::to_string(declared) + " bytes";
  else if (ended && total < declared)
    *error = "an archive unpacks to " + std::to_string(total) + " bytes instead of its declared " +
             std::to_string(declared);
  else if (ended)
    *error = "a compressed stream has bytes after its end";
  else if (rc == Z_DATA_ERROR || rc == Z_NEED_DICT)
    *error = "a compressed stream is corrupt";
  else
    *error = "a compressed stream is cut short";
  out->clear();
  return false;
}

}  // namespace px
