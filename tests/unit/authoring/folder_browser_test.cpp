/*
 * These tests check the pure rules behind the folder browser. They cover how a row's full path and
 * its type and size texts are made, and which folder entries are listed. They also cover how
 * unreadable files become a single message, where a drop is accepted, and when the name column
 * gets a width. Paths are built with a lead-byte table so that the trail byte of a double-byte
 * character is not taken for a separator.
 */
#include <gtest/gtest.h>

#include "authoring/core/folder_browser_rules.h"

namespace px {
namespace {

TEST(FolderBrowserRules, RowPathsTypesAndTexts) {
  // A separator is added only when the folder does not already end in one, so a drive root gives
  // no doubled backslash.
  EXPECT_EQ(BrowserRowPath("C:\\", "a.jpg", SingleByteCodePage()), "C:\\a.jpg");
  EXPECT_EQ(BrowserRowPath("C:\\Pictures", "a.jpg", SingleByteCodePage()), "C:\\Pictures\\a.jpg");
  const std::pair<const char*, const char*> types[] = {
      {".BMP", "BMP File"}, {".JPG", "JPEG File"}, {".JPEG", "JPEG File"}, {".PNG", "PNG File"},
      {".TGA", "TGA File"}, {".TIF", "TIFF File"}, {".TIFF", "TIFF File"}, {".PSD", "PSD File"},
      {".PCD", "PCD File"}, {".PCX", "PCX File"}, {".PSP", "PSP File"},   {".PDD", ""}};
  // .PDD has no type text, yet c.pdd is still listed by IsBrowserCandidate below.
  for (const auto& [extension, text] : types) EXPECT_EQ(BrowserTypeText(extension), text) << extension;
  EXPECT_EQ(PictureSizeText(640, 480), "Size: 640*480");
  EXPECT_EQ(PictureSizeText(0, 0), "Size: 0*0");
  // Five billion is past 32 bits and must still be shown whole.
  EXPECT_EQ(FileSizeText(5000000000ull), "5000000000 Byte");
  EXPECT_STREQ(AddButtonCaption(false), "Add All Files");
  EXPECT_STREQ(AddButtonCaption(true), "Add Selected Files");
}

// A folder ending in a double-byte character whose second byte is 5C still gets its
// separator (Shift-JIS "能" is 94 5C).
TEST(FolderBrowserRules, RowPathsInADoubleByteCodePage) {
  const unsigned char ranges[] = {0x81, 0x9F, 0xE0, 0xFC};
  // There are two lead-byte ranges, 81 to 9F and E0 to FC.
  const LeadByteTable sjis = LeadBytesFromRanges(ranges, 2);
  EXPECT_EQ(BrowserRowPath("C:\\\x94\x5C", "a.jpg", sjis), "C:\\\x94\x5C\\a.jpg");
  EXPECT_EQ(BrowserRowPath("C:\\", "a.jpg", sjis), "C:\\a.jpg");
}

// Files the listing cannot open are told in one message for the folder, whatever their number.
TEST(FolderBrowserRules, UnreadableFilesGiveOneMessage) {
  EXPECT_EQ(UnreadableFilesMessage("C:\\P", {}), "");
  const std::string one = UnreadableFilesMessage("C:\\P", {"?.jpg"});
  EXPECT_EQ(one.rfind("A file of the folder C:\\P cannot be read:\n?.jpg\n", 0), 0u) << one;
  std::vector<std::string> names;
  for (int i = 0; i < 300; ++i) names.push_back("??" + std::to_string(i) + ".jpg");
  const std::string many = UnreadableFilesMessage("C:\\P", names);
  // With 300 names the count leads, five names follow, and the rest are counted: 300 - 5 = 295.
  EXPECT_EQ(many.rfind("300 files of the folder C:\\P cannot be read:\n??0.jpg\n", 0), 0u) << many;
  EXPECT_NE(many.find("??4.jpg\nand 295 more\n"), std::string::npos) << many;
  EXPECT_EQ(many.find("??5.jpg"), std::string::npos);
}

TEST(FolderBrowserRules, ListsPlainPictureFilesOnly) {
  // Read-only and archive attributes do not stop a file from being listed; hidden, system,
  // directory and 0x8 do. The extension match ignores case.
  const std::pair<FolderEntry, bool> cases[] = {
      {{"a.jpg", 0}, true},
      {{"b.JPEG", kAttrReadOnly | kAttrArchive}, true},
      {{"c.pdd", 0}, true},
      {{"hidden.jpg", kAttrHidden}, false},
      {{"system.bmp", kAttrSystem}, false},
      {{"volume.bmp", 0x8}, false},
      {{"folder.jpg", kAttrDirectory}, false},
      {{"notes.txt", 0}, false},
      {{"noextension", 0}, false},
  };
  for (const auto& [entry, listed] : cases)
    EXPECT_EQ(IsBrowserCandidate(entry, SingleByteCodePage()), listed) << entry.name;
}

TEST(FolderBrowserRules, DropsBelowTheHeaderAndColumnFitting) {
  // Only the second argument differs between the first two calls: 47 is refused and 48 is
  // accepted.
  EXPECT_FALSE(DropAcceptedAt(10, 47, 1, 17));  // on the header strip
  EXPECT_TRUE(DropAcceptedAt(10, 48, 1, 17));
  EXPECT_FALSE(DropAcceptedAt(1, 100, 1, 17));
  // 500 gives -1 and 501 gives 161, which pins the edge between the two results.
  EXPECT_EQ(BrowserNameColumnWidth(500), -1);
  EXPECT_EQ(BrowserNameColumnWidth(501), 161);
}

}  // namespace
}  // namespace px
