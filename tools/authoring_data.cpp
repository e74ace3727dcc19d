// authoring_data: writes the authoring program's own data files into an install folder:
// the default and the offered background pictures, 48 x 48 icons, the splash picture, "Info.txt", sample
// effect sequences and a user skin with its "skins.ini" entry. Everything is drawn here; nothing is copied from elsewhere.
//   authoring_data FOLDER
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/skin_maker/skin_art.h"
#include "common/byte_source.h"
#include "imaging/jpeg_codec.h"

namespace {

using px::Bitmap24;
using px::Rgb;

// Takes colours in red, green, blue order and stores them in the blue, green, red order of Rgb's
// braces, so every call below reads as an ordinary RGB triple.
constexpr Rgb C(int r, int g, int b) { return Rgb{uint8_t(b), uint8_t(g), uint8_t(r)}; }

// Blends each channel linearly from a (t = 0) to b (t = 1) and rounds to nearest; for example
// channels 0 and 255 at t = 0.5 give 127.5 + 0.5, stored as 128.
Rgb Mix(Rgb a, Rgb b, double t) {
  auto m = [t](uint8_t x, uint8_t y) { return uint8_t(x + (y - x) * t + 0.5); };
  return Rgb{m(a.b, b.b), m(a.g, b.g), m(a.r, b.r)};
}

bool WriteJpeg(const std::string& path, const Bitmap24& picture) {
  std::vector<uint8_t> jpeg;
  std::string error;
  // Encodes at quality 90; the printed error text comes from the encoder, so it is empty when only
  // the file write failed.
  if (!px::EncodeJpeg(picture, 90, &jpeg, &error) || !px::WriteWholeFile(path, jpeg)) {
    std::fprintf(stderr, "authoring_data: cannot write %s %s\n", path.c_str(), error.c_str());
    return false;
  }
  return true;
}

bool WriteText(const std::string& path, const std::string& text) {
  return px::WriteWholeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// A sky-to-ground gradient with a sun and rolling hills.
Bitmap24 Landscape(int w, int h, Rgb sky_top, Rgb sky_bottom, Rgb hill, Rgb sun) {
  Bitmap24 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The horizon sits at 62% of the height and waves by 6% of it through one and a half sine
      // periods across the width; for 640 x 480 it runs between about 269 and 326 around 297.6.
      const double horizon = h * 0.62 + std::sin(x * 6.28 / w * 1.5) * h * 0.06;
      // Sky rows blend the two sky colours by y / horizon; ground rows darken toward a deep green
      // by (y - horizon) / h, which stays under about 0.44, so the ground never reaches that green
      // fully.
      Rgb c = y < horizon ? Mix(sky_top, sky_bottom, y / horizon) : Mix(hill, C(20, 40, 20), (y - horizon) / h);
      const double dx = x - w * 0.72, dy = y - h * 0.3;
      // The sun is a disc of radius 9% of the height, centred 72% across and 30% down, and only
      // sky rows lie there; for 640 x 480 its centre is (460.8, 144) and its radius 43.2.
      if (dx * dx + dy * dy < (h * 0.09) * (h * 0.09)) c = sun;
      b.SetPixel(x, y, c);
    }
  return b;
}

// A woven tile pattern.
Bitmap24 Tiles(int w, int h, Rgb a, Rgb b2) {
  Bitmap24 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Squares of 20 pixels alternate in a checker; band squares use colour a and ripple along x,
      // the others use b2 and ripple along y, which gives the woven look.
      const bool band = ((x / 20) + (y / 20)) % 2 == 0;
      const double shade = 0.5 + 0.5 * std::sin((band ? x : y) * 0.3);
      // Each pixel is lightened toward white by up to 25%, following the sine ripple.
      b.SetPixel(x, y, Mix(band ? a : b2, C(255, 255, 255), shade * 0.25));
    }
  return b;
}

