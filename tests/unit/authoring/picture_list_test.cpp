/*
 * Tests the picture list behind the authoring window and the free functions that fill or check it.
 * Row 0 always holds the background, and the editing calls (move, delete, effect, commentary)
 * refuse to touch it, so the user's pictures start at row 1. Further tests check extensions and
 * file signatures, validation that drops failing rows, and folder scans that add pictures through
 * a listing callback while refusing paths that failed before. Failed paths are matched by whole
 * characters under a lead-byte table. A last group splits an open-dialog buffer into full paths.
 */
#include "authoring/core/picture_list.h"

#include <gtest/gtest.h>

#include <map>

namespace px {
namespace {

// Puts a fixed background path at row 0, so the given paths land at rows 1 and on, as the tests of
// row-0 protection need.
PictureList ListOf(std::initializer_list<const char*> paths) {
  PictureList list;
  list.Add("C:\\P\\Background.jpg");
  for (const char* p : paths) list.Add(p);
  return list;
}

// Reads every row's path in row order, so one check can compare the whole list.
std::vector<std::string> Paths(const PictureList& list) {
  std::vector<std::string> out;
  for (const auto& r : list.Rows()) out.push_back(r.path);
  return out;
}

TEST(PictureList, StartsWithTheBackgroundAndCountsShownPictures) {
  PictureList list = ListOf({});
  // The label counts only rows past the background, so a list holding just row 0 reads 0.
  EXPECT_EQ(list.AmountLabel(), "Picture files amount:0");
  list.Add("a.jpg");
  list.Add("a.jpg");  // the same file twice gives two rows
  EXPECT_EQ(list.AmountLabel(), "Picture files amount:2");
  // A new row starts with effect "1" and an empty commentary.
  EXPECT_EQ(list.Row(1).effect, "1");
  EXPECT_EQ(list.Row(1).commentary, "");
  // Clear empties the pictures but keeps the background row.
  list.Clear();
  EXPECT_EQ(Paths(list), std::vector<std::string>{"C:\\P\\Background.jpg"});
  EXPECT_EQ(list.AmountLabel(), "Picture files amount:0");
}

TEST(PictureList, UpAndDownNeverPassTheBackgroundOrTheEnd) {
  struct Case {
    bool up;
    int selected, new_selection;
    std::vector<std::string> after;
  } cases[] = {
      {true, 2, 1, {"bg", "b", "a", "c"}},
      {true, 1, -1, {"bg", "a", "b", "c"}},   // row 1 stays below the background
      {true, 0, -1, {"bg", "a", "b", "c"}},
      {true, -1, -1, {"bg", "a", "b", "c"}},
      {false, 1, 2, {"bg", "b", "a", "c"}},
      {false, 3, -1, {"bg", "a", "b", "c"}},  // the last row
      {false, 0, -1, {"bg", "a", "b", "c"}},
      {false, 9, -1, {"bg", "a", "b", "c"}},
  };
  // Each case builds bg, a, b, c afresh; a returned -1 means nothing moved. For example, MoveUp(2)
  // swaps rows 1 and 2, giving bg, b, a, c, and returns the new selection 1.
  for (const auto& c : cases) {
    PictureList list;
    for (const char* p : {"bg", "a", "b", "c"}) list.Add(p);
    // Marking "a" lets the loop below check that the commentary moved along with its path.
    list.ReplaceCommentary(1, "first");
    int s = c.up ? list.MoveUp(c.selected) : list.MoveDown(c.selected);
    EXPECT_EQ(s, c.new_selection) << c.up << c.selected;
    EXPECT_EQ(Paths(list), c.after) << c.up << c.selected;
    // Effect and commentary travel with their path.
    for (const auto& r : list.Rows()) EXPECT_EQ(r.commentary, r.path == "a" ? "first" : "");
  }
}

TEST(PictureList, DeleteAndEditorsLeaveTheBackgroundAlone) {
  PictureList list = ListOf({"a.jpg", "b.jpg"});
  // A refused delete returns false and leaves every row in place.
  EXPECT_FALSE(list.Delete(0));
  EXPECT_FALSE(list.Delete(-1));
  EXPECT_FALSE(list.SetEffectFromCombo(0, 4));
  EXPECT_EQ(list.ReplaceCommentary(0, "x"), PictureList::CommentaryResult::kNoRow);
  EXPECT_TRUE(list.Delete(1));
  EXPECT_EQ(Paths(list), (std::vector<std::string>{"C:\\P\\Background.jpg", "b.jpg"}));
  // The combo index is zero-based and is stored as index + 1 in text: 28 becomes "29". Row 0 keeps
  // its "1" because the call on row 0 was refused.
  EXPECT_TRUE(list.SetEffectFromCombo(1, 28));
  EXPECT_EQ(list.Row(1).effect, "29");
  EXPECT_EQ(list.Row(0).effect, "1");
}

TEST(PictureList, CommentaryIsLimitedToItsFieldInBytes) {
  PictureList list = ListOf({"a.jpg"});
  // The field holds 255 bytes. A 256-byte text is refused and the earlier text stays.
  EXPECT_EQ(list.ReplaceCommentary(1, std::string(255, 'x')), PictureList::CommentaryResult::kReplaced);
  EXPECT_EQ(list.ReplaceCommentary(1, std::string(256, 'y')), PictureList::CommentaryResult::kTooLong);
  EXPECT_EQ(list.Row(1).commentary, std::string(255, 'x'));
  // 128 double-byte characters are 256 bytes: too long for the field.
  std::string wide;
  // The limit counts bytes, not characters: 128 two-byte pairs make 256 bytes, one more than the
  // field holds.
  for (int i = 0; i < 128; ++i) wide += "\xC4\xE3";
  EXPECT_EQ(list.ReplaceCommentary(1, wide), PictureList::CommentaryResult::kTooLong);
}

TEST(PictureList, BackgroundChoiceReplacesRowZeroOrAddsIt) {
  PictureList empty;
  // On an empty list the background is added as row 0. On a filled list only row 0's path is
  // replaced and the other rows keep their places.
  empty.SetBackground("bg1.jpg");
  EXPECT_EQ(Paths(empty), std::vector<std::string>{"bg1.jpg"});
  PictureList list = ListOf({"a.jpg"});
  list.SetBackground("bg2.jpg");
  EXPECT_EQ(Paths(list), (std::vector<std::string>{"bg2.jpg", "a.jpg"}));
}

TEST(PictureList, EffectTextSelectsTheComboEntry) {
  struct Case {
    const char* text;
    bool number;
    int index;
  } cases[] = {{"1", true, 0}, {"29", true, 28}, {"0", true, -1}, {"30", true, -1},
               {"-1", true, -1}, {" 7 ", true, 6}, {"abc", false, 0}, {"", false, 0}, {"5x", false, 0}};
  // The call returns whether the text is a number. A number from 1 to 29 gives index number - 1,
  // any other number gives -1, and spaces around it are accepted. For text that is not a number
  // the index is not checked.
  for (const auto& c : cases) {
    int index = 0;
    EXPECT_EQ(EffectComboIndex(c.text, &index), c.number) << c.text;
    if (c.number) {
      EXPECT_EQ(index, c.index) << c.text;
    }
  }
}

TEST(PictureList, ExtensionsAcceptedByScansAndDrops) {
  // Only the file name's last dot counts, so the dot in the folder "a.b" is ignored and "noext"
  // has no extension.
  EXPECT_EQ(UpperExtension("C:\\a.b\\pic.jPeg", SingleByteCodePage()), ".JPEG");
  EXPECT_EQ(UpperExtension("C:\\a.b\\noext", SingleByteCodePage()), "");
  for (const char* e : {".BMP", ".JPG", ".JPEG", ".PNG", ".TIFF", ".TIF", ".TGA", ".PSD", ".PDD",
                        ".PCD", ".PCX", ".PSP"})
    EXPECT_TRUE(IsPictureExtension(e)) << e;
  for (const char* e : {".GIF", ".TXT", "", ".JP"}) EXPECT_FALSE(IsPictureExtension(e)) << e;
  // Dropped files take a narrower set than scans: .JPG passes, but .PNG does not.
  EXPECT_TRUE(IsDroppedPictureExtension(".JPG"));
  EXPECT_FALSE(IsDroppedPictureExtension(".PNG"));
}

TEST(PictureList, SignatureChecks) {
  const uint8_t jpeg[] = {0xFF, 0xD8, 0xFF}, bmp[] = {'B', 'M', 0}, short_bmp[] = {'B', 'M'};
  struct Case {
    const char* path;
    const uint8_t* head;
    size_t n;
    SignatureResult result;
  } cases[] = {
      {"a.jpg", jpeg, 3, SignatureResult::kValid},   {"a.JPEG", jpeg, 3, SignatureResult::kValid},
      {"a.jpg", bmp, 3, SignatureResult::kBadJpeg},  {"a.jpg", jpeg, 2, SignatureResult::kBadJpeg},
      {"a.bmp", bmp, 3, SignatureResult::kValid},    {"a.bmp", short_bmp, 2, SignatureResult::kBadBitmap},
      {"a.bmp", jpeg, 3, SignatureResult::kBadBitmap}, {"a.png", bmp, 0, SignatureResult::kValid},
  };
  // The check is chosen by extension. JPEG needs FF D8 FF within the bytes given, so two bytes
  // fail. Bitmap needs three bytes starting "BM", so the two-byte "BM" fails. Any other extension
  // passes even with no bytes.
  for (const auto& c : cases) EXPECT_EQ(CheckSignature(c.path, SingleByteCodePage(), c.head, c.n), c.result) << c.path;
  EXPECT_EQ(SignatureMessage(SignatureResult::kBadJpeg, "p.jpg", SignatureContext::kBrowser),
            "File:p.jpg  error JPEG file");
  EXPECT_EQ(SignatureMessage(SignatureResult::kBadBitmap, "p.bmp", SignatureContext::kBrowser),
            "Fill:p.bmp error Bitmap file");
  EXPECT_EQ(SignatureMessage(SignatureResult::kBadJpeg, "p.jpg", SignatureContext::kValidation),
            "File:p.jpg error JPEG file");
  EXPECT_EQ(SignatureMessage(SignatureResult::kBadBitmap, "p.bmp", SignatureContext::kValidation),
            "File:p.bmp error Bitmap file");
}

TEST(PictureList, ValidationRemovesFailingRowsAndKeepsOthers) {
  std::map<std::string, std::vector<uint8_t>> files = {
      {"bad.jpg", {'B', 'M', 0}}, {"good.jpg", {0xFF, 0xD8, 0xFF}}, {"any.png", {1, 2, 3}},
      {"bad2.jpg", {0xFF}}, {"bad.bmp", {0, 0, 0}}, {"no_frame.jpg", {0xFF, 0xD8, 0xFF}}};
  PictureList list;
  for (const char* p : {"bg.jpg", "bad.jpg", "bad2.jpg", "good.jpg", "missing.jpg", "any.png", "bad.bmp", "no_frame.jpg"})
    list.Add(p);
  std::vector<std::string> messages;
  // The reader copies up to 3 head bytes and returns false for a path missing from the map. The
  // second callback stands for a frame check that fails only no_frame.jpg, even though its
  // signature is fine. Messages come in row order.
  size_t removed = ValidatePictureList(
      &list, SingleByteCodePage(),
      [&](const std::string& path, uint8_t* head, size_t* n) {
        auto it = files.find(path);
        if (it == files.end()) return false;
        *n = std::min<size_t>(3, it->second.size());
        std::copy(it->second.begin(), it->second.begin() + std::ptrdiff_t(*n), head);
        return true;
      },
      [](const std::string& path) { return path != "no_frame.jpg"; },
      [&](const std::string& m) { messages.push_back(m); });
  // Five rows go: bad.jpg, bad2.jpg, missing.jpg, bad.bmp and no_frame.jpg. bg.jpg is not in the
  // map yet stays, so row 0 is never checked.
  EXPECT_EQ(removed, 5u);
  EXPECT_EQ(Paths(list), (std::vector<std::string>{"bg.jpg", "good.jpg", "any.png"}));
  EXPECT_EQ(messages, (std::vector<std::string>{"File:bad.jpg error JPEG file", "File:bad2.jpg error JPEG file",
                                                "File:missing.jpg cannot be read (it may have been moved or deleted)",
                                                "File:bad.bmp error Bitmap file", "File:no_frame.jpg error JPEG file"}));
}

TEST(PictureList, FolderScansGoDepthFirstThroughPlainFolders) {
  std::map<std::string, std::vector<FolderEntry>> tree = {
      {"C:\\T\\",
       {{"top.jpg", kAttrArchive}, {"one", kAttrDirectory}, {"notes.txt", 0}, {"two", kAttrDirectory},
        {"hid", kAttrDirectory | kAttrHidden}, {"ro", kAttrDirectory | kAttrReadOnly},
        {"secret.png", kAttrHidden}, {"bad.tga", 0}}},
      {"C:\\T\\one\\", {{"deep", kAttrDirectory}, {"1.bmp", 0}}},
      {"C:\\T\\one\\deep\\", {{"d.JPG", 0}}},
      {"C:\\T\\two\\", {{"2.tif", 0}}},
      {"C:\\T\\hid\\", {{"h.jpg", 0}}},
      {"C:\\T\\ro\\", {{"r.jpg", 0}}},
  };
  // A junction inside "two" that leads back to the top: a loop if it were followed.
  tree["C:\\T\\two\\"].push_back({"loop", kAttrDirectory | kAttrReparsePoint});
  // Copying the top listing under the junction means following it would add the top's pictures
  // again.
  tree["C:\\T\\two\\loop\\"] = tree["C:\\T\\"];
  auto lister = [&](const std::string& folder) { return tree[folder]; };
  // This entry differs from the listed path only in letter case, yet it still refuses bad.tga.
  std::vector<std::string> failed = {"c:\\t\\BAD.TGA"};
  std::vector<std::string> messages;
  auto report = [&](const std::string& m) { messages.push_back(m); };

  PictureList deep = ListOf({});
  // A deep scan lists subfolders depth-first before each folder's own files. Hidden, read-only and
  // reparse-point folders are skipped, while a hidden file is kept. notes.txt is no picture, and
  // bad.tga matches the failed list, so it is reported instead of added.
  AddFolderPictures(&deep, "C:\\T", true, lister, SingleByteCodePage(), failed, report);
  EXPECT_EQ(Paths(deep), (std::vector<std::string>{"C:\\P\\Background.jpg", "C:\\T\\one\\deep\\d.JPG",
                                                   "C:\\T\\one\\1.bmp", "C:\\T\\two\\2.tif",
                                                   "C:\\T\\top.jpg", "C:\\T\\secret.png"}));
  EXPECT_EQ(messages, std::vector<std::string>{"C:\\T\\bad.tga\nError File! Error Load!"});

  PictureList flat = ListOf({});
  // A trailing separator on the folder gives the same paths. Without subfolders and with an empty
  // failed list, bad.tga is added.
  AddFolderPictures(&flat, "C:\\T\\", false, lister, SingleByteCodePage(), {}, report);
  EXPECT_EQ(Paths(flat), (std::vector<std::string>{"C:\\P\\Background.jpg", "C:\\T\\top.jpg",
                                                   "C:\\T\\secret.png", "C:\\T\\bad.tga"}));
}

// A failed picture is matched by whole characters: in Shift-JIS "\x83\x41" and "\x83\x61" are two
// characters whose trail bytes differ only as 'A' and 'a' do, so the good one is not refused for
// the bad one, while a single-byte name still matches in either case.
TEST(PictureList, FailedPicturesMatchByWholeCharacters) {
  const unsigned char ranges[] = {0x81, 0x9F, 0xE0, 0xFC};
  const LeadByteTable sjis = LeadBytesFromRanges(ranges, 2);
  auto lister = [](const std::string&) {
    return std::vector<FolderEntry>{{"\x83\x61.jpg", 0}, {"Bad.jpg", 0}};
  };
  // The second entry uses forward slashes and other letter case, yet it matches "C:\T\Bad.jpg".
  const std::vector<std::string> failed = {"C:\\T\\\x83\x41.jpg", "c:/t/BAD.JPG"};
  std::vector<std::string> messages;
  PictureList list = ListOf({});
  AddFolderPictures(&list, "C:\\T", false, lister, sjis, failed,
                    [&](const std::string& m) { messages.push_back(m); });
  EXPECT_EQ(Paths(list), (std::vector<std::string>{"C:\\P\\Background.jpg", "C:\\T\\\x83\x61.jpg"}));
  EXPECT_EQ(messages, std::vector<std::string>{"C:\\T\\Bad.jpg\nError File! Error Load!"});
  // Case is ignored for single-byte characters even after a double-byte one, so ".JPG" matches
  // ".jpg".
  EXPECT_TRUE(ContainsPath(failed, "C:\\T\\\x83\x41.JPG", sjis));
  EXPECT_FALSE(ContainsPath(failed, "C:\\T\\\x83\x61.jpg", sjis));
}

}  // namespace
}  // namespace px

