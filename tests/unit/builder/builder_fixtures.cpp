/*
 * Makes the builder tests' inputs in memory: patterned pictures and their JPEG or 24-bit BMP
 * encodings, a one-image icon file, a player program holding that image, a skin whose pieces are
 * small JPEGs, and silent MP3 frames. The file helpers report failures through gtest checks, so a
 * broken input shows up at the helper rather than later as a puzzling mismatch.
 */
#include "builder_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "builder/stub_icon.h"
#include "common/byte_order.h"
#include "common/byte_source.h"
#include "common/package_records.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_encoders.h"

namespace px::test {

namespace fs = std::filesystem;

Bitmap24 Pattern(int w, int h, int seed) {
  Bitmap24 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.SetPixel(x, y, Rgb{uint8_t(x * 7 + seed * 40), uint8_t(y * 5 + seed), uint8_t((x + y) * 3 + seed * 90)});
  return b;
}

std::vector<uint8_t> JpegOf(const Bitmap24& picture) {
  std::vector<uint8_t> out;
  // Quality 75; a failed encode is recorded as a test failure, and whatever the encoder left in
  // out is returned.
  EXPECT_TRUE(EncodeJpeg(picture, 75, &out, nullptr));
  return out;
}

std::vector<uint8_t> BmpOf(const Bitmap24& picture) {
  std::vector<uint8_t> out;
  EXPECT_TRUE(EncodeBmp24(picture, &out, nullptr));
  return out;
}

std::vector<uint8_t> IconImage(uint8_t fill) {
  std::vector<uint8_t> image(kIconImageSize, fill);
  PutI32(&image[0], 40);
  PutI32(&image[4], 48);
  PutI32(&image[8], 96);
  image[12] = 1, image[13] = 0;
  image[14] = 8, image[15] = 0;
  return image;
}

std::vector<uint8_t> IconFile(uint8_t fill) {
  // Six header bytes and one sixteen-byte directory entry make 22, which is also where the image
  // starts (the offset stored at 18).
  std::vector<uint8_t> file(22, 0);
  file[2] = 1;  // icon
  file[4] = 1;  // one image
  file[6] = 48, file[7] = 48;
  file[10] = 1, file[12] = 8;  // planes, bits
  PutI32(&file[14], int32_t(kIconImageSize));
  PutI32(&file[18], 22);
  std::vector<uint8_t> image = IconImage(fill);
  file.insert(file.end(), image.begin(), image.end());
  return file;
}

std::vector<uint8_t> PlayerWithIcon(size_t size, size_t icon_at) {
  std::vector<uint8_t> player(size, 0x90);
  std::vector<uint8_t> image = IconImage(0x11);
  // icon_at + kIconImageSize must not exceed size, or the copy runs past the end of the vector.
  std::copy(image.begin(), image.end(), player.begin() + long(icon_at));
  return player;
}

std::vector<uint8_t> SkinFile() {
  // Room for the header is reserved first, so piece offsets are counted from the start of the
  // file.
  std::vector<uint8_t> skin(SkinFileHeader::kSize, 0);
  SkinFileHeader header;
  for (size_t i = 0; i < SkinFileHeader::kPieceCount; ++i) {
    std::vector<uint8_t> piece = JpegOf(Pattern(6 + int(i), 5, int(i)));
    header.pieces[i] = SkinPiece{int32_t(skin.size()), int32_t(piece.size())};
    skin.insert(skin.end(), piece.begin(), piece.end());
  }
  // Written last, because the offsets and sizes are known only once every piece is appended.
  header.Serialize(skin.data());
  return skin;
}

std::vector<uint8_t> ShortMp3() {
  // 128 kbit/s, 44.1 kHz, no padding: 417 bytes a frame; all-zero side information is silence.
  std::vector<uint8_t> mp3;
  for (int f = 0; f < 3; ++f) {
    std::vector<uint8_t> frame(417, 0);
    frame[0] = 0xFF, frame[1] = 0xFB, frame[2] = 0x90, frame[3] = 0x04;
    mp3.insert(mp3.end(), frame.begin(), frame.end());
  }
  return mp3;
}

std::string ScratchFolder(const std::string& name) {
  const fs::path folder = fs::current_path() / "builder_scratch" / name;
  // Removing first means nothing from an earlier run of the same test is left behind.
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder.string();
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  // A fatal assertion here ends only this helper; the calling test goes on.
  ASSERT_TRUE(WriteWholeFile(path, bytes)) << path;
}

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(ReadWholeFile(path, &bytes)) << path;
  return bytes;
}

std::vector<std::string> FolderContents(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  // Sorted, so comparisons do not depend on the order of the directory listing.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace px::test
