#include "win/gdi_handles.h"
