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

// How loading a picture for its thumbnail went. A lack of memory says nothing about the
// file: it may load another time (the 32-bit program's memory is shared by every decode).
enum class PictureLoad { kLoaded, kBadFile, kNoMemory };

struct ThumbnailResult {
  std::string path;
  Bitmap24 cell;           // kThumbnailSide square; only the ground when loading failed
  int width = 0, height = 0;  // of the picture as loaded; 0 x 0 when it failed
  PictureLoad outcome = PictureLoad::kBadFile;
};

// Loads a picture file into 24 bits and says how that went.
using PictureLoader = std::function<PictureLoad(const std::string& path, Bitmap24* picture)>;

// The cell of one picture: a white square with the picture centred on it, scaled into the
// square with the triangle filter when it is larger (never below one pixel a side). Throws
// std::bad_alloc when memory for the cell or the scaling is short.
Bitmap24 MakeThumbnailCell(const Bitmap24& picture);

// One listing's worker. Each run keeps its queue and stop flag in a block that its thread
// shares, so that a cancelled run never has to be waited for: the window goes on at once
// while a long decode (a huge picture, a stalled network file) ends in the background, and
// its result is dropped with the block. So that quick folder changes do not pile decodes
// up, at most two run at once, the current run's and one abandoned run's: a new run waits
// on its own thread for its turn, and a run cancelled before its turn decodes nothing.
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
  // The decodes under way among this worker's runs, abandoned ones included; shared with
  // the runs, which may outlive the worker.
  struct DecodeTurns {
    std::atomic<int> taken{0};
  };
  struct Run {
    Mutex mutex;
    std::vector<ThumbnailResult> queue;
    std::atomic<bool> stop{false};
    std::atomic<bool> ended{false};
    std::shared_ptr<DecodeTurns> turns;
  };
  static bool AwaitTurn(Run& run);
  static void Work(Run& run, const std::vector<std::string>& paths, const PictureLoader& load,
                   const std::function<void()>& notify);

  Thread thread_;
  std::shared_ptr<Run> run_;
  std::shared_ptr<DecodeTurns> turns_ = std::make_shared<DecodeTurns>();
};

}  // namespace px
