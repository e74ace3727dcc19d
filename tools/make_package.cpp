// Builds a package from picture files through the package builder, as the authoring
// program does:
//   make_package [OPTIONS] OUT BACKGROUND PICTURE...
// A picture may be given as PATH|EFFECT|COMMENTARY. Options:
//   --exe STYLE        an EXE package of window style 0..5 (needs --player)
//   --saver            a screensaver (needs --player)
//   --lanternslide     a lanternslide (needs --player)
//                      (none of these: a .qpk file)
//   --player FILE      the player program
//   --icon FILE        a 48 x 48 256-colour .ico file (default: the player's own icon)
//   --skin FILE        the .skin file of the skinned styles
//   --mp3 FILE         music for a screensaver or lanternslide
//   --caption TEXT, --author TEXT, --about TEXT, --interval MS, --effect N (-1, 0..29),
//   --mode N and --placement L,T,W,H (EXE window placement), --commentary (show it)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "builder/package_builder.h"
#include "builder/stub_icon.h"
#include "common/byte_source.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: make_package [--exe STYLE | --saver | --lanternslide] [--player FILE] [--icon FILE]\n"
               "                    [--skin FILE] [--mp3 FILE] [--caption TEXT] [--author TEXT] [--about TEXT]\n"
               "                    [--interval MS] [--effect N] [--mode N] [--placement L,T,W,H] [--commentary]\n"
               "                    OUT BACKGROUND PICTURE[|EFFECT|COMMENTARY]...\n");
  return 2;
}

bool ReadOrSay(const std::string& path, std::vector<uint8_t>* bytes) {
  if (px::ReadWholeFile(path, bytes)) return true;
  std::fprintf(stderr, "cannot read %s\n", path.c_str());
  return false;
}

// An icon file around the player's own icon image, so that the build keeps it.
bool OwnIcon(const std::vector<uint8_t>& player, std::vector<uint8_t>* icon) {
  const int64_t at = px::FindStubIcon(player);
  if (at < 0) return false;
  icon->assign(22, 0);
  (*icon)[2] = 1, (*icon)[4] = 1, (*icon)[6] = 48, (*icon)[7] = 48, (*icon)[10] = 1, (*icon)[12] = 8;
  const uint32_t size = px::kIconImageSize;
  for (int i = 0; i < 4; ++i) (*icon)[14 + i] = uint8_t(size >> (8 * i));
  (*icon)[18] = 22;
  icon->insert(icon->end(), player.begin() + at, player.begin() + at + long(px::kIconImageSize));
  return true;
}

px::BuildPicture ParsePicture(const std::string& arg) {
  px::BuildPicture p;
  const size_t bar = arg.find('|');
  p.path = arg.substr(0, bar);
  if (bar != std::string::npos) {
    const size_t bar2 = arg.find('|', bar + 1);
    p.effect_style = std::atoi(arg.substr(bar + 1, bar2 - bar - 1).c_str());
    if (bar2 != std::string::npos) p.commentary = arg.substr(bar2 + 1);
  }
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  px::BuildRequest request;
  std::string player_path, icon_path, skin_path, mp3_path;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", a.c_str());
        std::exit(Usage());
      }
      return argv[++i];
    };
    if (a == "--exe") {
      request.kind = px::OutputKind::kExe;
      request.window_style = std::atoi(value().c_str());
    } else if (a == "--saver") {
      request.kind = px::OutputKind::kScreensaver;
    } else if (a == "--lanternslide") {
      request.kind = px::OutputKind::kLanternslide;
    } else if (a == "--player") {
      player_path = value();
    } else if (a == "--icon") {
      icon_path = value();
    } else if (a == "--skin") {
      skin_path = value();
    } else if (a == "--mp3") {
      mp3_path = value();
    } else if (a == "--caption") {
      request.options.caption = value();
    } else if (a == "--author") {
      request.options.author = value();
    } else if (a == "--about") {
      request.options.about = value();
    } else if (a == "--interval") {
      request.options.slide_interval_ms = std::atoi(value().c_str());
    } else if (a == "--effect") {
      request.options.effect_style = std::atoi(value().c_str());
    } else if (a == "--mode") {
      request.options.window_mode = std::atoi(value().c_str());
    } else if (a == "--placement") {
      const std::string v = value();
      if (std::sscanf(v.c_str(), "%d,%d,%d,%d", &request.options.placement[0], &request.options.placement[1],
                      &request.options.placement[2], &request.options.placement[3]) != 4)
        return Usage();
    } else if (a == "--commentary") {
      request.options.show_commentary = true;
    } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
      std::fprintf(stderr, "unknown option %s\n", a.c_str());
      return Usage();
    } else {
      positional.push_back(a);
    }
  }
  if (positional.size() < 3) return Usage();
  request.output_path = positional[0];
  for (size_t i = 1; i < positional.size(); ++i) request.pictures.push_back(ParsePicture(positional[i]));

  if (!player_path.empty() && !ReadOrSay(player_path, &request.player)) return 1;
  if (!skin_path.empty() && !ReadOrSay(skin_path, &request.skin)) return 1;
  request.skin_path = skin_path;
  request.music_path = mp3_path;
  if (!icon_path.empty()) {
    if (!ReadOrSay(icon_path, &request.icon)) return 1;
  } else if (!request.player.empty() && !OwnIcon(request.player, &request.icon)) {
    std::fprintf(stderr, "%s holds no 48 x 48 icon of 256 colours: give one with --icon\n", player_path.c_str());
    return 1;
  }

  const px::BuildResult r = px::PackageBuilder().Build(request);
  if (!r.ok()) {
    std::fprintf(stderr, "%s\n", r.message.c_str());
    return 1;
  }
  std::printf("wrote %s (%llu bytes, %zu pictures)\n", request.output_path.c_str(),
              static_cast<unsigned long long>(r.size), request.pictures.size() - 1);
  return 0;
}
