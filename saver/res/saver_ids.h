// Resource numbers of the screensaver's and the lanternslide's own dialogs and controls,
// shared by the resource scripts and the dialog procedures.
#pragma once

// The screensaver's options dialog.
#define IDD_SAVER_OPTIONS 100
#define IDC_OPTIONS_DESKTOP 1000
#define IDC_OPTIONS_ABOUT 1001
#define IDC_OPTIONS_PREVIOUS 1002
#define IDC_OPTIONS_NEXT 1003
#define IDC_OPTIONS_WALLPAPER 1004
#define IDC_OPTIONS_TIME_STEP 1005
#define IDC_OPTIONS_RELEASE 1008
#define IDC_OPTIONS_TX_STEP 1009
#define IDC_OPTIONS_PREVIEW 10000

// The lanternslide's toolbar dialog, its toolbar, the toolbar's images and commands.
#define IDD_PLAYER_TOOLBAR 200
#define IDC_PLAYER_TOOLBAR 2008
#define IDB_PLAYER_BUTTONS 101
#define IDC_PLAYER_PLAY 10001
#define IDC_PLAYER_PAUSE 10002
#define IDC_PLAYER_PREVIOUS 10003
#define IDC_PLAYER_NEXT 10004
#define IDC_PLAYER_CLOSE 10005
