// Built with exceptions: the one copy of each string growth function that code built
// without them calls (see shared_growth_code.h).
#include "common/shared_growth_code.h"

PX_STRING_GROWTH(template)
