// Writing and removing the shell's file-type keys of the picture packages. One routine for
// the viewer, the authoring program and the installer.
#pragma once

#include <string>

#include "common/file_types.h"

namespace px {

// Writes the type's keys under HKEY_CLASSES_ROOT for the program at program_path. Every
// registry call is checked; false with *error saying which key failed.
bool RegisterPackageType(PackageFileType type, const std::string& program_path, std::string* error);
// Removes the extension key, the open command and the icon key, each with the keys below it;
// keys that are not there count as removed. Every key is tried; false with *error naming
// each one that could not be removed.
bool UnregisterPackageType(PackageFileType type, std::string* error);

}  // namespace px
