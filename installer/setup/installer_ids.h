// Resource and control numbers of the installer's wizard.
#pragma once

namespace installer_ids {

constexpr int kMainDialog = 101;
// Dialog templates of the pages in page order: entry i becomes page i and must match kPageLooks[i]
// in the wizard.
constexpr int kPageDialogs[5] = {105, 106, 107, 108, 109};
// The same number as kMainDialog does not clash: this one is loaded as a bitmap, that one as a
// dialog.
constexpr int kDoneBitmap = 101;
constexpr int kPageBitmap = 102;

constexpr int kBack = 1001;
constexpr int kNext = 1002;
constexpr int kCancel = 1003;
constexpr int kPageHost = 2008;

constexpr int kWelcomeText = 3000;
constexpr int kLicenceText = 1000;
constexpr int kSpaceLine = 5003;
constexpr int kDestination = 5005;
constexpr int kBrowse = 5006;
constexpr int kProgress = 6000;
constexpr int kFinishedLine = 7002;
constexpr int kViewReadme = 7004;
constexpr int kDesktopShortcut = 7005;

}  // namespace installer_ids
