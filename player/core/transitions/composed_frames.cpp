#include "player/core/transitions/composed_frames.h"

#include <algorithm>

namespace px {

Bitmap24 BackgroundFrame(int w, int h, const Bitmap24* tile, int x, int y) {
  Bitmap24 frame;
  if (!frame.Create(w, h)) return frame;
  if (tile && !tile->Empty()) TileFill(frame, *tile, x, y);
  return frame;
}

bool ComposeFrames(const TransitionScene& scene, const Bitmap24& old_picture, ComposedFrames* out) {
  static const Bitmap24 kNone;
  const Bitmap24& fresh = scene.displayed ? *scene.displayed : kNone;
  const int w = std::max(old_picture.Width(), fresh.Width());
  const int h = std::max(old_picture.Height(), fresh.Height());
  const int cw = scene.client_width, ch = scene.client_height;
  out->place = Rect{(cw - w) / 2, (ch - h) / 2, w, h};
  out->new_is_smaller = fresh.Width() < old_picture.Width() || fresh.Height() < old_picture.Height();
  out->old_frame = BackgroundFrame(w, h, scene.tile, out->place.x, out->place.y);
  if (out->old_frame.Empty()) {
    out->new_frame.Clear();
    return false;
  }
  out->new_frame = out->old_frame;
  // Both start as the same background; the old frame takes pixels of its own before its
  // picture goes in (without exceptions, as the transitions run).
  if (!out->old_frame.TryMakeWritable()) {
    out->old_frame.Clear();
    out->new_frame.Clear();
    return false;
  }
  // Each picture centred in its frame, truncating. Where both (cw - w) and (w - width) are
  // odd this is one pixel left of (or above) where the window centres it alone.
  auto at = [&](const Bitmap24& p, Bitmap24& frame) {
    if (!p.Empty()) frame.Blit((w - p.Width()) / 2, (h - p.Height()) / 2, p);
  };
  at(old_picture, out->old_frame);
  at(fresh, out->new_frame);
  return true;
}

}  // namespace px
