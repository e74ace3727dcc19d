// The folder browser's thumbnails: a worker thread decodes the listed pictures one after
// another and queues a 100 x 100 cell for each. The window takes the finished cells when
// it is told to and matches them to its rows by path; the worker never waits for it.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/threading.h"
#include "imaging/bitmap24.h"

namespace px {

constexpr int kThumbnailSide = 100;

struct ThumbnailResult {
  std::string path;
  Bitmap24 cell;           // kThumbnailSide square; only the ground when loading failed
  int width = 0, height = 0;  // of the picture as loaded; 0 x 0 when it failed
  bool loaded = false;
};

// Loads a picture file into 24 bits; false when it cannot.
using PictureLoader = std::function<bool(const std::string& path, Bitmap24* picture)>;

// The cell of one picture: a white square with the picture centred on it, scaled into the
// square with the triangle filter when it is larger (never below one pixel a side).
Bitmap24 MakeThumbnailCell(const Bitmap24& picture);

// One listing's worker. Each run keeps its queue and stop flag in a block that its thread
// shares, so that a cancelled run never has to be waited for: the window goes on at once
// while a long decode (a huge picture, a stalled network file) ends in the background, and
// its result is dropped with the block.
class ThumbnailWorker {
 public:
  ThumbnailWorker() = default;
  ~ThumbnailWorker() { Cancel(); }
  ThumbnailWorker(const ThumbnailWorker&) = delete;
  ThumbnailWorker& operator=(const ThumbnailWorker&) = delete;

  // Starts on `paths` in order. `notify` runs on the worker thread after each queued result
  // and once more when the worker ends; it must return at once (post a message), and it may
  // still run after a Cancel. False when a worker still runs or no thread could be made.
  bool Start(std::vector<std::string> paths, PictureLoader load, std::function<void()> notify);
  // Stops the run without waiting for it: the picture in hand is decoded to no purpose and
  // the thread then ends by itself. Results not taken yet are dropped. Nothing when no
  // worker runs.
  void Cancel();
  // The results queued since the last call, in listing order.
  std::vector<ThumbnailResult> TakeResults();
  // The worker has handed out its last result (or was cancelled); its thread may be joined.
  bool Ended() const { return !run_ || run_->ended; }
  bool Started() const { return thread_.Joinable(); }
  // Joins an ended worker so that another can start.
  void Release();

 private:
  struct Run {
    Mutex mutex;
    std::vector<ThumbnailResult> queue;
    std::atomic<bool> stop{false};
    std::atomic<bool> ended{false};
  };
  static void Work(Run& run, const std::vector<std::string>& paths, const PictureLoader& load,
                   const std::function<void()>& notify);

  Thread thread_;
  std::shared_ptr<Run> run_;
};

}  // namespace px
