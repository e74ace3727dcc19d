// Makes a sample picture package from generated pictures and appends it to a player:
//   demo_package PLAYER.exe OUT.exe [SKIN.skin]
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/byte_source.h"
#include "common/package_writer.h"
#include "imaging/jpeg_codec.h"

namespace {

using px::Bitmap24;
using px::Rgb;

std::vector<uint8_t> Encode(const Bitmap24& b) {
  std::vector<uint8_t> jpeg;
  px::EncodeJpeg(b, 90, &jpeg, nullptr);
  return jpeg;
}

Bitmap24 Background() {
  Bitmap24 b(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // A checker of 8-pixel squares in two close dark colours; Rgb braces list blue, green, red.
      bool dot = ((x / 8) + (y / 8)) % 2 == 0;
      b.SetPixel(x, y, dot ? Rgb{70, 50, 40} : Rgb{80, 60, 48});
    }
  return b;
}

// A sky with a sun over rolling hills, in the given light.
Bitmap24 Landscape(int w, int h, double hour) {
  Bitmap24 b(w, h);
  // hour runs from 0 to 1: the sun moves from 20% to 80% across, climbs to 20% from the top at
  // hour 0.5 (0.45 - 0.25) and sits near 45% down at either end.
  const double sun_x = w * (0.2 + 0.6 * hour), sun_y = h * (0.45 - 0.25 * std::sin(hour * 3.14159));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double t = double(y) / h;
      // Blue fades and red grows down the sky, red less as hour nears 1, and green rises with
      // hour; every channel stays between 90 and 235.
      Rgb sky{uint8_t(235 - 80 * t), uint8_t(170 - 60 * t + 40 * hour), uint8_t(90 + 120 * t * (1 - hour))};
      double hill = h * (0.62 + 0.08 * std::sin(x * 6.0 / w + hour * 2) + 0.04 * std::sin(x * 17.0 / w));
      double d = std::hypot(x - sun_x, y - sun_y);
      Rgb c = sky;
      if (d < h * 0.08) c = Rgb{60, 210, 255};
      // Ground is tested after the sun, so the hills cover the sun where they overlap; its green
      // channel repeats every 40 rows below the hill line.
      if (y > hill) c = Rgb{uint8_t(40 + 20 * hour), uint8_t(120 + int(y - hill) % 40), 50};
      b.SetPixel(x, y, c);
    }
  return b;
}

Bitmap24 Rings(int w, int h) {
  Bitmap24 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double d = std::hypot(x - w / 2.0, y - h / 2.0);
      // Bands 18 pixels wide cycle through three colours outward from the centre.
      int band = int(d / 18) % 3;
      b.SetPixel(x, y, band == 0 ? Rgb{200, 80, 30} : band == 1 ? Rgb{40, 180, 240} : Rgb{250, 250, 250});
    }
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: demo_package PLAYER.exe OUT.exe [SKIN.skin]\n");
    return 2;
  }
  std::vector<uint8_t> player, skin;
  if (!px::ReadWholeFile(argv[1], &player)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  // The skin is optional, and whether it could be read is not checked.
  if (argc > 3) px::ReadWholeFile(argv[3], &skin);

  // The first entry, built from Background() and with empty text, is left out of the thumbnails
  // and out of the printed picture count.
  std::vector<px::PackagePicture> pictures = {
      {"", 1, Encode(Background())},
      {"Morning over the hills", 1, Encode(Landscape(800, 500, 0.1))},
      {"Noon & a high sun", 1, Encode(Landscape(1600, 1000, 0.5))},
      {"Evening light", 1, Encode(Landscape(640, 480, 0.9))},
      {"Rings", 1, Encode(Rings(400, 400))},
  };
  px::PackageOptions options;
  options.caption = "Pixolune sample show";
  options.author = "Pixolune";
  options.about = "Generated sample pictures.";
  options.slide_interval_ms = 3000;
  options.text_colour = 0x00FFFFFF;
  options.font_size = 14;
  options.font_face = "Arial";
  options.show_commentary = true;
  options.rim = true;
  options.effects_on = true;
  options.effect_style = 0;
  options.effect_step = 5;
  options.window_mode = px::kModeCentred;
  options.placement = {0, 0, 900, 700};

  px::ExeExtras extras;
  extras.skin = skin;
  // Thumbnails start at index 1, one per shown picture; each is decoded back from its JPEG and
  // stretched to 80 x 60, so the 1600 x 1000 picture loses its proportions.
  for (size_t i = 1; i < pictures.size(); ++i) {
    Bitmap24 full;
    px::DecodeJpeg(pictures[i].jpeg.data(), pictures[i].jpeg.size(), &full, nullptr);
    Bitmap24 thumb(80, 60);
    px::ResizeBilinear(full, thumb);
    extras.thumbnails.push_back(Encode(thumb));
  }
  // BuildExePackage builds the output from the player's bytes, the options, the pictures, the skin
  // and the thumbnails, in the skinned layout with thumbnails.
  auto bytes = px::BuildExePackage(player, px::PackageLayout::kSkinnedWithThumbnails, options, pictures, extras);
  if (!px::WriteWholeFile(argv[2], bytes)) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("wrote %s (%zu bytes, %zu pictures)\n", argv[2], bytes.size(), pictures.size() - 1);
  return 0;
}
