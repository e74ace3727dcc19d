// The input side of the decoder: finds frame headers in a byte source and holds the body of
// the current frame, from which the layer decoders read bits.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/byte_source.h"

namespace px {

class MpegBitstream {
 public:
  // Largest body a supported header can ask for (Layer II, 384 kbit/s, 32 kHz, padded) is
  // 1725 bytes; the buffer has a little room beyond it so the bit reader may run over.
  static constexpr int kFrameBufferBytes = 1732;
  // The longest stretch of bytes a search passes over before it gives up, as if the data had
  // ended. Real files hold at most a few hundred KB of junk before or between frames (an
  // unknown or damaged tag, a splice); ID3v2 tags, cover pictures and all, are skipped by
  // their stated size before the first search. Without a limit a block of garbage would be
  // walked a byte at a time to its end, gigabytes for a damaged package, before the music is
  // found unplayable.
  static constexpr uint64_t kMaxSyncSearchBytes = uint64_t{1} << 20;

  // Takes ownership of the source and rewinds to its start.
  explicit MpegBitstream(std::unique_ptr<ByteSource> source);

  // Searches the next header. With first set, a candidate is any 0xFFFx word that forms a
  // valid header and whose next frame starts with an agreeing header; otherwise it must
  // repeat the stored sync pattern. Returns false at the end of the data, or when no header
  // starts within kMaxSyncSearchBytes of where the search began.
  bool FindFrameSync(bool first, uint32_t* header_word);
  void SetSyncWord(uint32_t header_word);
  // Reads the next n bytes into the frame buffer; true only if all n came.
  bool LoadFrameBytes(int n);
  // The next n bits (0 to 17) of the frame buffer; past the body it reads zero bits.
  uint32_t BitstreamReadBits(int n);
  // Back to the first frame: source position after any ID3v2 tag, frame counter -1.
  void RewindBitstream();

  int FrameCounter() const { return frame_counter_; }
  uint64_t SourceSize() const { return source_->Size(); }
  const uint8_t* FrameBytes() const { return frame_; }
  int BodySize() const { return body_size_; }
  // Bits of the body read so far.
  int BitPosition() const { return bit_position_; }

 private:
  bool ReadAt(uint64_t offset, void* dst, size_t n) { return source_->ReadAt(offset, dst, n); }
  bool MatchesSyncPattern(uint32_t word) const;
  bool NextHeaderAgrees(uint64_t frame_start, uint32_t word, bool first);
  uint64_t SkipId3v2Tags(uint64_t position);

  std::unique_ptr<ByteSource> source_;
  uint64_t position_ = 0;
  uint64_t expected_next_ = 0;  // where the next header lies if no bytes are lost
  uint8_t frame_[kFrameBufferBytes + 8] = {};
  int body_size_ = 0;
  int bit_position_ = 0;
  uint32_t sync_pattern_ = 0;
  bool single_channel_ = false;
  int frame_counter_ = -1;
};

std::unique_ptr<MpegBitstream> OpenBitstreamOnStream(std::unique_ptr<ByteSource> source);
// Null when the file cannot be opened.
std::unique_ptr<MpegBitstream> OpenBitstreamFile(const std::string& file_name);

// Length in bytes of the frame that a 4-byte header word announces, header included; 0 when
// the word is no supported header (reserved layer, free format, bitrate 15, reserved rate,
// no 12-bit sync).
int FrameLengthOfHeaderWord(uint32_t word);

}  // namespace px
