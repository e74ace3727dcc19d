#include "authoring/core/thumbnail_worker.h"

#include <utility>

#include "imaging/resample.h"

namespace px {

Bitmap24 MakeThumbnailCell(const Bitmap24& picture) {
  Bitmap24 cell(kThumbnailSide, kThumbnailSide);
  cell.Fill(Rgb{255, 255, 255});
  if (picture.Empty()) return cell;
  Bitmap24 fitted;
  const Bitmap24* shown = &picture;
  if (picture.Width() > kThumbnailSide || picture.Height() > kThumbnailSide) {
    if (!FitIntoBox(picture, kThumbnailSide, kThumbnailSide, &fitted)) return cell;
    shown = &fitted;
  }
  cell.Blit((kThumbnailSide - shown->Width()) / 2, (kThumbnailSide - shown->Height()) / 2, *shown);
  return cell;
}

bool ThumbnailWorker::Start(std::vector<std::string> paths, PictureLoader load, std::function<void()> notify) {
  if (thread_.Joinable()) return false;
  {
    MutexLock lock(mutex_);
    queue_.clear();
  }
  run_ = true;
  ended_ = false;
  // The thread owns its inputs; the window may change its own lists meanwhile.
  const bool started = thread_.Start([this, paths = std::move(paths), load = std::move(load),
                                      notify = std::move(notify)] { Run(paths, load, notify); });
  if (!started) {
    run_ = false;
    ended_ = true;
  }
  return started;
}

void ThumbnailWorker::Run(const std::vector<std::string>& paths, const PictureLoader& load,
                          const std::function<void()>& notify) {
  for (const std::string& path : paths) {
    if (!run_) break;
    ThumbnailResult result;
    result.path = path;
    Bitmap24 picture;
    result.loaded = load(path, &picture) && !picture.Empty();
    if (result.loaded) {
      result.width = picture.Width();
      result.height = picture.Height();
      result.cell = MakeThumbnailCell(picture);
    } else {
      result.cell = MakeThumbnailCell(Bitmap24());
    }
    {
      MutexLock lock(mutex_);
      queue_.push_back(std::move(result));
    }
    notify();
  }
  ended_ = true;
  notify();
}

void ThumbnailWorker::Cancel() {
  run_ = false;
  thread_.Join();
  ended_ = true;
  MutexLock lock(mutex_);
  queue_.clear();
}

std::vector<ThumbnailResult> ThumbnailWorker::TakeResults() {
  MutexLock lock(mutex_);
  std::vector<ThumbnailResult> out;
  out.swap(queue_);
  return out;
}

void ThumbnailWorker::Release() {
  if (ended_) thread_.Join();
}

}  // namespace px
