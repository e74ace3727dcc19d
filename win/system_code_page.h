// The system's 8-bit code page as the portable text routines need it.
#pragma once

#include "common/text_limits.h"

namespace px {

// Lead bytes of the system's code page, for counting and cutting texts.
const LeadByteTable& SystemLeadBytes();

}  // namespace px
