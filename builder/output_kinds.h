// The four kinds of output and the six EXE window styles: which player program each one
// carries, how its records trail the package, and the option values that depend on the kind.
#pragma once

#include "common/package_file.h"
#include "common/package_records.h"

namespace px {

enum class OutputKind { kQpk, kExe, kScreensaver, kLanternslide };

constexpr int kWindowStyleCount = 6;

// One EXE window style (`WindowStyle` 0..5).
struct WindowStyleInfo {
  const char* caption;   // the option's text in the EXE options window
  const char* resource;  // the player program's resource name in the authoring program
  PackageLayout layout;  // what follows the options copy
  bool skinned;          // carries a skin, so the skin is chosen before building
};

// The styles from top to bottom on screen.
constexpr int kWindowStyleScreenOrder[kWindowStyleCount] = {0, 4, 5, 1, 2, 3};

// style must be 0..kWindowStyleCount-1.
const WindowStyleInfo& DescribeWindowStyle(int style);
bool IsWindowStyle(int style);

// The resource name of the player program an output carries (nullptr for a `.qpk` file or
// a style out of range).
const char* PlayerResourceFor(OutputKind kind, int style);

// How the records trail the package in an output of this kind.
PackageLayout LayoutFor(OutputKind kind, int style);

// The options as an output of this kind stores them: a `.qpk` file and the full-screen
// players store the default window placement, a white toolbar colour and no face name;
// an EXE package keeps what was chosen. Count and base are filled in when writing.
PackageOptions OptionsForOutput(PackageOptions options, OutputKind kind);

}  // namespace px
