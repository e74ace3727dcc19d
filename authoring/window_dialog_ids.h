// Resource numbers of the authoring program's small windows (the effect sequence name and
// the About window) and their controls, shared by the resource script, the window
// procedures and the end-to-end tests.
#pragma once

#define IDD_SEQUENCE_NAME 1700
#define IDC_SEQUENCE_PROMPT 1701
#define IDC_SEQUENCE_NAME 1702
#define IDC_SEQUENCE_LIST 1703
#define IDC_SEQUENCE_CANCEL 1704

#define IDD_ABOUT 1710
#define IDC_ABOUT_TEXT 1711
#define IDC_ABOUT_PANEL 1712
#define IDC_CONTACT_BASE 1720  // + 0..6: the seven contact addresses
#define IDC_ABOUT_CLOSE 1730
