/*
 * Holds one bitstream and its current frame header. LoadFromStream and ReadNextFrame set loaded_
 * from each header read, and DecodeFrame sends the current frame to the Layer III decoder or to
 * the Layer I/II routine, sharing the two synthesis filters across frames.
 */
#include "audio/mpeg_frame_decoder.h"

#include "audio/huffman.h"
#include "audio/layer12_decoder.h"

namespace px {

MpegFrameDecoder::MpegFrameDecoder() : filter0_(0, 32768.0f), filter1_(1, 32768.0f) { BuildHuffmanTables(); }

bool MpegFrameDecoder::LoadFromStream(std::unique_ptr<ByteSource> source) {
  if (!source) return false;
  bitstream_ = OpenBitstreamOnStream(std::move(source));
  // Replaces any earlier bitstream.
  loaded_ = header_.ReadFrameHeader(*bitstream_, &crc_);
  return loaded_;
}

bool MpegFrameDecoder::ReadNextFrame() {
  if (!bitstream_) return false;
  loaded_ = header_.ReadFrameHeader(*bitstream_, &crc_);
  return loaded_;
}

bool MpegFrameDecoder::Rewind() {
  if (!bitstream_) return false;
  bitstream_->RewindBitstream();
  return ReadNextFrame();
}

bool MpegFrameDecoder::DecodeFrame(PcmOutput& output) {
  if (!IsLoaded()) return false;
  // The Layer III decoder is made when the layer becomes 3 and dropped when it leaves 3. While
  // frames stay Layer III it is kept, so its history carries over frames and rewinds.
  if (header_.layer != current_layer_) {
    if (header_.layer == 3) layer3_ = std::make_unique<LayerIIIDecoder>(header_);
    else layer3_.reset();
    current_layer_ = header_.layer;
  }
  if (header_.layer == 3) return layer3_->DecodeLayerIIIFrame(*bitstream_, header_, filter0_, filter1_, output);
  return DecodeLayerIorIIFrame(*bitstream_, header_, crc_, filter0_, filter1_, output);
}

}  // namespace px
