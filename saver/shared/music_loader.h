// The music of a screensaver or lanternslide: read from the package on a thread of its own
// when the show starts, then played in a loop by the music player until the show ends.
#pragma once

#include <atomic>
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

  // Tells a loader that still runs that the show is ending: it reads no further than the
  // stretch of the music it is reading and starts no playback. Returns at once.
  void CancelLoader();

  // Waits for the loader thread; it ends once the music plays (or proves unplayable), and
  // soon after CancelLoader.
  void EndLoader();

  // Cancels and ends the loader, then stops and frees the player (and the music it holds)
  // on a thread of its own, waiting at most `milliseconds` for it: the sound device gives its
  // buffers back only once they have played, and one that never does must not hold up the
  // end of the show. True when the music has stopped; when not, the stopping goes on until
  // the process ends.
  bool StopMusic(unsigned milliseconds);

  // Cancels and ends the loader, then stops and frees the player, however long that takes.
  void Finish();

 private:
  void Load(ByteSource& file, ByteRange music, AudioPlatform& platform);

  Thread thread_;
  std::atomic<bool> cancelled_{false};
  // Written by the loader and used after it has ended; from StopMusic on, the stopper's.
  std::unique_ptr<MpegAudioPlayer> player_;
  Thread stopper_;
};

}  // namespace px
