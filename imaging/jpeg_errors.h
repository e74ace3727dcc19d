// How libjpeg-turbo's errors reach our callers: a fatal error jumps back to the call that
// started the work with the message kept; warnings are quiet. Shared by the decoder and the
// encoder, which live in files of their own so that a program links only what it uses.
#pragma once

#include <csetjmp>

#include <cstdio>  // jpeglib.h needs FILE

#include <jpeglib.h>

namespace px {

struct JpegErrors {
  static constexpr char kPrefix[] = "JPEG error: ";
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[sizeof kPrefix - 1 + JMSG_LENGTH_MAX];  // kPrefix and the library's message
};

// Fills the error manager: the library's message table, our handlers, no message yet.
void InitJpegErrors(JpegErrors& err);

// The library's message for the code and parameters in err, as its own formatter would
// write it (kept here so that no printf family comes with the library).
void FormatJpegMessage(const jpeg_error_mgr& err, char* out, size_t out_size);

// Why the library gave up, as our callers are told: its own lack of memory is ours
// (kNotEnoughMemory), anything else is the JPEG error's message. Copied into a string only
// once the library's object is destroyed: that copy may itself run out of memory.
const char* DescribeJpegError(const JpegErrors& err);

}  // namespace px
