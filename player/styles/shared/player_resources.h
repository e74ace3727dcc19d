// Resource numbers shared by the player programs' resource scripts and code.
#pragma once

#define IDD_PASSWORD 800
#define IDC_PASSWORD_EDIT 1000
#define IDB_MENU_CHECK 104
