#include "saver/shared/music_loader.h"

#include <vector>

namespace px {

void MusicLoader::Start(ByteSource& file, const LocatedPackage& package, AudioPlatform& platform) {
  if (!package.has_music || thread_.Joinable() || player_) return;
  const ByteRange music = package.music;
  thread_.Start([this, &file, music, &platform] { Load(file, music, platform); });
}

void MusicLoader::Load(ByteSource& file, ByteRange music, AudioPlatform& platform) {
  // Music that cannot be read, or does not fit into memory, is not played.
  std::vector<uint8_t> bytes;
  if (ReadBlock(file, music.offset, music.size, &bytes) != BlockRead::kRead) return;
  auto player = NewMpegAudioPlayer(platform);
  player->SetLoop(true);
  // A piece the decoder cannot open is not played; the show goes on silently.
  if (!player->LoadFromStream(std::make_unique<MemoryByteSource>(std::move(bytes)))) return;
  player->SetOutput(NewOutputForPlayer(*player));
  player->Play();
  player_ = std::move(player);
}

void MusicLoader::EndLoader() { thread_.Join(); }

bool MusicLoader::StopMusic(unsigned milliseconds) {
  EndLoader();
  if (!stopper_.Joinable()) {
    if (!player_) return true;
    if (!stopper_.Start([this] {
          player_->Stop();
          player_.reset();
        }))
      return false;
  }
  if (!stopper_.WaitFor(milliseconds)) return false;
  stopper_.Join();
  return true;
}

void MusicLoader::Finish() {
  EndLoader();
  stopper_.Join();
  if (player_) {
    player_->Stop();
    player_.reset();
  }
}

}  // namespace px
