#include "authoring/core/thumbnail_worker.h"

#include <new>
#include <utility>

#include "imaging/resample.h"

namespace px {
namespace {

// The current run's decode and one abandoned run's.
constexpr int kDecodesAtOnce = 2;
// How often a waiting run looks for its turn. It polls: Windows XP has no condition
// variables, and the wait lasts only until an abandoned decode ends.
constexpr unsigned kTurnPollMilliseconds = 10;

// The thumbnail of one path. Running out of memory anywhere in loading or scaling gives a
// plain cell marked kNoMemory; the picture is freed before that cell is made.
ThumbnailResult MakeThumbnail(const std::string& path, const PictureLoader& load) {
  ThumbnailResult result;
  result.path = path;
  try {
    Bitmap24 picture;
    result.outcome = load(path, &picture);
    if (result.outcome == PictureLoad::kLoaded && picture.Empty()) result.outcome = PictureLoad::kBadFile;
    if (result.outcome == PictureLoad::kLoaded) {
      result.cell = MakeThumbnailCell(picture);
      result.width = picture.Width();
      result.height = picture.Height();
      return result;
    }
  } catch (const std::bad_alloc&) {
    result.outcome = PictureLoad::kNoMemory;
  }
  result.cell = MakeThumbnailCell(Bitmap24());
  return result;
}

}  // namespace

Bitmap24 MakeThumbnailCell(const Bitmap24& picture) {
  Bitmap24 cell;
  if (!cell.Create(kThumbnailSide, kThumbnailSide)) throw std::bad_alloc();
  cell.Fill(Rgb{255, 255, 255});
  if (picture.Empty()) return cell;
  Bitmap24 fitted;
  const Bitmap24* shown = &picture;
  if (picture.Width() > kThumbnailSide || picture.Height() > kThumbnailSide) {
    // A picture that is not empty fails to fit for want of memory only.
    if (!FitIntoBox(picture, kThumbnailSide, kThumbnailSide, &fitted)) throw std::bad_alloc();
    shown = &fitted;
  }
  cell.Blit((kThumbnailSide - shown->Width()) / 2, (kThumbnailSide - shown->Height()) / 2, *shown);
  return cell;
}

bool ThumbnailWorker::Start(std::vector<std::string> paths, PictureLoader load, std::function<void()> notify) {
  if (thread_.Joinable()) return false;
  auto run = std::make_shared<Run>();
  run->turns = turns_;
  // The thread owns its inputs and its block; the window may change its own lists meanwhile.
  const bool started = thread_.Start([run, paths = std::move(paths), load = std::move(load),
                                      notify = std::move(notify)] { Work(*run, paths, load, notify); });
  run_ = started ? std::move(run) : nullptr;
  return started;
}

bool ThumbnailWorker::AwaitTurn(Run& run) {
  std::atomic<int>& taken = run.turns->taken;
  for (;;) {
    if (run.stop) return false;
    int now = taken;
    if (now < kDecodesAtOnce) {
      if (taken.compare_exchange_weak(now, now + 1)) return true;
    } else {
      SleepFor(kTurnPollMilliseconds);
    }
  }
}

void ThumbnailWorker::Work(Run& run, const std::vector<std::string>& paths, const PictureLoader& load,
                           const std::function<void()>& notify) {
  if (AwaitTurn(run)) {
    try {
      for (const std::string& path : paths) {
        if (run.stop) break;
        ThumbnailResult result = MakeThumbnail(path, load);
        if (run.stop) break;
        {
          MutexLock lock(run.mutex);
          run.queue.push_back(std::move(result));
        }
        notify();
      }
    } catch (const std::bad_alloc&) {
      // Not even a plain cell or a queue entry: the rows not handed out keep their placeholder.
    }
    --run.turns->taken;
  }
  run.ended = true;
  notify();
}

void ThumbnailWorker::Cancel() {
  if (!run_) return;
  run_->stop = true;
  thread_.Detach();
  run_.reset();
}

std::vector<ThumbnailResult> ThumbnailWorker::TakeResults() {
  std::vector<ThumbnailResult> out;
  if (!run_) return out;
  MutexLock lock(run_->mutex);
  out.swap(run_->queue);
  return out;
}

void ThumbnailWorker::Release() {
  if (run_ && run_->ended) thread_.Join();
}

}  // namespace px
