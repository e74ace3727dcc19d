// The package builder: turns the authoring program's picture list and options into a
// `.qpk` file, an EXE package of one of the six window styles, a screensaver or a
// lanternslide. It takes plain data, so the window code only gathers the choices, reads
// the player program, icon, skin and music into memory and shows the progress.
//
// JPEG files (by extension) are checked as the players will read them and copied byte for
// byte, a piece at a time; every other picture is read by the picture readers, made 24-bit
// and encoded once as the package JPEG, and the size stored in its entry is the size of
// the bytes written. The output is written into a temporary file beside the target, which
// replaces the target only when the whole build succeeded: a failed build leaves an older
// file of that name untouched and no temporary file behind.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "builder/output_kinds.h"
#include "common/package_records.h"
#include "common/text_limits.h"

namespace px {

struct BuildPicture {
  std::string path;  // the picture file
  std::string commentary;
  int32_t effect_style = 1;  // the picture's own effect (the background carries 1)
};

struct BuildRequest {
  OutputKind kind = OutputKind::kQpk;
  int window_style = 0;                // EXE only: `WindowStyle` 0..5
  PackageOptions options;              // as the option pages give it; count and base are set here
  std::vector<BuildPicture> pictures;  // [0] is the background
  std::vector<uint8_t> player;         // the player program (not for `.qpk`)
  std::vector<uint8_t> icon;           // the chosen `.ico` file (not for `.qpk`)
  std::vector<uint8_t> skin;           // the whole skin file (skinned EXE styles)
  std::string skin_path;               // where it was read, if from a file
  std::string music_path;              // MP3 file of a screensaver or lanternslide; empty: no music
  std::string output_path;
  LeadByteTable lead{};                // the system code page's lead bytes, for splitting and comparing paths
};

// The progress of a build on its two gauges: the build as a whole, and the thumbnails of
// the thumbnail style (reported only for that style).
struct BuildProgress {
  enum Gauge { kBuild, kThumbnails };
  Gauge gauge = kBuild;
  int position = 0;
  int maximum = 0;
};
using ProgressCallback = std::function<void(const BuildProgress&)>;

enum class BuildError {
  kNone,
  kTooFewPictures,      // fewer than the background and one picture
  kBadWindowStyle,
  kNoPlayer,            // no player program given
  kBadIcon,             // no icon, or not a 48 x 48 icon of 256 colours
  kNoPlayerIcon,        // the player program holds no icon image to replace
  kBadSkin,             // a skinned style without a usable skin
  kPictureUnreadable,   // a picture file cannot be read or converted
  kTooLarge,            // the output would pass the formats' 2 GB limit
  kCannotWrite,         // the output cannot be created, written or put in place
  kTargetIsInput,       // the output would replace a file the build reads
  kNoMusic,             // the music file cannot be read
  kNoMemory,            // the build ran out of memory
};

struct BuildResult {
  BuildError error = BuildError::kNone;
  int picture = -1;     // the list item concerned, for kPictureUnreadable
  std::string message;  // for the user
  uint64_t size = 0;    // of the output written
  bool ok() const { return error == BuildError::kNone; }
};

class PackageBuilder {
 public:
  explicit PackageBuilder(ProgressCallback progress = nullptr) : progress_(std::move(progress)) {}

  // Checks everything that can be checked before writing (nothing is written when a check
  // fails), then writes the output.
  BuildResult Build(const BuildRequest& request);

  // The maxima of the two gauges for a request of this kind and picture count.
  static int BuildGaugeMaximum(OutputKind kind, int count);
  static int ThumbnailGaugeMaximum(int count) { return count + 3; }

 private:
  BuildResult BuildChecked(const BuildRequest& request);
  void Report(BuildProgress::Gauge gauge, int position, int maximum) const;

  ProgressCallback progress_;
};

// True for the extensions whose files go into a package unchanged.
bool IsJpegPath(const std::string& path, const LeadByteTable& lead);

// The input of the request (picture, background, skin, music) that the output path names,
// compared without regard to case; empty when there is none. Callers pass full paths.
std::string InputAtOutput(const BuildRequest& request);
std::string TargetIsInputMessage(const std::string& input);

}  // namespace px
