#include "saver/shared/music_loader.h"

#include <vector>

namespace px {
namespace {

// The package file as the loader reads it: reads fail once the loader is cancelled, which
// ends the reading of a large block at its next stretch.
class CancellableSource : public ByteSource {
 public:
  CancellableSource(ByteSource& file, const std::atomic<bool>& cancelled) : file_(file), cancelled_(cancelled) {}
  uint64_t Size() const override { return file_.Size(); }
  bool ReadAt(uint64_t offset, void* dst, size_t n) override {
    return !cancelled_.load() && file_.ReadAt(offset, dst, n);
  }

 private:
  ByteSource& file_;
  const std::atomic<bool>& cancelled_;
};

}  // namespace

void MusicLoader::Start(ByteSource& file, const LocatedPackage& package, AudioPlatform& platform) {
  if (!package.has_music || thread_.Joinable() || player_) return;
  const ByteRange music = package.music;
  thread_.Start([this, &file, music, &platform] { Load(file, music, platform); });
}

void MusicLoader::Load(ByteSource& file, ByteRange music, AudioPlatform& platform) {
  // Music that cannot be read, or does not fit into memory, is not played.
  std::vector<uint8_t> bytes;
  CancellableSource source(file, cancelled_);
  if (ReadBlock(source, music.offset, music.size, &bytes) != BlockRead::kRead) return;
  auto player = NewMpegAudioPlayer(platform);
  player->SetLoop(true);
  // A piece the decoder cannot open is not played; the show goes on silently. The search
  // for its first frame is bounded, so this is brief however large the block.
  if (!player->LoadFromStream(std::make_unique<MemoryByteSource>(std::move(bytes)))) return;
  // A show that is ending opens no sound device: its buffers would hold up the end.
  if (cancelled_.load()) return;
  player->SetOutput(NewOutputForPlayer(*player));
  player->Play();
  player_ = std::move(player);
}

void MusicLoader::CancelLoader() { cancelled_.store(true); }

void MusicLoader::EndLoader() { thread_.Join(); }

bool MusicLoader::StopMusic(unsigned milliseconds) {
  CancelLoader();
  EndLoader();
  if (!stopper_.Joinable()) {
    if (!player_) return true;
    // Destroying the player stops it first.
    if (!stopper_.Start([this] { player_.reset(); })) return false;
  }
  if (!stopper_.WaitFor(milliseconds)) return false;
  stopper_.Join();
  return true;
}

void MusicLoader::Finish() {
  CancelLoader();
  EndLoader();
  stopper_.Join();
  player_.reset();
}

}  // namespace px
