// Whether an error text of a picture library says that one of its allocations failed.
// libpng and libtiff report a lack of memory by text only, in a handful of wordings
// ("Out of memory", "insufficient memory", "No space for ...", "Cannot allocate ...");
// their texts about their own limits ("... beyond the ... byte limit", "too large to fit
// in memory") and about damaged data are no lack of memory. Allocates nothing: it runs in
// the libraries' error callbacks.
#pragma once

namespace px {

bool SaysOutOfMemory(const char* text);

}  // namespace px
