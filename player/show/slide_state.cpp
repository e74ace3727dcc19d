#include "player/show/slide_state.h"

#include "player/core/slide_fit.h"
#include "player/core/transitions/effect_selection.h"
#include "player/core/transitions/transition_phases.h"
#include "win/dib_draw.h"
#include "win/gdi_handles.h"
#include "win/transition_player.h"

namespace px {
namespace {

RECT ClientRect(HWND window) {
  RECT rc{};
  GetClientRect(window, &rc);
  return rc;
}

void InvalidateAround(HWND window, int x, int y, int w, int h, bool update_now) {
  RECT rc = ClientRect(window);
  UniqueRegion client(CreateRectRgn(0, 0, rc.right, rc.bottom));
  UniqueRegion shown(CreateRectRgn(x, y, x + w, y + h));
  UniqueRegion around(CreateRectRgn(0, 0, 0, 0));
  CombineRgn(around.Get(), client.Get(), shown.Get(), RGN_XOR);
  InvalidateRgn(window, around.Get(), TRUE);
  if (update_now) UpdateWindow(window);
}

void DrawCommentary(HWND window, SlideState& s) {
  RECT rc = ClientRect(window);
  const PackageOptions& o = s.Options();
  TextStyle style;
  style.face = o.font_face;
  style.height = -MulDiv(o.font_size, GetDeviceCaps(s.window_dc, LOGPIXELSY), 72);
  style.colour = COLORREF(o.text_colour & 0x00FFFFFF);
  // No prefix processing: an ampersand in a commentary is text, not a mnemonic.
  style.format = DT_NOPREFIX;
  DrawTextOnBitmap(s.Displayed(), s.entry.commentary, style, RECT{10, 10, rc.right, rc.bottom});
}

TransitionScene SceneOf(HWND window, const SlideState& s) {
  RECT rc = ClientRect(window);
  TransitionScene t;
  t.client_width = rc.right;
  t.client_height = rc.bottom;
  t.screen_width = GetSystemMetrics(SM_CXSCREEN);
  t.screen_height = GetSystemMetrics(SM_CYSCREEN);
  t.tile = &s.tile;
  t.displayed = &s.Displayed();
  t.x0 = s.x0;
  t.y0 = s.y0;
  t.speed = s.speed;
  return t;
}

// Runs one half of a transition on the window; a full-screen show may cut it short.
void PlayPhase(HWND window, SlideState& s, const TransitionPlan& plan) {
  std::function<bool()> abort = [&s] { return s.transition_abort; };
  if (!PlayTransition(s.window_dc, plan, abort)) InvalidateRect(window, nullptr, TRUE);
}

// The steps of a picture change, in their order.
void ShowNextSlideSteps(HWND window, SlideState& s) {
  const bool first = !s.started;
  if (s.before_slide) s.before_slide(first);
  // One transition per change: chosen before the old picture leaves, used for both halves.
  int effect = 0;
  bool selected = false;
  if (s.effects_on) {
    if (s.started) {
      effect = SelectEffect(s.effect_style, s.previous_picture_style, s.random);
      selected = true;
      if (EffectTakesSnapshot(effect)) s.snapshot = s.Displayed();
      PlayPhase(window, s, PlanOutPhase(effect, SceneOf(window, s)));
    } else {
      s.started = true;
    }
  }
  if (!LoadCurrentPicture(s)) {
    s.picture.Clear();
    s.fitted.Clear();
    s.snapshot.Clear();
    InvalidateRect(window, nullptr, TRUE);
    return;
  }
  PlacePicture(window, s, false);
  if (s.show_commentary) DrawCommentary(window, s);
  if (!s.effects_on) {
    // Drawn after the commentary, so that it shows at once.
    DrawBitmap(s.window_dc, s.x0, s.y0, s.Displayed());
    InvalidateAroundPicture(window, s);
  }
  s.index = NextSlideIndex(s.index, s.Count());
  if (s.effects_on) {
    if (!selected) effect = SelectEffect(s.effect_style, s.previous_picture_style, s.random);
    TransitionScene scene = SceneOf(window, s);
    scene.snapshot = &s.snapshot;
    PlayPhase(window, s, PlanInPhase(effect, scene, s.effect_variant));
    s.snapshot.Clear();
  }
  // Older package records carry no style: the one in force stays.
  if (!s.source.Package().older) s.previous_picture_style = s.entry.effect_style;
}

}  // namespace

void PlacePicture(HWND window, SlideState& s, bool draw) {
  RECT rc = ClientRect(window);
  const int cw = rc.right, ch = rc.bottom;
  SlideFit fit = ComputeSlideFit(cw, ch, s.picture.Width(), s.picture.Height(), s.fixed_size, s.fitted_flag);
  s.fitted_flag = fit.fitted;
  s.x0 = fit.x0;
  s.y0 = fit.y0;
  if (!fit.fitted) {
    if (s.rim) DrawRim(s.picture);
    if (draw) DrawBitmap(s.window_dc, s.x0, s.y0, s.picture);
    s.overflow_x = s.picture.Width() - cw;
    s.overflow_y = s.picture.Height() - ch;
    if (s.overflow_x > 0 || s.overflow_y > 0) s.scrollable = true;
  } else {
    s.fitted_width = fit.width;
    s.fitted_height = fit.height;
    s.fitted.Create(fit.width, fit.height);
    ResizeBilinear(s.picture, s.fitted);
    if (s.rim) DrawRim(s.fitted);
    if (draw) DrawBitmap(s.window_dc, s.x0, s.y0, s.fitted);
  }
}

bool LoadCurrentPicture(SlideState& s) {
  // The old picture goes before the next is decoded: a large picture then never sits in
  // memory beside its successor. The decoded copy shares the new picture's pixels.
  s.decoded.Clear();
  for (int tries = 0; tries < s.Count() - 1; ++tries) {
    std::string error;
    if (s.source.LoadEntry(s.index, &s.entry, &s.picture, &error)) {
      s.decoded = s.picture;
      return true;
    }
    s.index = NextSlideIndex(s.index, s.Count());
  }
  return false;
}

void LoadBackgroundEntry(SlideState& s) {
  PictureEntry entry;
  std::string error;
  if (!s.source.LoadEntry(0, &entry, &s.tile, &error)) {
    // A background that does not decode leaves a plain grey background.
    s.tile.Create(8, 8);
    s.tile.Fill(Rgb{0x80, 0x80, 0x80});
  }
}

void ShowNextSlide(HWND window, SlideState& s) {
  s.busy = true;
  ShowNextSlideSteps(window, s);
  s.busy = false;
}

void FitAndRedraw(HWND window, SlideState& s) {
  if (s.picture.Empty()) {
    InvalidateRect(window, nullptr, TRUE);
    return;
  }
  PlacePicture(window, s, true);
  InvalidateAroundPicture(window, s);
}

// Without memory for pixels of its own the picture is shown without the rim.
void DrawRim(Bitmap24& bitmap) { bitmap.DrawOutline(Rgb{0, 0, 0}); }

void InvalidateAroundPicture(HWND window, const SlideState& s) {
  const Bitmap24& shown = s.Displayed();
  InvalidateAround(window, s.x0, s.y0, shown.Width(), shown.Height(), false);
}

void InvalidateAroundPictureAt(HWND window, const SlideState& s, int x, int y) {
  const Bitmap24& shown = s.Displayed();
  InvalidateAround(window, x, y, shown.Width(), shown.Height(), true);
}

void InvalidateAroundRect(HWND window, int x, int y, int width, int height) {
  InvalidateAround(window, x, y, width, height, true);
}

void TileBackground(HDC dc, const SlideState& s, RECT area, int origin_x, int origin_y) {
  Bitmap24 work;
  if (!work.Create(area.right - area.left, area.bottom - area.top)) return;
  TileFill(work, s.tile, area.left + origin_x, area.top + origin_y);
  DrawBitmap(dc, area.left, area.top, work);
}

}  // namespace px
