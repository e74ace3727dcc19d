/*
 * Builds the property page's registry table and parses GUID text. ShellPageRegistryKeys returns
 * one RegistryKeySpec per key, each giving root, path, whether the key is replaced whole, whether
 * unregistering deletes it, and its values; module_path goes only into InprocServer32's default
 * value. The handler key comes from ShellPageHandlerKey, so the table uses the same path that
 * function gives other callers.
 */
#include "common/shell_page_keys.h"

#include "common/hex_digits.h"

namespace px {

std::string ShellPageHandlerKey() { return std::string("*\\shellex\\PropertySheetHandlers\\") + kQpkClassId; }

std::vector<RegistryKeySpec> ShellPageRegistryKeys(const std::string& module_path) {
  const std::string clsid_key = std::string("CLSID\\") + kQpkClassId;
  const RegistryRoot hkcr = RegistryRoot::kClassesRoot;
  // Order matters: parents come before their children, so writing front to back creates each
  // parent first and removing back to front deletes children first.
  return {
      // The application identifier ("AppID" itself is never removed).
      {hkcr, std::string("AppID\\") + kQpkAppId, false, true, {{"", "QpkShell"}}},
      {hkcr, "AppID\\QpkShell.DLL", false, true, {{"AppID", kQpkAppId}}},
      // Programmatic identifiers.
      {hkcr, kQpkProgId, false, true, {{"", kQpkClassName}}},
      {hkcr, std::string(kQpkProgId) + "\\CLSID", false, true, {{"", kQpkClassId}}},
      {hkcr, kQpkIndependentProgId, false, true, {{"", kQpkClassName}}},
      {hkcr, std::string(kQpkIndependentProgId) + "\\CLSID", false, true, {{"", kQpkClassId}}},
      {hkcr, std::string(kQpkIndependentProgId) + "\\CurVer", false, true, {{"", kQpkProgId}}},
      // The class ("CLSID" itself is never removed).
      {hkcr, clsid_key, true, true, {{"", kQpkClassName}, {"AppID", kQpkAppId}}},
      {hkcr, clsid_key + "\\ProgID", false, true, {{"", kQpkProgId}}},
      {hkcr, clsid_key + "\\VersionIndependentProgID", false, true, {{"", kQpkIndependentProgId}}},
      {hkcr, clsid_key + "\\InprocServer32", false, true, {{"", module_path}, {"ThreadingModel", "Apartment"}}},
      {hkcr, clsid_key + "\\TypeLib", false, true, {{"", kQpkTypeLibId}}},
      // The page for every file type; the handler decides by the extension.
      {hkcr, ShellPageHandlerKey(), true, true, {{"", kQpkClassName}}},
      // Shells that load approved extensions only; the key stays, the value goes.
      {RegistryRoot::kLocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\Shell Extensions\\Approved",
       false, false, {{kQpkClassId, kQpkClassName}}},
  };
}

bool ParseGuidText(const std::string& text, GuidFields* guid) {
  // 32 hex digits in groups of 8-4-4-4-12 between braces.
  static const char kPattern[] = "{........-....-....-....-............}";
  // Any text that is not exactly the pattern's 38 characters is refused before a digit is read.
  if (text.size() != sizeof kPattern - 1) return false;
  uint8_t bytes[16] = {};
  int nibbles = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (kPattern[i] != '.') {
      if (text[i] != kPattern[i]) return false;
      continue;
    }
    const int v = HexDigitValue(text[i]);
    if (v < 0) return false;
    // Two digits make one byte, the first in the high nibble, so the 32 digits fill bytes[0..15]
    // in text order.
    bytes[nibbles / 2] = uint8_t(bytes[nibbles / 2] << 4 | v);
    ++nibbles;
  }
  // The first three groups read big-endian as written: "{12345678-9ABC-DEF0-..." gives data1
  // 0x12345678, data2 0x9ABC, data3 0xDEF0; the last 16 digits go to data4 byte by byte.
  guid->data1 = uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
  guid->data2 = uint16_t(bytes[4] << 8 | bytes[5]);
  guid->data3 = uint16_t(bytes[6] << 8 | bytes[7]);
  for (int i = 0; i < 8; ++i) guid->data4[i] = bytes[8 + i];
  return true;
}

}  // namespace px
