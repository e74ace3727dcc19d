// The pictures of one package: its file, where the package lies in it, and reading and
// decoding one entry.
#pragma once

#include <memory>
#include <string>

#include "common/byte_source.h"
#include "common/package_file.h"
#include "imaging/bitmap24.h"

namespace px {

class SlideSource {
 public:
  // Takes the opened file; locates the package in the given layout.
  PackageError Open(std::unique_ptr<ByteSource> file, PackageLayout layout);
  // Takes a file whose package has been located and checked already.
  void Adopt(std::unique_ptr<ByteSource> file, const LocatedPackage& package);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }

  ByteSource& File() { return *file_; }
  const LocatedPackage& Package() const { return package_; }
  const PackageOptions& Options() const { return package_.options; }
  int Count() const { return package_.count; }

  // Reads entry `index` and decodes its JPEG data. On failure the entry is still filled
  // when its record could be read, the picture is empty, and *error says why.
  bool LoadEntry(int index, PictureEntry* entry, Bitmap24* picture, std::string* error);

 private:
  std::unique_ptr<ByteSource> file_;
  LocatedPackage package_;
};

}  // namespace px
