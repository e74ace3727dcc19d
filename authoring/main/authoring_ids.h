// Command and control numbers of the authoring program's main window. The end-to-end
// tests drive the program through them.
#pragma once

namespace px::authoring_ids {

// Window class of the main window.
constexpr const char* kMainWindowClass = "PixoluneMain";

// Commands (the actions of the menu bar and the toolbar).
enum Command : unsigned {
  kCreateExe = 101,
  kCreateQpk = 102,
  kCreateSlideshow = 103,
  kExit = 104,
  kAddFiles = 105,
  kAddFolderDeep = 106,
  kAddFolderFlat = 107,
  kClearList = 108,
  kLoadSequence = 109,
  kSaveSequence = 110,
  kPackageSize = 111,
  kViewWorkspace = 112,
  kShowFileList = 113,
  kShowInformation = 114,
  kShowOptions = 115,
  kToolbarGeneral = 116,
  kToolbarWhite = 117,
  kToolbarGreen = 118,
  kToolbarBlue = 119,
  kHelp = 120,
  kHomepage = 121,
  kAbout = 123,
  kSupport = 124,
  kRegisterType = 125,
  kCancelType = 126,
  kRegisterPage = 127,
  kCancelPage = 128,
  kLoadSkin = 130,
  kWindowsSkin = 131,
  kOpenMenuBase = 150,  // + menu column
  kViewFile = 160,      // the list's context menu
  kPopupClearList = 161,  // shown, runs nothing
  // The folder browser's context menu.
  kBrowserAddAll = 170,
  kBrowserAddSelected = 171,
  kBrowserView = 172,
  kBrowserDelete = 173,
  kViewIcon = 174,
  kViewReport = 175,
};

// The actions' images: 16 x 16 each, in this order in the bitmap IDB_ACTION_IMAGES
// (res/image_ids.h, drawn at build time by res/make_authoring_images.py).
enum ActionImage : int {
  kNoImage = -1,
  kImageClearList,
  kImageExePackage,
  kImageRegisterType,
  kImageAbout,
  kImageSlideshow,
  kImagePackageSize,
  kImageQpkPackage,
  kImageRegisterPage,
  kImageFileList,
  kImageAddFiles,
  kImageFolder,
  kImageInformation,
  kImageOptions,
  kActionImageCount
};

// Controls.
enum Control : unsigned {
  kPictureListView = 1001,
  kEffectCombo = 1002,
  kPerFileEffects = 1003,
  kCommentaryGroup = 1004,
  kCommentaryEdit = 1005,
  kReplaceButton = 1006,
  kClearCommentaryButton = 1007,
  kDownButton = 1008,
  kUpButton = 1009,
  kDeleteButton = 1010,
  kClearListButton = 1011,
  kAmountLabel = 1012,
  kLoadingLabel = 1013,
  kSequenceList = 1014,
  kOptionLink = 1015,
  kInfoLink = 1016,
  kAddAllButton = 1017,
  kFolderTree = 1018,
  kBrowserList = 1019,

  // "Option" page
  kPasswordCheck = 1101,
  kPasswordEdit = 1102,
  kIntervalCheck = 1103,
  kIntervalEdit = 1104,
  kEffectsCheck = 1105,
  kDefaultEffectCombo = 1106,
  kStepEdit = 1107,   // its spin control is kStepEdit + 1
  kRimCheck = 1109,
  kShowCommentaryCheck = 1110,
  kCommentaryColourPanel = 1111,
  kCommentaryColourCombo = 1112,
  kFontSizeEdit = 1113,  // spin + 1
  kToolbarColourPanel = 1115,
  kToolbarColourCombo = 1116,
  kToolbarFontEdit = 1117,
  kBackgroundCombo = 1118,
  kMoreButton = 1119,
  kInfoStrip = 1120,
  kAnimationLink = 1121,
  kOptionReturnLink = 1122,
  kOptionInfoLink = 1123,

  // "info" page
  kCaptionEdit = 1201,
  kAuthorEdit = 1202,
  kAboutEdit = 1203,
  kAboutCounter = 1204,
  kInfoReturnLink = 1205,
  kInfoOptionLink = 1206,

  // The pictures beside the page links; each acts as its link (LinkOfPicture).
  kOptionLinkPicture = 1401,
  kInfoLinkPicture = 1402,
  kOptionReturnLinkPicture = 1403,
  kOptionInfoLinkPicture = 1404,
  kInfoReturnLinkPicture = 1405,
  kInfoOptionLinkPicture = 1406,

  // Pages
  kFileListPage = 1301,
  kOptionPage = 1302,
  kInfoPage = 1303,
  kWorkspacePanel = 1304,
};

// The link that a picture beside it stands for, or 0 for any other control.
constexpr unsigned LinkOfPicture(unsigned id) {
  switch (id) {
    case kOptionLinkPicture: return kOptionLink;
    case kInfoLinkPicture: return kInfoLink;
    case kOptionReturnLinkPicture: return kOptionReturnLink;
    case kOptionInfoLinkPicture: return kOptionInfoLink;
    case kInfoReturnLinkPicture: return kInfoReturnLink;
    case kInfoOptionLinkPicture: return kInfoOptionLink;
    default: return 0;
  }
}

}  // namespace px::authoring_ids
