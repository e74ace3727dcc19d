// Resource numbers shared by the player programs' resource scripts and code.
#pragma once

#include "player/dialogs/dialog_ids.h"

#define IDB_MENU_CHECK 104
