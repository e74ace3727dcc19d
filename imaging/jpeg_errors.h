// How libjpeg-turbo's errors reach our callers: a fatal error jumps back to the call that
// started the work with the message kept; warnings are quiet. Shared by the decoder and the
// encoder, which live in files of their own so that a program links only what it uses.
#pragma once

#include <csetjmp>

#include <cstdio>  // jpeglib.h needs FILE

#include <jpeglib.h>

namespace px {

struct JpegErrors {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// Fills the error manager: the library's message table, our handlers, no message yet.
void InitJpegErrors(JpegErrors& err);

// The library's message for the code and parameters in err, as its own formatter would
// write it (kept here so that no printf family comes with the library).
void FormatJpegMessage(const jpeg_error_mgr& err, char* out, size_t out_size);

}  // namespace px
