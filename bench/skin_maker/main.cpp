// make_skins: draws the built-in window skins and writes Skin1.skin and Skin2.skin into
// the folder given as the first argument, each with the picture the skin chooser shows
// for it (Skin1.jpg, Skin2.jpg). With a second folder it also writes a sheet of each
// skin's frame (normal, hot buttons, maximized) there as a JPEG file, to check the art.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/skin_maker/skin_art.h"
#include "common/byte_source.h"
#include "imaging/jpeg_codec.h"
#include "player/core/skin/frame_geometry.h"
#include "player/core/skin/loaded_skin.h"

namespace {

bool WriteJpeg(const px::Bitmap24& picture, int quality, const std::string& path) {
  std::vector<uint8_t> jpeg;
  std::string error;
  return px::EncodeJpeg(picture, quality, &jpeg, &error) && px::WriteWholeFile(path, jpeg);
}

// Three frames of 320 x 200 one above the other: normal with the close button hot,
// the minimize button hot, maximized with the maximize button hot.
bool WritePreview(const std::vector<uint8_t>& file, const std::string& path) {
  px::LoadedSkin skin;
  px::SkinLoadResult loaded = px::LoadSkin(file.data(), file.size(), &skin);
  if (!loaded.ok()) {
    std::fprintf(stderr, "%s\n", px::DescribeSkinError(loaded).c_str());
    return false;
  }
  constexpr int kW = 320, kH = 200;
  px::Bitmap24 sheet(kW, 3 * kH + 20);
  sheet.Fill(px::Rgb{255, 255, 255});
  const int hits[3] = {px::kHitClose, px::kHitMinButton, px::kHitMaxButton};
  for (int i = 0; i < 3; ++i) {
    const bool maximized = i == 2;
    px::Bitmap24 frame(kW, kH);
    frame.Fill(px::Rgb{40, 40, 40});
    px::RenderSkinFrame(skin, maximized, &frame);
    px::HotButtonCopy hot;
    if (px::HotButtonFor(px::FrameGeometryOf(skin), kW, maximized, hits[i], &hot))
      frame.Blit(hot.dest_x, hot.dest_y, skin.Piece(hot.piece), hot.source);
    sheet.Blit(0, i * (kH + 10), frame);
  }
  return WriteJpeg(sheet, 95, path);
}

// What the skin chooser shows for a built-in skin: its frame around an empty window.
bool WriteChooserPicture(const std::vector<uint8_t>& file, const std::string& path) {
  px::LoadedSkin skin;
  if (!px::LoadSkin(file.data(), file.size(), &skin).ok()) return false;
  px::Bitmap24 frame(240, 160);
  frame.Fill(px::Rgb{236, 233, 216});
  px::RenderSkinFrame(skin, false, &frame);
  return WriteJpeg(frame, 90, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_skins OUTPUT_FOLDER [SHEET_FOLDER]\n");
    return 2;
  }
  for (const auto* design : {&px::skin_art::DefaultSkin(), &px::skin_art::SmartnessSkin()}) {
    std::vector<uint8_t> file;
    std::string error;
    if (!px::skin_art::BuildSkinFile(*design, &file, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    const std::string path = std::string(argv[1]) + "/" + design->resource_name + ".skin";
    if (!px::WriteWholeFile(path, file)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s (%s): %zu bytes\n", path.c_str(), design->display_name.c_str(), file.size());
    if (!WriteChooserPicture(file, std::string(argv[1]) + "/" + design->resource_name + ".jpg")) {
      std::fprintf(stderr, "cannot write the chooser picture of %s\n", path.c_str());
      return 1;
    }
    if (argc > 2 && !WritePreview(file, std::string(argv[2]) + "/" + design->resource_name + ".jpg"))
      return 1;
  }
  return 0;
}
