// Resource numbers of the output option windows and their controls, shared by the
// resource script, the window procedures and the end-to-end tests.
#pragma once

#define IDD_EXE_OPTIONS 1600
#define IDD_WINDOW_SIZE 1601
#define IDD_SKIN_CHOOSER 1602
#define IDD_SLIDESHOW_OPTIONS 1603

// Shared by the two windows with an icon list.
#define IDC_ICON_LIST 1610

// EXE options: the style buttons are IDC_STYLE_BASE + `WindowStyle`, the state buttons
// IDC_STATE_BASE + the window state choice, the boxes IDC_BOX_BASE + placement position.
#define IDC_STYLE_BASE 1620
#define IDC_STATE_BASE 1630
#define IDC_SET_SIZE 1640
#define IDC_FIX_SIZE 1641
#define IDC_BOX_BASE 1650

// Window size
#define IDC_SIZE_LABEL 1660
#define IDC_POSITION_LABEL 1661
#define IDC_CENTER 1662

// Skin chooser
#define IDC_SKIN_LIST 1670
#define IDC_SKIN_PREVIEW 1671
#define IDC_SELF_BACKGROUND 1672

// Screensaver and lanternslide options
#define IDC_SCREENSAVER 1680
#define IDC_LANTERNSLIDE 1681
#define IDC_MUSIC 1682
#define IDC_MUSIC_BROWSE 1683
#define IDC_MUSIC_CLEAR 1684
