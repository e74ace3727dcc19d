// Layer I and Layer II decoding: bit allocation, scale factors and samples of each subband,
// requantised into the two synthesis filters.
#pragma once

#include "audio/crc16.h"
#include "audio/frame_header.h"
#include "audio/mpeg_bitstream.h"
#include "audio/pcm_output.h"
#include "audio/synthesis_filter.h"

namespace px {

// Decodes the Layer I or II frame the header has just loaded. A protected frame whose CRC
// does not match gives no samples and no CommitFrame; the result is then false.
bool DecodeLayerIorIIFrame(MpegBitstream& bitstream, MpegFrameHeader& header, Crc16* crc,
                           SynthesisFilter& filter0, SynthesisFilter& filter1, PcmOutput& output);

}  // namespace px
