/*
 * Backs the sound fixtures declared in the header. AlsaConfig writes ALSA's configuration as a
 * Windows path on drive Z: under the test home, pointing the default device at a file sink given
 * in Unix form. DecodeLooped gets the reference PCM from a music_probe.exe child run with
 * --decode. MatchedPrefix walks the played bytes against it, stepping over runs of zero bytes.
 * AlsaConfig deletes any file at its path both when built and when destroyed, so UseFileSink has
 * to be called between the two.
 */
#include "tests/e2e/sound_fixtures.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/harness.h"

namespace e2e {
namespace {

// A drive prefix is dropped only when the second character is a colon, and backslashes become
// slashes: "Z:\work\sink.pcm" becomes "/work/sink.pcm".
std::string WindowsToUnix(const std::string& path) {
  std::string unix = path.size() > 2 && path[1] == ':' ? path.substr(2) : path;
  for (char& c : unix) c = c == '\\' ? '/' : c;
  return unix;
}

}  // namespace

// The two 32-bit halves are joined. A file that cannot be queried reads as 0, just like an empty
// one.
uint64_t FileSize(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  return (uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// The folder is everything up to and including the last slash or backslash. When there is none,
// find_last_of gives npos, npos + 1 wraps to 0, and the bare name is returned.
std::string TestPiecePath() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder = path;
  return folder.substr(0, folder.find_last_of("\\/") + 1) + "music_probe.mp3";
}

// Only a HOME that starts with '/' is used: "/home/t" becomes "Z:\home\t\.asoundrc". Otherwise
// path_ stays empty, Valid() is false and Remove does nothing.
AlsaConfig::AlsaConfig() {
  char home[MAX_PATH] = {};
  GetEnvironmentVariableA("PIXOLUNE_E2E_HOME", home, MAX_PATH);
  path_ = home[0] == '/' ? "Z:" + std::string(home) + "/.asoundrc" : "";
  for (char& c : path_) c = c == '/' ? '\\' : c;
  Remove();
}

AlsaConfig::~AlsaConfig() { Remove(); }

void AlsaConfig::UseFileSink(const std::string& sink) {
  DeleteFileA(sink.c_str());
  std::string text = "pcm.!default { type file; slave.pcm \"null\"; file \"" + WindowsToUnix(sink) +
                     "\"; format \"raw\" }\n";
  WriteTextFile(path_, text);
}

void AlsaConfig::Remove() {
  if (!path_.empty()) DeleteFileA(path_.c_str());
}

std::vector<uint8_t> DecodeLooped(const std::vector<uint8_t>& mp3, int passes, size_t* pass_bytes) {
  // The decoder of the architecture under test decodes: 32-bit x87 arithmetic may round a
  // sample differently from 64-bit code, and the device must receive exactly its output.
  static int serial = 0;
  const std::string in = WorkPath("decode_in_" + std::to_string(++serial) + ".mp3");
  const std::string out = WorkPath("decode_out_" + std::to_string(serial) + ".pcm");
  WriteFileBytes(in, mp3);
  Process probe;
  EXPECT_TRUE(probe.Start(ProbePath("music_probe.exe"),
                          "--decode \"" + in + "\" \"" + out + "\" " + std::to_string(passes)));
  DWORD code = 99;
  if (!probe.WaitExit(60000, &code)) ADD_FAILURE() << "music_probe --decode did not end";
  EXPECT_EQ(code, 0u);
  std::vector<uint8_t> bytes = ReadFileBytes(out);
  *pass_bytes = passes > 0 ? bytes.size() / size_t(passes) : 0;
  return bytes;
}

size_t MatchedPrefix(const std::vector<uint8_t>& played, const std::vector<uint8_t>& decoded,
                     size_t* played_end) {
  size_t p = 0, d = 0;
  while (p < played.size() && d < decoded.size()) {
    if (played[p] == decoded[d]) {
      ++p, ++d;
      continue;
    }
    // An inserted gap: a run of whole silent sample frames, after which the decoded PCM
    // goes on where it left off.
    size_t gap_end = p;
    while (gap_end < played.size() && played[gap_end] == 0) ++gap_end;
    // The gap is rounded down to whole 4-byte frames. With six zero bytes the gap is 4, and the
    // two zero bytes left over must then match decoded[d].
    const size_t gap = (gap_end - p) / 4 * 4;
    // The match stops on a mismatch that is not a zero run, on a gap that reaches the end of
    // played, or when the byte after the gap still differs.
    if (gap == 0 || p + gap >= played.size() || played[p + gap] != decoded[d]) break;
    p += gap;
  }
  if (played_end) *played_end = p;
  return d;
}

}  // namespace e2e
