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
  auto run = std::make_shared<Run>();
  // The thread owns its inputs and its block; the window may change its own lists meanwhile.
  const bool started = thread_.Start([run, paths = std::move(paths), load = std::move(load),
                                      notify = std::move(notify)] { Work(*run, paths, load, notify); });
  run_ = started ? std::move(run) : nullptr;
  return started;
}

void ThumbnailWorker::Work(Run& run, const std::vector<std::string>& paths, const PictureLoader& load,
                           const std::function<void()>& notify) {
  for (const std::string& path : paths) {
    if (run.stop) break;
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
    if (run.stop) break;
    {
      MutexLock lock(run.mutex);
      run.queue.push_back(std::move(result));
    }
    notify();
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
