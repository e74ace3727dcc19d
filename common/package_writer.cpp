#include "common/package_writer.h"

namespace px {
namespace {

void Append(std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}

template <typename Record>
void AppendRecord(std::vector<uint8_t>& out, const Record& record) {
  size_t at = out.size();
  out.resize(at + Record::kSize);
  record.Serialize(out.data() + at);
}

// The thumbnail block: one ThumbnailEntry per picture, then the thumbnails.
std::vector<uint8_t> BuildThumbnailBlock(const std::vector<std::vector<uint8_t>>& thumbnails) {
  std::vector<uint8_t> block;
  int32_t offset = int32_t(ThumbnailEntry::kSize * thumbnails.size());
  for (size_t k = 0; k < thumbnails.size(); ++k) {
    AppendRecord(block, ThumbnailEntry{offset, int32_t(thumbnails[k].size()), int32_t(k + 1)});
    offset += int32_t(thumbnails[k].size());
  }
  for (const auto& t : thumbnails) Append(block, t);
  return block;
}

}  // namespace

std::vector<uint8_t> BuildPackagePart(PackageOptions options, const std::vector<PackagePicture>& pictures,
                                      int32_t base) {
  options.count = int32_t(pictures.size());
  options.base = base;
  std::vector<uint8_t> out = options.Serialize();
  int32_t offset = int32_t(PackageOptions::kSize + PictureEntry::kSize * pictures.size());
  for (const auto& p : pictures) {
    PictureEntry entry;
    entry.commentary = p.commentary;
    entry.data_offset = offset;
    entry.data_size = int32_t(p.jpeg.size());
    entry.effect_style = p.effect_style;
    AppendRecord(out, entry);
    offset += entry.data_size;
  }
  for (const auto& p : pictures) Append(out, p.jpeg);
  return out;
}

std::vector<uint8_t> BuildQpkFile(const PackageOptions& options, const std::vector<PackagePicture>& pictures) {
  return BuildPackagePart(options, pictures, 0);
}

std::vector<uint8_t> BuildExePackage(const std::vector<uint8_t>& player, PackageLayout layout,
                                     const PackageOptions& options,
                                     const std::vector<PackagePicture>& pictures, const ExeExtras& extras) {
  std::vector<uint8_t> out = player;
  const int32_t base = int32_t(player.size());
  std::vector<uint8_t> part = BuildPackagePart(options, pictures, base);
  Append(out, part);
  out.insert(out.end(), part.begin(), part.begin() + PackageOptions::kSize);  // the options copy
  if (layout == PackageLayout::kSkinnedWithThumbnails) {
    std::vector<uint8_t> block = BuildThumbnailBlock(extras.thumbnails);
    Append(out, block);
    ThumbnailHeader header;
    header.block_size = int32_t(block.size());
    header.count = int32_t(extras.thumbnails.size());
    AppendRecord(out, header);
  }
  if (layout == PackageLayout::kSkinned || layout == PackageLayout::kSkinnedWithThumbnails) {
    Append(out, extras.skin);
    AppendRecord(out, SkinTrailer{int32_t(extras.skin.size())});
  }
  return out;
}

std::vector<uint8_t> BuildMusicPackage(const std::vector<uint8_t>& player, const PackageOptions& options,
                                       const std::vector<PackagePicture>& pictures,
                                       const std::vector<uint8_t>& mp3) {
  std::vector<uint8_t> out = player;
  std::vector<uint8_t> part = BuildPackagePart(options, pictures, int32_t(player.size()));
  Append(out, part);
  Append(out, mp3);
  MusicEntry music;
  music.present = !mp3.empty();
  music.package_length = int32_t(part.size());
  music.music_size = int32_t(mp3.size());
  AppendRecord(out, music);
  out.insert(out.end(), part.begin(), part.begin() + PackageOptions::kSize);
  return out;
}

}  // namespace px
