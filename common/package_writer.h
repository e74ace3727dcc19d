// Writing packages: the package part, and the whole-file layouts that append it with its
// trailing records to a player program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/package_file.h"
#include "common/package_records.h"

namespace px {

struct PackagePicture {
  std::string commentary;
  int32_t effect_style = 1;
  std::vector<uint8_t> jpeg;  // a complete JPEG file
};

// The package part: options (count and base filled in here), the entries, the data.
// pictures[0] is the background.
std::vector<uint8_t> BuildPackagePart(PackageOptions options, const std::vector<PackagePicture>& pictures,
                                      int32_t base);

// A `.qpk` file: the package part at offset 0.
std::vector<uint8_t> BuildQpkFile(const PackageOptions& options, const std::vector<PackagePicture>& pictures);

// What the EXE layouts append after the package part.
struct ExeExtras {
  std::vector<uint8_t> skin;                     // whole skin file (skinned layouts)
  std::vector<std::vector<uint8_t>> thumbnails;  // one JPEG per shown picture (thumbnail layout)
};

// An EXE package: the player program, the package part, the options copy, and the
// thumbnail and skin blocks with their trailing records as `layout` needs.
std::vector<uint8_t> BuildExePackage(const std::vector<uint8_t>& player, PackageLayout layout,
                                     const PackageOptions& options,
                                     const std::vector<PackagePicture>& pictures, const ExeExtras& extras);

// A screensaver or lanternslide: player program, package part, optional MP3 data, music
// entry, options copy. An empty mp3 writes the "no music" entry.
std::vector<uint8_t> BuildMusicPackage(const std::vector<uint8_t>& player, const PackageOptions& options,
                                       const std::vector<PackagePicture>& pictures,
                                       const std::vector<uint8_t>& mp3);

}  // namespace px
