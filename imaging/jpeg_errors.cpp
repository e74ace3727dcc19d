/*
 * Gives libjpeg-turbo an error manager whose fatal handler writes kPrefix and the library's
 * formatted message into JpegErrors::message, then longjmps to the caller's setjmp on err.jump.
 * Warnings and output are dropped. The message table is made by expanding the header's JMESSAGE
 * entries into an array. FormatJpegMessage reproduces the library's printf-style formatting over
 * that table, and DecodeJpegError then picks the text that callers see.
 */
#include "imaging/jpeg_errors.h"

#include <cstring>

#include <jerror.h>  // the message codes; included again below for their texts

#include "imaging/bitmap24.h"

namespace px {
namespace {

// The library's message table, made from its message header as the header describes. The
// version and copyright texts come from a header the library does not install: they are
// informational messages we never show.
#ifndef JVERSION
#define JVERSION ""
#endif
#ifndef JCOPYRIGHT_SHORT
#define JCOPYRIGHT_SHORT ""
#endif
// Each entry becomes its text and a comma, so array positions match message codes; the trailing
// nullptr is not a message and is taken off every count below.
#define JMESSAGE(code, string) string,
const char* const kMessages[] = {
#include <jerror.h>
    nullptr};
#undef JMESSAGE

void OnError(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegErrors*>(info->err);
  // sizeof counts the prefix's terminating zero, so one is taken off and the message is written
  // right after the prefix.
  constexpr size_t kPrefixLength = sizeof JpegErrors::kPrefix - 1;
  std::memcpy(err->message, JpegErrors::kPrefix, kPrefixLength);
  FormatJpegMessage(*info->err, err->message + kPrefixLength, sizeof err->message - kPrefixLength);
  // The jump lands at the caller's setjmp, which then sees 1; control never returns to the
  // library.
  std::longjmp(err->jump, 1);
}

void OnMessage(j_common_ptr, int) {}  // warnings (corrupt but decodable data) are quiet
void OnOutput(j_common_ptr) {}
void OnFormat(j_common_ptr info, char* buffer) { FormatJpegMessage(*info->err, buffer, JMSG_LENGTH_MAX); }
void OnReset(j_common_ptr info) {
  info->err->num_warnings = 0;
  info->err->msg_code = 0;
}

// Appends the number with at least `width` digits (padded with `pad`) in base 10 or 16.
void PutNumber(long long value, bool is_unsigned, int base, int width, char pad, char*& at, char* end) {
  char digits[24];
  int n = 0;
  bool negative = !is_unsigned && value < 0;
  // Unsigned conversions go through unsigned int, as %u or %x of an int would, while signed values
  // are made positive and given their sign after the digits.
  unsigned long long v = is_unsigned ? (unsigned long long)(unsigned int)value
                                     : (unsigned long long)(negative ? -value : value);
  // Digits come least significant first and are written out reversed. For example, 255 in base 16
  // with width 4 and pad '0' gives "00ff"; the do-loop makes zero give one digit.
  do {
    digits[n++] = "0123456789abcdef"[v % unsigned(base)];
    v /= unsigned(base);
  } while (v);
  if (negative) digits[n++] = '-';
  for (int k = n; k < width && at < end; ++k) *at++ = pad;
  while (n > 0 && at < end) *at++ = digits[--n];
}

}  // namespace

void FormatJpegMessage(const jpeg_error_mgr& err, char* out, size_t out_size) {
  const int count = int(sizeof kMessages / sizeof kMessages[0]) - 1;
  const int code = err.msg_code;
  const char* format = nullptr;
  // Code 0 is left to the fallback text. Add-on codes are used only when an add-on table is set.
  if (code > 0 && code < count) {
    format = kMessages[code];
  } else if (err.addon_message_table && code >= err.first_addon_message && code <= err.last_addon_message) {
    format = err.addon_message_table[code - err.first_addon_message];
  }
  long long bogus = code;
  const bool known = format != nullptr;
  if (!known) format = kMessages[0];  // "Bogus message code %d"
  char* at = out;
  // One byte is kept for the terminating zero, so out_size must be at least 1.
  char* const end = out + out_size - 1;
  int next_int = 0;
  for (const char* p = format; *p && at < end; ++p) {
    if (*p != '%') {
      *at++ = *p;
      continue;
    }
    ++p;
    const char pad = *p == '0' ? '0' : ' ';
    int width = 0;
    while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0');
    while (*p == 'l') ++p;
    // Integers are taken in order from the eight msg_parm.i slots, and 0 is used past them. The
    // fallback format instead takes the code itself.
    const long long value = known ? (next_int < 8 ? err.msg_parm.i[next_int] : 0) : bogus;
    switch (*p) {
      case 's':
        // Copies up to the zero or JMSG_STR_PARM_MAX bytes and uses no integer slot.
        for (const char* s = err.msg_parm.s; *s && s < err.msg_parm.s + JMSG_STR_PARM_MAX && at < end;) *at++ = *s++;
        break;
      case 'c':
        *at++ = char(value);
        ++next_int;
        break;
      case 'd': PutNumber(value, false, 10, width, pad, at, end); ++next_int; break;
      case 'u': PutNumber(value, true, 10, width, pad, at, end); ++next_int; break;
      case 'x': PutNumber(value, true, 16, width, pad, at, end); ++next_int; break;
      case '%': *at++ = '%'; break;
      // A trailing % steps back so the loop's ++p lands on the zero and stops.
      case 0: --p; break;
      default: break;
    }
  }
  *at = 0;
}

const char* DescribeJpegError(const JpegErrors& err) {
  return err.base.msg_code == JERR_OUT_OF_MEMORY ? kNotEnoughMemory : err.message;
}

void InitJpegErrors(JpegErrors& err) {
  std::memset(&err.base, 0, sizeof err.base);
  err.base.error_exit = OnError;
  err.base.emit_message = OnMessage;
  err.base.output_message = OnOutput;
  err.base.format_message = OnFormat;
  err.base.reset_error_mgr = OnReset;
  err.base.jpeg_message_table = kMessages;
  // Codes start at 0, so N messages plus the terminator give last code N-1.
  err.base.last_jpeg_message = int(sizeof kMessages / sizeof kMessages[0]) - 2;
  err.message[0] = 0;
}

}  // namespace px
