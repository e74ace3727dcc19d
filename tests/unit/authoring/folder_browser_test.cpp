#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "authoring/core/folder_browser_rules.h"
#include "authoring/core/thumbnail_worker.h"

namespace px {
namespace {

TEST(FolderBrowserRules, RowPathsTypesAndTexts) {
  EXPECT_EQ(BrowserRowPath("C:\\", "a.jpg", SingleByteCodePage()), "C:\\a.jpg");
  EXPECT_EQ(BrowserRowPath("C:\\Pictures", "a.jpg", SingleByteCodePage()), "C:\\Pictures\\a.jpg");
  const std::pair<const char*, const char*> types[] = {
      {".BMP", "BMP File"}, {".JPG", "JPEG File"}, {".JPEG", "JPEG File"}, {".PNG", "PNG File"},
      {".TGA", "TGA File"}, {".TIF", "TIFF File"}, {".TIFF", "TIFF File"}, {".PSD", "PSD File"},
      {".PCD", "PCD File"}, {".PCX", "PCX File"}, {".PSP", "PSP File"},   {".PDD", ""}};
  for (const auto& [extension, text] : types) EXPECT_EQ(BrowserTypeText(extension), text) << extension;
  EXPECT_EQ(PictureSizeText(640, 480), "Size: 640*480");
  EXPECT_EQ(PictureSizeText(0, 0), "Size: 0*0");
  EXPECT_EQ(FileSizeText(5000000000ull), "5000000000 Byte");
  EXPECT_STREQ(AddButtonCaption(false), "Add All Files");
  EXPECT_STREQ(AddButtonCaption(true), "Add Selected Files");
}

// A folder ending in a double-byte character whose second byte is 5C still gets its
// separator (Shift-JIS "能" is 94 5C).
TEST(FolderBrowserRules, RowPathsInADoubleByteCodePage) {
  const unsigned char ranges[] = {0x81, 0x9F, 0xE0, 0xFC};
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
  EXPECT_EQ(many.rfind("300 files of the folder C:\\P cannot be read:\n??0.jpg\n", 0), 0u) << many;
  EXPECT_NE(many.find("??4.jpg\nand 295 more\n"), std::string::npos) << many;
  EXPECT_EQ(many.find("??5.jpg"), std::string::npos);
}

TEST(FolderBrowserRules, ListsPlainPictureFilesOnly) {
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
  EXPECT_FALSE(DropAcceptedAt(10, 47, 1, 17));  // on the header strip
  EXPECT_TRUE(DropAcceptedAt(10, 48, 1, 17));
  EXPECT_FALSE(DropAcceptedAt(1, 100, 1, 17));
  EXPECT_EQ(BrowserNameColumnWidth(500), -1);
  EXPECT_EQ(BrowserNameColumnWidth(501), 161);
}

Bitmap24 Solid(int w, int h, Rgb c) {
  Bitmap24 b(w, h);
  b.Fill(c);
  return b;
}

TEST(ThumbnailCell, CentresSmallPicturesAndFitsLargeOnes) {
  const Rgb red{0, 0, 255};
  Bitmap24 cell = MakeThumbnailCell(Solid(40, 20, red));
  ASSERT_EQ(cell.Width(), kThumbnailSide);
  ASSERT_EQ(cell.Height(), kThumbnailSide);
  EXPECT_EQ(cell.Pixel(30, 40), red);  // the picture at (30, 40)
  EXPECT_EQ(cell.Pixel(69, 59), red);
  EXPECT_EQ(cell.Pixel(29, 40), (Rgb{255, 255, 255}));
  EXPECT_EQ(cell.Pixel(30, 60), (Rgb{255, 255, 255}));

  // 1000 x 3 fits to 100 x 1 (never 0 pixels high), centred at row 49.
  cell = MakeThumbnailCell(Solid(1000, 3, red));
  EXPECT_EQ(cell.Pixel(50, 49), red);
  EXPECT_EQ(cell.Pixel(50, 48), (Rgb{255, 255, 255}));
  EXPECT_EQ(cell.Pixel(50, 50), (Rgb{255, 255, 255}));
  // An odd size rounds its offset toward zero.
  cell = MakeThumbnailCell(Solid(99, 99, red));
  EXPECT_EQ(cell.Pixel(0, 0), red);
  EXPECT_EQ(cell.Pixel(99, 99), (Rgb{255, 255, 255}));
}

// Waits for the worker's end as the window does: on its notifications.
std::vector<ThumbnailResult> Collect(ThumbnailWorker& worker) {
  std::vector<ThumbnailResult> all;
  for (int i = 0; i < 2000 && !worker.Ended(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  for (auto& r : worker.TakeResults()) all.push_back(std::move(r));
  return all;
}

TEST(ThumbnailWorker, HandsOutEveryPathInOrderAndMarksFailures) {
  ThumbnailWorker worker;
  std::atomic<int> notified{0};
  ASSERT_TRUE(worker.Start({"a.jpg", "broken.jpg", "c.bmp"},
                           [](const std::string& path, Bitmap24* picture) {
                             if (path == "broken.jpg") return false;
                             *picture = Solid(path == "a.jpg" ? 300 : 20, 150, Rgb{1, 2, 3});
                             return true;
                           },
                           [&] { ++notified; }));
  std::vector<ThumbnailResult> results = Collect(worker);
  worker.Release();
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].path, "a.jpg");
  EXPECT_TRUE(results[0].loaded);
  EXPECT_EQ(results[0].width, 300);  // the size before scaling
  EXPECT_EQ(results[0].height, 150);
  EXPECT_EQ(results[1].path, "broken.jpg");
  EXPECT_FALSE(results[1].loaded);
  EXPECT_EQ(results[1].width, 0);
  EXPECT_EQ(results[1].cell.Width(), kThumbnailSide);
  EXPECT_EQ(results[2].path, "c.bmp");
  EXPECT_EQ(notified.load(), 4);  // each result and the end
  EXPECT_FALSE(worker.Started());
}

// A new folder does not wait for the picture being decoded: Cancel returns while the loader
// is still busy, a new run starts at once, and the old run ends by itself after that picture,
// handing out nothing. The loader owns what it uses, as a cancelled run outlives the call.
TEST(ThumbnailWorker, CancelDoesNotWaitForThePictureInHand) {
  struct Gate {
    std::atomic<int> loads{0};
    std::atomic<bool> release{false};
  };
  auto gate = std::make_shared<Gate>();
  ThumbnailWorker worker;
  ASSERT_TRUE(worker.Start(std::vector<std::string>(50, "x.jpg"),
                           [gate](const std::string&, Bitmap24* picture) {
                             ++gate->loads;
                             while (!gate->release) std::this_thread::yield();
                             *picture = Solid(2, 2, Rgb{});
                             return true;
                           },
                           [] {}));
  while (gate->loads == 0) std::this_thread::yield();
  EXPECT_FALSE(worker.Start({"other.jpg"}, [](const std::string&, Bitmap24*) { return false; }, [] {}));
  worker.Cancel();  // the loader is still held at the gate
  EXPECT_TRUE(worker.Ended());
  EXPECT_TRUE(worker.TakeResults().empty());

  ASSERT_TRUE(worker.Start({"other.jpg"}, [](const std::string&, Bitmap24*) { return false; }, [] {}));
  std::vector<ThumbnailResult> results = Collect(worker);
  worker.Release();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].path, "other.jpg");

  gate->release = true;
  // The old thread lets go of its loader when it ends.
  for (int i = 0; i < 2000 && gate.use_count() > 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(gate.use_count(), 1);
  EXPECT_EQ(gate->loads.load(), 1);  // no picture after the one in hand
  EXPECT_TRUE(worker.TakeResults().empty());
}

}  // namespace
}  // namespace px
