// Small inputs for the builder tests, made in memory: pictures, an icon file, a player
// program holding one icon image, a skin and a short MP3; and a scratch folder per test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "imaging/bitmap24.h"

namespace px::test {

// A picture with a little structure, so that its JPEG is not trivial.
Bitmap24 Pattern(int w, int h, int seed);
std::vector<uint8_t> JpegOf(const Bitmap24& picture);
std::vector<uint8_t> BmpOf(const Bitmap24& picture);

// A bitmap header of a 48 x 48 icon image (40, 48, 96, 1 plane, 8 bits) followed by
// `fill` bytes up to the image's full size.
std::vector<uint8_t> IconImage(uint8_t fill);
// A whole icon file (header, one directory entry, the image).
std::vector<uint8_t> IconFile(uint8_t fill);
// A player program of `size` bytes of 0x90 with an icon image (fill 0x11) at `icon_at`.
std::vector<uint8_t> PlayerWithIcon(size_t size, size_t icon_at);
// A skin file whose 11 pieces are tiny JPEGs.
std::vector<uint8_t> SkinFile();
// Three silent MPEG-1 Layer III frames.
std::vector<uint8_t> ShortMp3();

// An empty folder for one test (removed and made again each time).
std::string ScratchFolder(const std::string& name);
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadFile(const std::string& path);
// The names of the files in a folder, sorted.
std::vector<std::string> FolderContents(const std::string& folder);

}  // namespace px::test