#include "common/open_dialog_result.h"

namespace px {
namespace {

TEST(OpenDialogResult, OneFileOrAFolderWithNames) {
  const char one[] = "C:\\p\\a.jpg\0";
  // A lone zero-ended path comes back as it is. A folder followed by names gives folder +
  // separator + name for each name, and a root already ending in a separator gets no second one.
  // An unterminated buffer stops at its size, and an empty one gives no paths.
  EXPECT_EQ(SplitOpenDialogResult(one, sizeof one, SingleByteCodePage()), std::vector<std::string>{"C:\\p\\a.jpg"});
  const char many[] = "C:\\p\0b.jpg\0a.bmp\0";
  EXPECT_EQ(SplitOpenDialogResult(many, sizeof many, SingleByteCodePage()),
            (std::vector<std::string>{"C:\\p\\b.jpg", "C:\\p\\a.bmp"}));
  const char root[] = "C:\\\0x.png\0";
  EXPECT_EQ(SplitOpenDialogResult(root, sizeof root, SingleByteCodePage()), std::vector<std::string>{"C:\\x.png"});
  const char unended[] = {'C', ':', '\\', 'q'};  // no terminating zero: stays inside
  EXPECT_EQ(SplitOpenDialogResult(unended, sizeof unended, SingleByteCodePage()), std::vector<std::string>{"C:\\q"});
  EXPECT_TRUE(SplitOpenDialogResult("", 1, SingleByteCodePage()).empty());
}

}  // namespace
}  // namespace px
