/*
 * Turns a Windows error code into the system's own text, trimmed of its line end, or "Error N."
 * when there is none.
 */
#include "win/system_message.h"

namespace px {

std::string SystemMessage(DWORD code) {
  char text[512] = "";
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text, sizeof(text),
                 nullptr);
  std::string s = text;
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s.empty() ? "Error " + std::to_string(code) + "." : s;
}

}  // namespace px
