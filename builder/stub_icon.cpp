/*
 * Checks that an icon file holds one 48 x 48 image of 256 colours and returns that image. It also
 * finds the matching image inside the player program and overwrites it in place. Both steps use
 * IsIconImageHeader to recognise an image by its bitmap header fields.
 */
#include "builder/stub_icon.h"

#include <cstring>

#include "common/byte_order.h"

namespace px {

bool IsIconImageHeader(const uint8_t* bytes, size_t size, size_t at) {
  // Testing at > size first keeps size - at from wrapping around.
  if (at > size || size - at < 16) return false;
  const uint8_t* h = bytes + at;
  return GetI32(h) == 40 && GetI32(h + 4) == 48 && GetI32(h + 8) == 96 && GetU16(h + 12) == 1 &&
         GetU16(h + 14) == 8;
}

bool ReadIconImage(const uint8_t* file, size_t size, std::vector<uint8_t>* image, std::string* error) {
  auto fail = [&](const char* why) {
    if (error) *error = why;
    return false;
  };
  if (size < kIconFileSize) return fail("The icon file is too short.");
  // Icon file header: reserved 0, type 1 (icon), one image.
  if (GetU16(file) != 0 || GetU16(file + 2) != 1 || GetU16(file + 4) != 1)
    return fail("The file is not an icon file with one image.");
  // Directory entry: 48 x 48, the image's size and its place right after the entry.
  const uint8_t* entry = file + 6;
  // 22 is the 6-byte header plus the 16-byte entry, so the image must start right after the
  // directory.
  if (entry[0] != 48 || entry[1] != 48 || GetI32(entry + 8) != int32_t(kIconImageSize) || GetI32(entry + 12) != 22)
    return fail("The icon is not a 48 x 48 icon.");
  if (!IsIconImageHeader(file, size, 22)) return fail("The icon is not a 48 x 48 icon of 256 colours.");
  if (image) image->assign(file + 22, file + kIconFileSize);
  return true;
}

int64_t FindStubIcon(const std::vector<uint8_t>& stub) {
  if (stub.size() < kIconImageSize) return -1;
  // The scan starts at size - kIconImageSize and counts down to 0. Testing the byte 40 first skips
  // the full header check at most offsets.
  for (size_t at = stub.size() - kIconImageSize + 1; at-- > 0;)
    if (stub[at] == 40 && IsIconImageHeader(stub.data(), stub.size(), at)) return int64_t(at);
  return -1;
}

bool PatchStubIcon(std::vector<uint8_t>* stub, const std::vector<uint8_t>& image, std::string* error) {
  if (image.size() != kIconImageSize || !IsIconImageHeader(image.data(), image.size(), 0)) {
    if (error) *error = "The icon is not a 48 x 48 icon of 256 colours.";
    return false;
  }
  const int64_t at = FindStubIcon(*stub);
  if (at < 0) {
    if (error) *error = "The player program holds no 48 x 48 icon to replace.";
    return false;
  }
  // Only the image bytes are overwritten, so the program keeps its length.
  std::memcpy(stub->data() + at, image.data(), kIconImageSize);
  return true;
}

}  // namespace px
