// Resource numbers of the authoring program's small windows (the effect sequence name and
// the About window) and their controls, shared by the resource script, the window
// procedures and the end-to-end tests.
#pragma once

#define IDD_SEQUENCE_NAME 1800
#define IDC_SEQUENCE_PROMPT 1801
#define IDC_SEQUENCE_NAME 1802
#define IDC_SEQUENCE_LIST 1803
#define IDC_SEQUENCE_CANCEL 1804

#define IDD_ABOUT 1810
#define IDC_ABOUT_TEXT 1811
#define IDC_ABOUT_PANEL 1812
#define IDC_CONTACT_BASE 1820  // + 0..6: the seven contact addresses
#define IDC_ABOUT_CLOSE 1830