// A 48 x 48 icon with a 256-colour palette: exactly 3774 bytes, as the icon lists require.
std::vector<uint8_t> Icon(Rgb ground, Rgb mark, int shape) {
  std::vector<uint8_t> f;
  auto u16 = [&](uint32_t v) { f.push_back(uint8_t(v)); f.push_back(uint8_t(v >> 8)); };
  auto u32 = [&](uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); };
  // Image block: 40-byte header, 256 four-byte palette entries, 48 x 48 one-byte pixels and an AND
  // mask of 48 rows of 8 bytes (48 bits padded to a 4-byte multiple); 3752 bytes, which with the
  // 22 bytes before it make 3774.
  const uint32_t image_size = 40 + 256 * 4 + 48 * 48 + 8 * 48;
  u16(0); u16(1); u16(1);                                   // icon file, one image
  f.push_back(48); f.push_back(48); f.push_back(0); f.push_back(0);
  // Directory entry: 48 x 48, one plane, 8 bits per pixel, the image size, and the image starting
  // at offset 22, right after the 6-byte header and this 16-byte entry.
  u16(1); u16(8); u32(image_size); u32(22);
  // Bitmap header with height 96, twice 48, because icon images count the colour rows and the mask
  // rows together; the pixel data size leaves out the palette.
  u32(40); u32(48); u32(96); u16(1); u16(8); u32(0); u32(48 * 48 + 8 * 48); u32(0); u32(0); u32(256); u32(0);
  // Palette: a ramp from the ground colour to the mark colour, then white.
  for (int i = 0; i < 256; ++i) {
    // Index i from 0 to 254 maps to t = i / 254, so index 0 is exactly the ground colour and 254
    // exactly the mark colour.
    Rgb c = i < 255 ? Mix(ground, mark, i / 254.0) : C(255, 255, 255);
    f.push_back(c.b); f.push_back(c.g); f.push_back(c.r); f.push_back(0);
  }
  for (int y = 0; y < 48; ++y)  // bottom-up rows
    for (int x = 0; x < 48; ++x) {
      // Rows are stored bottom-up, so the first stored row (y = 0) is the picture's bottom row,
      // 47.
      const int row = 47 - y;
      const double dx = x - 23.5, dy = row - 23.5;
      // Shape 0 is a circle of radius 18, shape 1 a diamond, and any other value a 36 x 24
      // rectangle, all centred on the icon.
      bool inside = shape == 0 ? dx * dx + dy * dy < 18 * 18
                    : shape == 1 ? std::abs(dx) + std::abs(dy) < 20
                                 : (std::abs(dx) < 18 && std::abs(dy) < 12);
      // Inside the shape the index falls by 2 per row downward (200 - 2 * row), shading along the
      // ramp; outside it rises from 10 to 57 left to right and stays close to the ground colour.
      f.push_back(uint8_t(inside ? 200 - (row * 2) : 10 + x));
    }
  for (int i = 0; i < 8 * 48; ++i) f.push_back(0);  // AND mask: all opaque
  return f;
}

