/*
 * Checks the JPEG codec built on libjpeg. It covers a lossy round trip, greyscale files widened to
 * three equal channels, and damaged data returned as false with a message instead of ending the
 * process. It also checks how FormatJpegMessage fills the library's message templates from the
 * numeric and text parameters in its error fields. The message codes come from jerror.h, so every
 * case is checked against the same codes the library raises.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

#include "imaging/jpeg_codec.h"
#include "imaging/jpeg_errors.h"
#include "tests/shared/libjpeg_files.h"

namespace px {
namespace {

TEST(JpegCodec, RoundTripKeepsSizeAndColour) {
  Bitmap24 b(33, 17);
  b.Fill(Rgb{20, 120, 220});
  std::vector<uint8_t> jpeg;
  ASSERT_TRUE(EncodeJpeg(b, 90, &jpeg, nullptr));
  Bitmap24 back;
  std::string error;
  ASSERT_TRUE(DecodeJpeg(jpeg.data(), jpeg.size(), &back, &error)) << error;
  EXPECT_EQ(back.Width(), 33);
  EXPECT_EQ(back.Height(), 17);
  Rgb c = back.Pixel(16, 8);
  // Rgb{20, 120, 220} comes back with r near 220 and b near 20, so the brace order is b, g, r; the
  // tolerance of 3 allows for lossy coding.
  EXPECT_NEAR(c.r, 220, 3);
  EXPECT_NEAR(c.g, 120, 3);
  EXPECT_NEAR(c.b, 20, 3);
}

TEST(JpegCodec, GreyscaleBecomes24Bit) {
  auto jpeg = FlatLibjpegFile(10, 6, 1, false, 77);
  Bitmap24 b;
  ASSERT_TRUE(DecodeJpeg(jpeg.data(), jpeg.size(), &b, nullptr));
  Rgb c = b.Pixel(5, 3);
  EXPECT_NEAR(c.r, 77, 1);
  EXPECT_EQ(c.r, c.g);
  EXPECT_EQ(c.g, c.b);
}

// Damaged data comes back as an error, never an abort of the process.
TEST(JpegCodec, DamagedDataIsAnError) {
  Bitmap24 b(40, 40);
  b.Fill(Rgb{1, 2, 3});
  std::vector<uint8_t> good;
  ASSERT_TRUE(EncodeJpeg(b, 90, &good, nullptr));
  std::string error;
  Bitmap24 out;
  // Three bytes of a good file, a start that is not JPEG, and a 20-byte header with no scan all
  // fail; after these the output stays empty and the error text is set.
  EXPECT_FALSE(DecodeJpeg(good.data(), 3, &out, &error));
  const std::vector<uint8_t> not_jpeg = {'B', 'M', 0, 0, 0, 0};
  EXPECT_FALSE(DecodeJpeg(not_jpeg.data(), not_jpeg.size(), &out, &error));
  std::vector<uint8_t> header_only(good.begin(), good.begin() + 20);
  EXPECT_FALSE(DecodeJpeg(header_only.data(), header_only.size(), &out, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(out.Empty());
  // Corrupt scan data still decodes to a picture of the right size.
  std::vector<uint8_t> scrambled = good;
  // Flips bits in every seventh byte from the middle on, sparing the last two bytes. The decoder
  // may accept or refuse this, so the width is checked only on success.
  for (size_t i = good.size() / 2; i < good.size() - 2; i += 7) scrambled[i] ^= 0x5A;
  Bitmap24 partial;
  if (DecodeJpeg(scrambled.data(), scrambled.size(), &partial, &error)) {
    EXPECT_EQ(partial.Width(), 40);
  }
}

// The library's messages, formatted by our own code, read as the library writes them.
TEST(JpegCodec, ErrorMessagesCarryTheirValues) {
  struct Case {
    int code;
    std::vector<int> numbers;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {JERR_BAD_PRECISION, {12}, nullptr, "Unsupported JPEG data precision 12"},
      {JERR_NO_SOI, {0x42, 0x4D}, nullptr, "Not a JPEG file: starts with 0x42 0x4d"},
      {JERR_UNKNOWN_MARKER, {5}, nullptr, "Unsupported marker type 0x05"},
      {JTRC_QUANTVALS, {1, 22, 333, 4, 5, 6, 7, 8}, nullptr,
       "           1   22  333    4    5    6    7    8"},
      {JERR_TFILE_CREATE, {}, "tmp1", "Failed to create temporary file tmp1"},
      {-3, {}, nullptr, "Bogus message code -3"},
      {99999, {}, nullptr, "Bogus message code 99999"},
  };
  for (const Case& c : cases) {
    JpegErrors err;
    InitJpegErrors(err);
    err.base.msg_code = c.code;
    // The parameters go into the error fields the way the library fills them before a message is
    // formatted.
    for (size_t k = 0; k < c.numbers.size(); ++k) err.base.msg_parm.i[k] = c.numbers[k];
    if (c.text) std::strcpy(err.base.msg_parm.s, c.text);
    char out[JMSG_LENGTH_MAX];
    FormatJpegMessage(err.base, out, sizeof out);
    EXPECT_STREQ(out, c.expected);
  }
  // A message longer than the buffer is cut, never overrun.
  JpegErrors err;
  InitJpegErrors(err);
  err.base.msg_code = JERR_BAD_PRECISION;
  char small[10];
  FormatJpegMessage(err.base, small, sizeof small);
  // Nine characters and the terminator fill the 10-byte buffer.
  EXPECT_STREQ(small, "Unsupport");
}

}  // namespace
}  // namespace px
