// The record at the very end of a setup file: the wizard's texts, the folder, group and
// program names of the installation, and where the payload table lies. 6484 bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace px {

constexpr size_t kSetupTrailerSize = 6484;

struct SetupTrailer {
  std::string title;           // the wizard's window title
  std::string licence;         // page 2
  std::string welcome;         // page 1
  std::string default_folder;  // below the program-files folder
  std::string readme;          // in the install folder; empty = none
  std::string group;           // Start-menu folder, uninstall key and desktop shortcut name
  std::string main_program;
  std::string main_arguments;
  std::string main_shortcut;
  std::string second_program;  // empty = none
  std::string second_arguments;
  std::string second_shortcut;
  std::string third_program;   // empty = none
  std::string third_shortcut;
  uint32_t archive_count = 0;
  uint32_t table_offset = 0;    // from the start of the file: the installer program's length
  uint32_t payload_length = 0;  // table and streams together; informative only
};

// Texts longer than their fields are cut to fit.
std::array<uint8_t, kSetupTrailerSize> EncodeSetupTrailer(const SetupTrailer& trailer);
// Every text is read within its field, whatever its length byte or terminator says.
SetupTrailer DecodeSetupTrailer(const uint8_t* bytes);

}  // namespace px
