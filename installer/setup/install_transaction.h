// Writing the payload's files so that a stop leaves the machine as it was. Each file is
// written under a temporary name beside its place; only when every file of every archive is
// written are they renamed into place, and a file they replace is kept aside under a
// temporary name until the end. A stop takes back all this run did: what it made is
// removed, what it replaced is put back.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "installer/core/payload_archive.h"

namespace px {

// Creates the folder `path` (no trailing separator) when it is not one yet; *made says
// whether this call made it. False with *error when it cannot.
bool EnsureFolder(const std::string& path, bool* made, std::string* error);

class InstallTransaction : public ArchiveFileSink {
 public:
  // destination ends in "\".
  explicit InstallTransaction(std::string destination);
  ~InstallTransaction() override;
  InstallTransaction(const InstallTransaction&) = delete;
  InstallTransaction& operator=(const InstallTransaction&) = delete;

  // The install folder with every missing level.
  bool CreateInstallFolder(std::string* error);
  // Writing one file under its temporary name. A file whose way leads through a junction or
  // symbolic link is refused, naming the entry.
  bool Begin(const ArchiveEntry& entry, std::string* error) override;
  bool Write(const uint8_t* bytes, size_t n, std::string* error) override;
  bool End(std::string* error) override;
  // Renames every written file into place.
  bool PlaceAll(std::string* error);
  // Removes the replaced files kept aside; those that cannot go are added to *failures.
  void Commit(std::vector<std::string>* failures);
  // Takes back everything this run did. Returns the paths it could not remove or put back.
  std::vector<std::string> RollBack();

 private:
  struct WrittenFile {
    std::string temporary, path, kept;  // kept: the replaced file, while it is kept aside
    bool placed = false;
  };
  bool MakeFolder(const std::string& path, std::string* error);
  void CloseOpenFile();

  std::string destination_;
  std::vector<std::string> made_folders_;  // in the order they were made
  std::vector<WrittenFile> files_;
  HANDLE open_ = INVALID_HANDLE_VALUE;
  bool committed_ = false;
};

}  // namespace px
