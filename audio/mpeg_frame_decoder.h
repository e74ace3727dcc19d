// Frame-by-frame decoding of an MPEG audio stream held in a byte source: the bitstream, the
// frame header, the two synthesis filters and the Layer III decoder, with the per-frame
// dispatch by layer. The player drives it from its decode thread; the tools loop over it.
#pragma once

#include <memory>

#include "audio/frame_header.h"
#include "audio/layer3_decoder.h"
#include "audio/mpeg_bitstream.h"
#include "audio/pcm_output.h"
#include "audio/synthesis_filter.h"
#include "common/byte_source.h"

namespace px {

class MpegFrameDecoder {
 public:
  MpegFrameDecoder();

  // Takes the source, rewinds it and loads the first frame; false when no frame is found.
  bool LoadFromStream(std::unique_ptr<ByteSource> source);
  // Decodes the loaded frame into the output (nothing when the frame has to be skipped: a
  // failed CRC, main data not yet received). Returns whether samples were produced.
  bool DecodeFrame(PcmOutput& output);
  // Loads the next frame; false at the end of the data.
  bool ReadNextFrame();
  // Back to the first frame of the stream, for looping; keeps the filters' and the Layer III
  // decoder's history so the restart has no click. Returns whether the first frame loaded.
  bool Rewind();

  bool IsLoaded() const { return bitstream_ != nullptr && loaded_; }
  const MpegFrameHeader& Header() const { return header_; }
  const MpegBitstream* Bitstream() const { return bitstream_.get(); }
  int Channels() const { return header_.Channels(); }
  int SampleRate() const { return header_.FrameSampleRate(); }
  int FrameCounter() const { return bitstream_ ? bitstream_->FrameCounter() : -1; }
  uint32_t EstimateFrameCount() const { return bitstream_ ? header_.EstimateFrameCount(*bitstream_) : 0; }
  float StreamDurationMs() const { return bitstream_ ? header_.StreamDurationMs(*bitstream_) : 0.0f; }

 private:
  std::unique_ptr<MpegBitstream> bitstream_;
  MpegFrameHeader header_;
  Crc16* crc_ = nullptr;
  SynthesisFilter filter0_;
  SynthesisFilter filter1_;
  int current_layer_ = 0;
  std::unique_ptr<LayerIIIDecoder> layer3_;
  bool loaded_ = false;
};

}  // namespace px
