// Resource and control numbers of the property page library.
#pragma once

#define IDS_MODULE_NAME 100
#define IDD_PACKAGE_PAGE 108

#define IDC_OPEN 201
#define IDC_CAPTION 202
#define IDC_AUTHOR 203
#define IDC_ABOUT 204
#define IDC_UPDATE 206
#define IDC_PICTURE_COUNT 2001
#define IDC_PASSWORD 2002
