// picdecode IN OUT.ppm: reads any picture file the programs read, chosen by its extension
// with the same signature checks, and writes it as a 24-bit binary PPM.
#include <cstdio>
#include <string>
#include <vector>

#include "common/byte_source.h"
#include "imaging/picture_files.h"

// Returns 2 for wrong usage and 1 for any load or write failure.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: picdecode IN OUT.ppm\n");
    return 2;
  }
  px::Bitmap24 picture;
  // A signature mismatch prints the loader's message as it stands. A failure prints the detail
  // after the input path.
  const px::LoadResult result = px::LoadPictureFile(argv[1], px::SingleByteCodePage(), &picture);
  switch (result.status) {
    case px::LoadStatus::kLoaded: break;
    case px::LoadStatus::kSignatureMismatch:
      std::fprintf(stderr, "%s\n", result.message.c_str());
      return 1;
    case px::LoadStatus::kFailed:
      std::fprintf(stderr, "%s: %s\n", argv[1], result.detail.c_str());
      return 1;
    case px::LoadStatus::kNotReadable:
      std::fprintf(stderr, "%s: this kind of file is not read\n", argv[1]);
      return 1;
  }
  // Binary PPM header: width, height and maximum 255. A 2 x 1 picture gives "P6\n2 1\n255\n"
  // followed by 6 bytes.
  std::string header = "P6\n" + std::to_string(picture.Width()) + " " + std::to_string(picture.Height()) + "\n255\n";
  std::vector<uint8_t> bytes(header.begin(), header.end());
  for (int y = 0; y < picture.Height(); ++y) {
    const uint8_t* row = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x) {
      // PPM wants red first, so each pixel's three bytes are written in reverse of the bitmap's
      // order.
      bytes.push_back(row[x * 3 + 2]);
      bytes.push_back(row[x * 3 + 1]);
      bytes.push_back(row[x * 3]);
    }
  }
  if (!px::WriteWholeFile(argv[2], bytes)) {
    std::fprintf(stderr, "%s: cannot write\n", argv[2]);
    return 1;
  }
  return 0;
}
