// libmpg123 as the reference decoder of the accuracy tests and the speed comparison: the
// whole stream to interleaved 16-bit PCM, with gapless trimming and the encoder's info frame
// handling off so that its output lines up frame by frame with ours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <mpg123.h>

namespace px {

struct ReferencePcm {
  int rate = 0;
  int channels = 0;
  std::vector<int16_t> samples;
};

inline bool DecodeWithMpg123(const std::vector<uint8_t>& stream, ReferencePcm* out) {
  static const bool initialised = mpg123_init() == MPG123_OK;
  if (!initialised) return false;
  int err = 0;
  mpg123_handle* mh = mpg123_new(nullptr, &err);
  if (!mh) return false;
  mpg123_param(mh, MPG123_REMOVE_FLAGS, MPG123_GAPLESS, 0);
  mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_IGNORE_INFOFRAME | MPG123_QUIET, 0);
  mpg123_format_none(mh);
  for (long rate : {8000L, 11025L, 12000L, 16000L, 22050L, 24000L, 32000L, 44100L, 48000L})
    mpg123_format(mh, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  bool ok = mpg123_open_feed(mh) == MPG123_OK &&
            mpg123_feed(mh, stream.data(), stream.size()) == MPG123_OK;
  std::vector<unsigned char> buffer(1 << 16);
  while (ok) {
    size_t done = 0;
    const int rc = mpg123_read(mh, buffer.data(), buffer.size(), &done);
    if (rc == MPG123_NEW_FORMAT) {
      long rate = 0;
      int channels = 0, encoding = 0;
      mpg123_getformat(mh, &rate, &channels, &encoding);
      out->rate = static_cast<int>(rate);
      out->channels = channels;
    }
    const int16_t* s = reinterpret_cast<const int16_t*>(buffer.data());
    out->samples.insert(out->samples.end(), s, s + done / 2);
    if (rc == MPG123_NEED_MORE || rc == MPG123_DONE) break;
    if (rc != MPG123_OK && rc != MPG123_NEW_FORMAT) ok = false;
  }
  mpg123_delete(mh);
  return ok;
}

}  // namespace px
