// The system's 8-bit code page as the portable text routines need it.
#pragma once

#include "common/text_limits.h"
#include "common/windows_names.h"

namespace px {

// Lead bytes of the system's code page, for counting and cutting texts.
const LeadByteTable& SystemLeadBytes();

// The system's code page for judging names as Windows does.
const NameCodePage& SystemNameCodePage();

}  // namespace px
