/*
 * Opens the package in the running program's own file, or shows one error box and returns false.
 */
#include "player/show/own_package.h"

#include <windows.h>

#include <memory>

#include "win/module_path.h"

namespace px {

bool OpenOwnPackageOrSay(SlideSource& source, PackageLayout layout) {
  auto file = std::make_unique<FileByteSource>();
  // A file that opens but holds no valid package fails the same way.
  if (file->Open(OwnProgramPath()) && source.Open(std::move(file), layout) == PackageError::kNone) return true;
  MessageBoxA(nullptr, "This program's picture package is missing or damaged, so there is nothing to show.", "Error",
              MB_OK | MB_ICONERROR);
  return false;
}

}  // namespace px
