// The music of a screensaver or lanternslide: read from the package on a thread of its own
// when the show starts, then played in a loop by the music player until the show ends.
#pragma once

#include <memory>

#include "audio/mpeg_audio_player.h"
#include "common/byte_source.h"
#include "common/package_file.h"
#include "common/threading.h"

namespace px {

class MusicLoader {
 public:
  MusicLoader() = default;
  ~MusicLoader() { Finish(); }
  MusicLoader(const MusicLoader&) = delete;
  MusicLoader& operator=(const MusicLoader&) = delete;

  // Starts the loader thread for a package with music; nothing for one without. The file
  // reads positionally, so the show may read its pictures from it meanwhile.
  void Start(ByteSource& file, const LocatedPackage& package, AudioPlatform& platform);

  // Waits for the loader, then stops and frees the player (and the music it holds).
  void Finish();

 private:
  void Load(ByteSource& file, ByteRange music, AudioPlatform& platform);

  Thread thread_;
  std::unique_ptr<MpegAudioPlayer> player_;  // written by the loader, used after it ends
};

}  // namespace px
