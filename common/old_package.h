// The older package layout (".qpu"): a 1200-byte header, 124-byte picture records and the
// JPEG data. Read only: no program of the system writes it, the viewer shows it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/byte_source.h"
#include "common/package_file.h"
#include "common/package_records.h"

namespace px {

struct OldPackageOptions {
  static constexpr size_t kSize = 1200;
  static constexpr size_t kTitleMax = 50, kAboutField = 1024, kPasswordField = 6, kAuthorMax = 25,
                          kFontFaceField = 64, kFontFaceUsed = 40;

  std::string magic;        // "QPU"
  std::string title;
  std::string about;        // lines joined by CR LF
  std::string password;     // at most 5 characters
  std::string author;
  bool password_on = false;
  int32_t slide_interval_ms = 0;
  int32_t count = 0;        // entries, the background entry 0 included
  uint32_t text_colour = 0;
  int32_t font_size = 8;
  std::string font_face;    // at most the first 40 characters
  bool rim = false;
  bool effects_on = true;

  static OldPackageOptions Parse(const uint8_t* bytes);  // kSize bytes
  void Serialize(uint8_t* bytes) const;                  // kSize bytes (test fixtures)
  bool HasMagic() const { return magic == "QPU"; }

  // The same values in the newer header, so the shared show code can read them. The
  // fields the older layout lacks keep their defaults.
  PackageOptions AsPackageOptions() const;
};

struct OldPictureEntry {
  static constexpr size_t kSize = 124;
  std::string commentary;
  int32_t data_offset = 0;  // from the start of the file
  int32_t data_size = 0;

  static OldPictureEntry Parse(const uint8_t* bytes);
  void Serialize(uint8_t* bytes) const;
};

inline constexpr uint64_t kOldRecordArea = OldPackageOptions::kSize;

// Reads the older header at offset 0 and checks the package as LocatePackage checks a
// ".qpk": the magic, a count of at least 2, the record table and every entry's data
// inside the file. The result reads its entries through ReadPictureEntry.
PackageError LocateOldPackage(ByteSource& file, OldPackageOptions* header, LocatedPackage* out);

// A whole ".qpu" file, for tests: header, records, then the data of each picture.
std::vector<uint8_t> BuildOldPackageFile(OldPackageOptions header,
                                         const std::vector<std::pair<std::string, std::vector<uint8_t>>>& pictures);

}  // namespace px
