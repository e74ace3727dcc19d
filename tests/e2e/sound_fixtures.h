// Sound for the end-to-end tests: ALSA's file sink as the sound device, and the decoder's
// PCM of a piece to compare with what reached it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

// The size of a file (the sound sink); 0 when there is none.
uint64_t FileSize(const std::string& path);

// The test piece music_probe.mp3, which the build puts beside e2e_tests.exe.
std::string TestPiecePath();

// ALSA reads ~/.asoundrc (HOME as run.sh sets it) when a program opens its sound device:
// with the file sink there, the device exists and writes its PCM to a file; without it
// there is no device at all. The configuration is removed again at the end of the scope.
class AlsaConfig {
 public:
  AlsaConfig();
  ~AlsaConfig();
  bool Valid() const { return !path_.empty(); }
  // The device writes to `sink`, a fresh file (an old one is deleted).
  void UseFileSink(const std::string& sink);
  void Remove();

 private:
  std::string path_;
};

// The decoder's PCM for a piece played `passes` times in a row, as little-endian bytes;
// *pass_bytes receives the length of one pass.
std::vector<uint8_t> DecodeLooped(const std::vector<uint8_t>& mp3, int passes, size_t* pass_bytes);

// How many leading bytes of `decoded` reached the device in order, in `played`. Silence the
// sound system inserted when the decoder fell behind (a busy machine) is passed over: it is
// not the player's output. *played_end receives where in `played` the match ended.
size_t MatchedPrefix(const std::vector<uint8_t>& played, const std::vector<uint8_t>& decoded,
                     size_t* played_end = nullptr);

}  // namespace e2e
