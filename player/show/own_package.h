// Opening the package appended to the running program, with the one message every
// program that carries its own package shows when it cannot.
#pragma once

#include "player/core/slide_source.h"

namespace px {

// Opens the package at the end of the own program file; on failure shows the message and
// returns false, and the caller ends.
bool OpenOwnPackageOrSay(SlideSource& source, PackageLayout layout);

}  // namespace px