px::skin_art::SkinDesign OceanSkin() {
  // Starts from the SmartnessSkin design and overrides only its names, its title colour and the
  // frame colours.
  px::skin_art::SkinDesign s = px::skin_art::SmartnessSkin();
  s.resource_name = "Ocean";
  s.display_name = "Ocean";
  s.metrics.title_colour = 0x00FFFFFF;
  s.colours.outline = C(10, 40, 70);
  s.colours.light = C(150, 200, 230);
  s.colours.mid = C(60, 130, 180);
  s.colours.inner = C(20, 70, 110);
  s.colours.caption_top = C(40, 120, 180);
  s.colours.caption_bottom = C(10, 60, 110);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: authoring_data FOLDER\n");
    return 2;
  }
  // Paths are joined with '/', so the Background, Icon, Effect and Skins sub-folders are addressed
  // beneath the given folder.
  const std::string root = std::string(argv[1]) + "/";
  // Each result is folded in with &=, so one failure does not stop the later files from being
  // written, and the exit code is 1 if any of them failed.
  bool ok = true;
  ok &= WriteJpeg(root + "Background/Dawn.jpg",
                  Landscape(640, 480, C(250, 170, 120), C(255, 230, 190), C(90, 130, 70), C(255, 250, 220)));
  ok &= WriteJpeg(root + "Background/Meadow.jpg",
                  Landscape(800, 600, C(70, 130, 220), C(190, 220, 250), C(80, 160, 60), C(255, 220, 80)));
  ok &= WriteJpeg(root + "Background/Tiles.jpg", Tiles(120, 40, C(200, 180, 140), C(150, 120, 90)));
  // The default background, as the authoring program makes it when it is missing.
  Bitmap24 white(100, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) white.SetPixel(x, y, C(255, 255, 255));
  ok &= WriteJpeg(root + "Background.jpg", white);
  ok &= WriteJpeg(root + "logo.jpg",
                  Landscape(400, 220, C(30, 40, 90), C(120, 90, 160), C(40, 60, 50), C(250, 230, 150)));
  ok &= px::WriteWholeFile(root + "Icon/Sun.ico", Icon(C(250, 240, 200), C(230, 120, 20), 0));
  ok &= px::WriteWholeFile(root + "Icon/Gem.ico", Icon(C(220, 240, 250), C(30, 90, 200), 1));
  ok &= px::WriteWholeFile(root + "Icon/Frame.ico", Icon(C(240, 240, 240), C(60, 140, 60), 2));
  ok &= WriteText(root + "Info.txt",
                  "[B]\r\nWelcome to Pixolune\r\n[G]\r\n"
                  "Collect your pictures on the filelist page: Add Files, Add Directory, or drop them here.\r\n"
                  "Give every picture an effect and a line of commentary.\r\n"
                  "Set the caption, the author and the about text on the information page,\r\n"
                  "and the background, password and slide interval on this page.\r\n"
                  "[B]\r\nThen build a package, a player program, a screensaver or a lanternslide.\r\n");

  // Sample effect sequences: one effect number per picture, each line ended by CR LF.
  const struct {
    const char* name;
    std::vector<int> effects;
  } sequences[] = {
      {"Gentle", {1, 2, 1, 2}},
      {"Slides", {3, 4, 5, 6}},
      {"Shades", {7, 8, 9}},
      {"Mixed", {2, 9, 4, 12, 1, 17, 6, 22, 3, 27}},
      {"Tour", {}},
  };
  for (const auto& sequence : sequences) {
    std::string text;
    // An empty list stands for every effect number from 1 to 29, one per line.
    if (sequence.effects.empty())
      for (int effect = 1; effect <= 29; ++effect) text += std::to_string(effect) + "\r\n";
    for (int effect : sequence.effects) text += std::to_string(effect) + "\r\n";
    // Each sequence goes to Effect/NAME.tx; for Shades the text is 7, 8 and 9, each followed by CR
    // LF.
    ok &= WriteText(root + "Effect/" + sequence.name + ".tx", text);
  }

  std::vector<uint8_t> skin;
  std::string error;
  // The && skips the write when the skin cannot be built; the error text is not printed.
  ok &= px::skin_art::BuildSkinFile(OceanSkin(), &skin, &error) &&
        px::WriteWholeFile(root + "Skins/Ocean.skin", skin);
  ok &= WriteJpeg(root + "Skins/Ocean.jpg", Landscape(160, 100, C(20, 70, 130), C(120, 190, 230), C(20, 90, 140),
                                                      C(240, 250, 255)));
  ok &= WriteJpeg(root + "Skins/OceanBk.jpg", Tiles(64, 64, C(40, 110, 170), C(20, 70, 120)));
  // The skin list names the one skin together with its .skin file, preview picture and background
  // picture, all written just above.
  ok &= WriteText(root + "Skins/skins.ini",
                  "[Skins]\r\nSkinsCount=1\r\n[Skin1]\r\nName=Ocean\r\nskin=Ocean.skin\r\nJpg=Ocean.jpg\r\nBk=OceanBk.jpg\r\n");
  return ok ? 0 : 1;
}
