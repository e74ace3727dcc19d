// The program icon of a built package: the icon files offered for packages hold one 48 x 48
// image of 256 colours, and every player program carries such an image in its resources.
// The builder writes the chosen image over the player's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace px {

// An icon image: 40-byte bitmap header, 1024-byte palette, 48 x 48 8-bit pixels, mask.
constexpr size_t kIconImageSize = 3752;
// The icon file: 6-byte header, one 16-byte directory entry, the image.
constexpr size_t kIconFileSize = 22 + kIconImageSize;

// True when the bytes hold an icon image header of this kind at `at`: header size 40,
// width 48, height 96 (image and mask), 1 plane, 8 bits per pixel.
bool IsIconImageHeader(const uint8_t* bytes, size_t size, size_t at);

// Checks an icon file (its header, its one directory entry and the image header) and
// hands back its image. False, with the reason, for anything else.
bool ReadIconImage(const uint8_t* file, size_t size, std::vector<uint8_t>* image, std::string* error);
inline bool IsPackageIcon(const std::vector<uint8_t>& file) {
  return ReadIconImage(file.data(), file.size(), nullptr, nullptr);
}

// The offset of the player program's icon image: the last place whose whole image lies in
// the program, searched backwards from its length minus kIconImageSize. -1 when none.
int64_t FindStubIcon(const std::vector<uint8_t>& stub);

// Overwrites the player program's icon image with `image` (kIconImageSize bytes); the
// program keeps its length. A program without such an image is an error, never skipped.
bool PatchStubIcon(std::vector<uint8_t>* stub, const std::vector<uint8_t>& image, std::string* error);

}  // namespace px
