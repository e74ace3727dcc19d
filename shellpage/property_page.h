// The "Picture package" page: shows the package's texts, picture count and password
// state, opens the package, and writes edited texts back.
#pragma once

#include <windows.h>
#include <prsht.h>

namespace px::shellpage {

class QpkExtension;

// A page over the extension's file; the page holds a reference on the extension until the
// property sheet destroys it. nullptr when the page cannot be made.
HPROPSHEETPAGE CreatePackagePage(QpkExtension* extension);

}  // namespace px::shellpage
