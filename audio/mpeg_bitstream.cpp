#include "audio/mpeg_bitstream.h"

#include <cstring>

#include "audio/frame_header.h"

namespace px {
namespace {

uint32_t BigEndian32(const uint8_t* b) {
  return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
}

// Everything of the header word that later headers of the stream must repeat: sync,
// version and sampling rate index.
constexpr uint32_t kSyncPatternMask = 0xFFF80C00u;

}  // namespace

MpegBitstream::MpegBitstream(std::unique_ptr<ByteSource> source) : source_(std::move(source)) {
  RewindBitstream();
}

uint64_t MpegBitstream::SkipId3v2Tags(uint64_t position) {
  // "ID3", version, revision, flags, 4-byte size of 7-bit digits; a footer adds 10 bytes.
  // Tags may follow one another.
  for (;;) {
    uint8_t h[10];
    if (!ReadAt(position, h, sizeof h)) return position;
    if (h[0] != 'I' || h[1] != 'D' || h[2] != '3' || h[3] == 0xFF || h[4] == 0xFF ||
        ((h[6] | h[7] | h[8] | h[9]) & 0x80)) {
      return position;
    }
    const uint64_t size = (uint64_t{h[6]} << 21) | (uint64_t{h[7]} << 14) | (uint64_t{h[8]} << 7) | h[9];
    const uint64_t end = position + 10 + size + ((h[5] & 0x10) ? 10 : 0);
    if (end > source_->Size()) return position;  // a tag longer than the data is no tag
    position = end;
  }
}

void MpegBitstream::RewindBitstream() {
  position_ = SkipId3v2Tags(0);
  expected_next_ = position_;
  bit_position_ = 0;
  frame_counter_ = -1;
}

bool MpegBitstream::MatchesSyncPattern(uint32_t word) const {
  if ((word & kSyncPatternMask) != sync_pattern_) return false;
  const bool single = ((word >> 6) & 3) == 3;
  return single == single_channel_;
}

// A header found after lost bytes, or the first header, counts only when the frame it
// announces is followed by another header of the same stream (or by the end of the data).
bool MpegBitstream::NextHeaderAgrees(uint64_t frame_start, uint32_t word, bool first) {
  const uint64_t next = frame_start + static_cast<uint64_t>(FrameLengthOfHeaderWord(word));
  uint8_t b[4];
  if (!ReadAt(next, b, 4)) return next <= source_->Size();
  const uint32_t next_word = BigEndian32(b);
  if (FrameLengthOfHeaderWord(next_word) == 0) return false;
  if (first) {
    return (next_word & kSyncPatternMask) == (word & kSyncPatternMask) &&
           (((next_word >> 6) & 3) == 3) == (((word >> 6) & 3) == 3);
  }
  return MatchesSyncPattern(next_word);
}

bool MpegBitstream::FindFrameSync(bool first, uint32_t* header_word) {
  const uint64_t last_candidate = position_ + kMaxSyncSearchBytes;
  while (position_ <= last_candidate) {
    uint8_t b[4];
    if (!ReadAt(position_, b, 4)) return false;
    const uint32_t word = BigEndian32(b);
    bool accepted = false;
    if (FrameLengthOfHeaderWord(word) != 0) {
      if (first) {
        accepted = NextHeaderAgrees(position_, word, true);
      } else if (MatchesSyncPattern(word)) {
        accepted = position_ == expected_next_ || NextHeaderAgrees(position_, word, false);
      }
    }
    if (accepted) {
      position_ += 4;
      ++frame_counter_;
      *header_word = word;
      return true;
    }
    ++position_;
  }
  return false;
}

void MpegBitstream::SetSyncWord(uint32_t header_word) {
  sync_pattern_ = header_word & kSyncPatternMask;
  single_channel_ = ((header_word >> 6) & 3) == 3;
}

bool MpegBitstream::LoadFrameBytes(int n) {
  if (n < 0 || n > kFrameBufferBytes) return false;
  bit_position_ = 0;
  body_size_ = n;
  std::memset(frame_, 0, sizeof frame_);
  const uint64_t size = source_->Size();
  const uint64_t available = position_ < size ? size - position_ : 0;
  const size_t got = available < static_cast<uint64_t>(n) ? static_cast<size_t>(available) : static_cast<size_t>(n);
  if (got > 0 && !ReadAt(position_, frame_, got)) return false;
  position_ += got;
  expected_next_ = position_;
  return got == static_cast<size_t>(n);
}

uint32_t MpegBitstream::BitstreamReadBits(int n) {
  if (n <= 0 || n > 17) return 0;
  const int p = bit_position_;
  bit_position_ += n;
  // Bytes past the body are zero (the buffer is cleared for every frame).
  if (p >= body_size_ * 8) return 0;
  return (BigEndian32(frame_ + (p >> 3)) << (p & 7)) >> (32 - n);
}

std::unique_ptr<MpegBitstream> OpenBitstreamOnStream(std::unique_ptr<ByteSource> source) {
  return std::make_unique<MpegBitstream>(std::move(source));
}

std::unique_ptr<MpegBitstream> OpenBitstreamFile(const std::string& file_name) {
  auto file = std::make_unique<FileByteSource>();
  if (!file->Open(file_name)) return nullptr;
  return OpenBitstreamOnStream(std::move(file));
}

}  // namespace px
