// Resource and control numbers of the picture viewer and editor, shared by its resource
// script, its window procedure and the end-to-end tests.
#pragma once

#define IDD_PICTURE_EDITOR 1700

#define IDC_EDITOR_PICTURE 1701
#define IDC_EDITOR_COLOUR_LABEL 1702
#define IDC_EDITOR_COLOUR_LIST 1703
// The toolbar's buttons (commands), with the images 0 to 3 of IDB_EDITOR_TOOLS.
#define IDC_EDITOR_PREVIOUS 1704
#define IDC_EDITOR_NEXT 1705
#define IDC_EDITOR_ROTATE_CW 1706
#define IDC_EDITOR_ROTATE_CCW 1707
#define IDC_EDITOR_SIZE_GROUP 1708
#define IDC_EDITOR_KEEP_PROPORTIONS 1709
#define IDC_EDITOR_PRESETS 1710
#define IDC_EDITOR_WIDTH 1711   // its spin control is + 1
#define IDC_EDITOR_HEIGHT 1713  // its spin control is + 1
#define IDC_EDITOR_RESIZE 1715
#define IDC_EDITOR_REPLACE 1716
#define IDC_EDITOR_WIDTH_LABEL 1717
#define IDC_EDITOR_HEIGHT_LABEL 1718
#define IDC_EDITOR_TOOLBAR 1719
