#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <iterator>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "authoring/core/thumbnail_worker.h"

namespace px {
namespace {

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
                             if (path == "broken.jpg") return PictureLoad::kBadFile;
                             *picture = Solid(path == "a.jpg" ? 300 : 20, 150, Rgb{1, 2, 3});
                             return PictureLoad::kLoaded;
                           },
                           [&] { ++notified; }));
  std::vector<ThumbnailResult> results = Collect(worker);
  worker.Release();
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].path, "a.jpg");
  EXPECT_EQ(results[0].outcome, PictureLoad::kLoaded);
  EXPECT_EQ(results[0].width, 300);  // the size before scaling
  EXPECT_EQ(results[0].height, 150);
  EXPECT_EQ(results[1].path, "broken.jpg");
  EXPECT_EQ(results[1].outcome, PictureLoad::kBadFile);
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
                             return PictureLoad::kLoaded;
                           },
                           [] {}));
  while (gate->loads == 0) std::this_thread::yield();
  EXPECT_FALSE(worker.Start({"other.jpg"}, [](const std::string&, Bitmap24*) { return PictureLoad::kBadFile; }, [] {}));
  worker.Cancel();  // the loader is still held at the gate
  EXPECT_TRUE(worker.Ended());
  EXPECT_TRUE(worker.TakeResults().empty());

  ASSERT_TRUE(worker.Start({"other.jpg"}, [](const std::string&, Bitmap24*) { return PictureLoad::kBadFile; }, [] {}));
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

// Arrowing through folders while every decode hangs (huge pictures): the window's calls
// return at once, no more than two decodes run together (the current folder's and one
// abandoned), an abandoned folder decodes at most its picture in hand and one left before
// its turn nothing, and the last folder's pictures come once the hung decodes end.
TEST(ThumbnailWorker, QuickFolderChangesRunAtMostTwoDecodes) {
  struct Gate {
    std::mutex mutex;
    std::vector<std::string> loaded;
    std::atomic<int> running{0}, most{0};
    std::atomic<bool> release{false}, gave_up{false};
    size_t Loads() {
      std::lock_guard<std::mutex> lock(mutex);
      return loaded.size();
    }
  };
  auto gate = std::make_shared<Gate>();
  const PictureLoader hanging = [gate](const std::string& path, Bitmap24* picture) {
    {
      std::lock_guard<std::mutex> lock(gate->mutex);
      gate->loaded.push_back(path);
    }
    const int now = ++gate->running;
    for (int most = gate->most; now > most && !gate->most.compare_exchange_weak(most, now);) {
    }
    // A loader held past this was waited for by a folder change; it gives up so that the
    // test reports that rather than hangs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!gate->release && !gate->gave_up) {
      if (std::chrono::steady_clock::now() > deadline) gate->gave_up = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    --gate->running;
    *picture = Solid(2, 2, Rgb{});
    return PictureLoad::kLoaded;
  };

  constexpr int kChanges = 20;
  const auto folder = [](int change) { return "folder" + std::to_string(change) + "\\"; };
  ThumbnailWorker worker;
  for (int change = 0; change < kChanges; ++change) {
    worker.Cancel();
    const size_t loads = gate->Loads();
    ASSERT_TRUE(worker.Start({folder(change) + "first.jpg", folder(change) + "second.jpg"}, hanging, [] {}));
    // A moment for the run to begin its decode, as between two arrow keys.
    for (int i = 0; i < 50 && gate->Loads() == loads; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(gate->gave_up);
  EXPECT_LE(gate->most.load(), 2);

  gate->release = true;
  std::vector<ThumbnailResult> results = Collect(worker);
  worker.Release();
  const std::string last = folder(kChanges - 1);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].path, last + "first.jpg");
  EXPECT_EQ(results[1].path, last + "second.jpg");
  EXPECT_EQ(results[1].outcome, PictureLoad::kLoaded);
  EXPECT_LE(gate->most.load(), 2);
  std::lock_guard<std::mutex> lock(gate->mutex);
  std::vector<std::string> abandoned;
  for (const std::string& path : gate->loaded)
    if (path.rfind(last, 0) != 0) abandoned.push_back(path);
  EXPECT_LE(abandoned.size(), 2u) << ::testing::PrintToString(abandoned);
  for (const std::string& path : abandoned) EXPECT_NE(path.find("first.jpg"), std::string::npos) << path;
}

// A picture that meets a lack of memory, whether the loader says so or throws, becomes a
// plain not-loaded row that is not taken for a bad file, and the run goes on.
TEST(ThumbnailWorker, LackOfMemoryIsNoBadFile) {
  ThumbnailWorker worker;
  ASSERT_TRUE(worker.Start({"throws.jpg", "short.jpg", "broken.jpg", "fine.jpg"},
                           [](const std::string& path, Bitmap24* picture) {
                             if (path == "throws.jpg") throw std::bad_alloc();
                             if (path == "short.jpg") return PictureLoad::kNoMemory;
                             if (path == "broken.jpg") return PictureLoad::kBadFile;
                             *picture = Solid(300, 200, Rgb{1, 2, 3});
                             return PictureLoad::kLoaded;
                           },
                           [] {}));
  std::vector<ThumbnailResult> results = Collect(worker);
  worker.Release();
  const std::pair<const char*, PictureLoad> expected[] = {{"throws.jpg", PictureLoad::kNoMemory},
                                                          {"short.jpg", PictureLoad::kNoMemory},
                                                          {"broken.jpg", PictureLoad::kBadFile},
                                                          {"fine.jpg", PictureLoad::kLoaded}};
  ASSERT_EQ(results.size(), std::size(expected));
  for (size_t i = 0; i < results.size(); ++i) {
    const ThumbnailResult& r = results[i];
    EXPECT_EQ(r.path, expected[i].first);
    EXPECT_EQ(r.outcome, expected[i].second) << r.path;
    EXPECT_EQ(r.cell.Width(), kThumbnailSide) << r.path;
    EXPECT_EQ(r.width, r.outcome == PictureLoad::kLoaded ? 300 : 0) << r.path;
  }
}

}  // namespace
}  // namespace px
