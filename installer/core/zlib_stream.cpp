/*
 * Writes and reads the payload's compressed streams. PayloadInflater is opened on a byte range of
 * a ByteSource and pulls compressed bytes in pieces of up to 64 KiB, taking a new piece only when
 * zlib has used up the last one. It hands out inflated bytes through Read and Skip, and Finish
 * then proves the stream ended at exactly the declared size and at the end of its range. Calls go
 * Open, then Read or Skip, then Finish.
 */
#include "installer/core/zlib_stream.h"

#include <algorithm>

#include "common/byte_order.h"

namespace px {
namespace {

// The input buffer's size, so memory for compressed bytes stays at one piece however long the
// stream is.
constexpr size_t kInputPiece = 64 * 1024;

bool Fail(std::string* error, const std::string& what) {
  *error = what;
  return false;
}

}  // namespace

// The vector is sized for compressBound's worst case, then cut to the length compress2 writes back
// into bound. The size field holds data.size() cast to 32 bits.
std::vector<uint8_t> DeflatePayloadStream(const std::vector<uint8_t>& data) {
  uLongf bound = compressBound(uLong(data.size()));
  std::vector<uint8_t> out(4 + bound);
  PutU32(out.data(), uint32_t(data.size()));
  compress2(out.data() + 4, &bound, data.data(), uLong(data.size()), Z_DEFAULT_COMPRESSION);
  out.resize(4 + bound);
  return out;
}

bool ReadDeclaredSize(ByteSource* source, uint64_t start, uint64_t size, uint32_t* declared, std::string* error) {
  uint8_t field[4];
  // Checked first, so a range shorter than 4 bytes is never read past its end.
  if (size < 4) return Fail(error, "a compressed stream is shorter than its size field");
  if (!source->ReadAt(start, field, 4)) return Fail(error, "a compressed stream cannot be read");
  *declared = GetU32(field);
  // A declared size above kMaxInflatedArchive (256 MiB) is refused before any byte is inflated.
  if (*declared > kMaxInflatedArchive)
    return Fail(error, "an archive declares a size of " + std::to_string(*declared) +
                           " bytes, more than an archive may hold");
  return true;
}

// started_ is set only after inflateInit succeeded, so inflateEnd never runs on a stream that was
// not set up.
PayloadInflater::~PayloadInflater() {
  if (started_) inflateEnd(&z_);
}

// next_ skips the 4-byte size field and end_ marks the end of the range. For start 1000 and size
// 50, zlib is fed bytes 1004 to 1049.
bool PayloadInflater::Open(ByteSource* source, uint64_t start, uint64_t size, std::string* error) {
  if (!ReadDeclaredSize(source, start, size, &declared_, error)) return false;
  source_ = source;
  next_ = start + 4;
  end_ = start + size;
  input_.resize(kInputPiece);
  const int rc = inflateInit(&z_);
  if (rc != Z_OK)
    return Fail(error, rc == Z_MEM_ERROR ? "there is not enough memory to unpack an archive"
                                         : "the decompressor could not start");
  started_ = true;
  return true;
}

// Inflates up to n bytes into out, feeding compressed bytes as zlib asks for them.
bool PayloadInflater::Inflate(uint8_t* out, size_t n, size_t* produced, std::string* error) {
  z_.next_out = out;
  z_.avail_out = uInt(n);
  while (z_.avail_out > 0 && !ended_) {
    // A refill happens only once zlib has taken every byte it was given, because input_ is reused
    // and new bytes would overwrite unread ones.
    if (z_.avail_in == 0 && next_ < end_) {
      const size_t piece = size_t(std::min<uint64_t>(kInputPiece, end_ - next_));
      if (!source_->ReadAt(next_, input_.data(), piece)) return Fail(error, "a compressed stream cannot be read");
      next_ += piece;
      z_.next_in = input_.data();
      z_.avail_in = uInt(piece);
    }
    // The counts from before the call show when a pass neither consumed nor produced anything.
    // With the range used up, that means the stream was cut short, and the loop fails instead of
    // spinning.
    const uInt before_in = z_.avail_in, before_out = z_.avail_out;
    const int rc = inflate(&z_, Z_NO_FLUSH);
    if (rc == Z_STREAM_END) ended_ = true;
    else if (rc == Z_DATA_ERROR || rc == Z_NEED_DICT) return Fail(error, "a compressed stream is corrupt");
    else if (rc == Z_MEM_ERROR) return Fail(error, "there is not enough memory to unpack an archive");
    else if (z_.avail_in == before_in && z_.avail_out == before_out && next_ >= end_)
      return Fail(error, "a compressed stream is cut short");
  }
  *produced = n - z_.avail_out;
  return true;
}

bool PayloadInflater::Read(uint8_t* out, size_t n, std::string* error) {
  while (n > 0) {
    // Requests are at most 1 GiB each, so every count fits avail_out's uInt.
    const size_t piece = std::min<size_t>(n, 1u << 30);
    size_t got = 0;
    if (!Inflate(out, piece, &got, error)) return false;
    produced_ += got;
    // Short output means the stream ended early. For example, with 1000 declared and a stream that
    // gives 700, Read(1000) gets 700 and fails saying 700 instead of 1000.
    if (got < piece)
      return Fail(error, "an archive unpacks to " + std::to_string(produced_) + " bytes instead of its declared " +
                             std::to_string(declared_));
    out += piece;
    n -= piece;
  }
  return true;
}

bool PayloadInflater::Skip(uint64_t n, std::string* error) {
  // Skipped bytes are inflated into a 16 KiB stack buffer through Read, so they are still checked
  // against the declared size.
  uint8_t scratch[16 * 1024];
  while (n > 0) {
    const size_t piece = size_t(std::min<uint64_t>(n, sizeof scratch));
    if (!Read(scratch, piece, error)) return false;
    n -= piece;
  }
  return true;
}

bool PayloadInflater::Finish(std::string* error) {
  // One byte of room more than declared, so that a stream longer than declared shows itself.
  uint8_t spare = 0;
  size_t got = 0;
  if (!Inflate(&spare, 1, &got, error)) return false;
  if (got != 0)
    return Fail(error, "an archive unpacks to more than its declared " + std::to_string(declared_) + " bytes");
  // Input already handed to zlib and compressed bytes not yet read both count as bytes after the
  // end.
  if (z_.avail_in != 0 || next_ < end_) return Fail(error, "a compressed stream has bytes after its end");
  return true;
}

}  // namespace px
