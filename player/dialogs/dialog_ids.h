// Resource numbers of the players' dialogs and their controls, shared by the resource
// scripts and the dialog procedures. Several dialogs reuse control numbers of the others.
#pragma once

#define IDD_PRINT_OPTIONS 101
#define IDD_MAGNIFIER 102
#define IDD_ROTATE 103
#define IDD_FILTER 104
#define IDD_ADJUST 134
#define IDD_ABOUT 400
#define IDD_HELP 500
#define IDD_RELEASE_ALL 600
#define IDD_GOTO 700
#define IDD_PASSWORD 800
#define IDD_WALLPAPER 900

// About
#define IDC_ABOUT_TEXT 401
// Print options
#define IDC_PRINT_OWN_SIZE 1000
#define IDC_PRINT_FIT_PAPER 1001
// Set Wallpaper
#define IDC_WALLPAPER_TILE 1000
#define IDC_WALLPAPER_CENTER 1001
#define IDC_WALLPAPER_STRETCH 1002
#define IDC_WALLPAPER_LOCATION 1003
#define IDC_WALLPAPER_LEFT 1004
#define IDC_WALLPAPER_TOP 1005
// Password
#define IDC_PASSWORD_EDIT 1000
// Goto
#define IDC_GOTO_NUMBER 2000
// Release All
#define IDC_RELEASE_FOLDER 1000
#define IDC_RELEASE_BROWSE 1001
// Filter
#define IDC_FILTER_NAME 1000
#define IDC_FILTER_AMOUNT 1001
#define IDC_FILTER_VALUE 1002
#define IDC_FILTER_RELOAD 1012
// Adjust: six sliders (brightness, contrast, saturation, red, green, blue), then their labels
#define IDC_ADJUST_FIRST_SLIDER 1000
#define IDC_ADJUST_FIRST_LABEL 1006
// Rotate
#define IDC_ROTATE_ANGLE 1000
#define IDC_ROTATE_SMOOTH 1001
