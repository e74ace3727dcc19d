// Virtual-key codes that the players' key map uses, with the system's values, so that
// the portable key map and the window procedures speak of the same keys.
#pragma once

namespace px::vk {

constexpr int kBack = 0x08, kReturn = 0x0D, kEscape = 0x1B, kSpace = 0x20;
constexpr int kPageUp = 0x21, kPageDown = 0x22, kEnd = 0x23, kHome = 0x24;
constexpr int kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28;
constexpr int kAdd = 0x6B, kSubtract = 0x6D;  // numeric pad plus and minus
constexpr int kF1 = 0x70;                     // F2..F8 follow
constexpr int kTilde = 0xC0;                  // the key left of 1 on US layouts

constexpr int Letter(char c) { return c; }  // upper-case letters are their own codes
constexpr int Digit(int d) { return '0' + d; }
constexpr int Function(int n) { return kF1 + n - 1; }

}  // namespace px::vk
