// The five-page setup wizard in one dialog: welcome, licence, destination, installing,
// complete, under a blue header band that names the page.
#pragma once

#include <windows.h>

namespace px {

// Runs the wizard over the setup file this program is. 0 when it ended normally (installed
// or cancelled), 1 when the setup file could not be read.
int RunSetupWizard(HINSTANCE instance);

}  // namespace px
