#include "player/core/transitions/effect_patterns.h"

#include "player/core/transitions/composed_frames.h"
#include "player/core/transitions/effect_selection.h"
#include "player/core/transitions/plan_builder.h"

namespace px {
namespace {

constexpr int kBands = 21;      // bands 0 .. 20 of the blinds and the squares
constexpr int kSoftLevels = 52; // soft levels 0 .. 51, 5 weight steps apart

// Wait counts in rounds, divided by the speed (plus one) before use.
constexpr int64_t kBandWait = 3000000;
constexpr int64_t kHalfColumnWait = 1500000;
constexpr int64_t kCurtainWait = 6000000;
constexpr int64_t kSquareWait = 30000000;
constexpr int64_t kSoftLevelWait = 30000;

// Draws one pattern over the two frames placed at `place` in the client area.
class PatternPainter {
 public:
  PatternPainter(PlanBuilder& b, Rect place, uint8_t old_frame, uint8_t new_frame, int speed)
      : b_(b), place_(place), w_(place.w), h_(place.h), old_(old_frame), new_(new_frame), s_(speed),
        soft_(SoftStride(speed)) {}

  void Run(int pattern, const EffectVariant& variant) {
    switch (pattern) {
      case 1: Blinds(true); break;
      case 2: Blinds(false); break;
      case 3: Squares(); break;
      case 4: for (int x = 0; x <= w_; x += s_) WipeColumns(x, true); break;
      case 5: for (int x = w_; x >= 0; x -= s_) WipeColumns(x, false); break;
      case 6: CentreGrowth(); break;
      case 7: BlowUp(); break;
      case 8: CurtainsClosing(true); break;
      case 9: CurtainsOpening(true); break;
      case 10: SoftFromLeft(); break;
      case 11: SoftFromRight(); break;
      case 12: Twice(false); break;
      case 13: Twice(true); break;
      case 14: SoftClosing(true, false); break;
      case 15: SoftOpening(true, false); break;
      case 16: SoftClosing(false, variant.paced_vertical_soft_curtains); break;
      case 17: SoftOpening(false, variant.paced_vertical_soft_curtains); break;
      case 18: SoftFromBottom(); break;
      case 19: SoftFromTop(); break;
      case 20: for (int y = 0; y <= h_; y += s_) WipeRows(y, true); break;
      case 21: for (int y = h_; y >= 0; y -= s_) WipeRows(y, false); break;
      case 22: CurtainsClosing(false); break;
      case 23: CurtainsOpening(false); break;
      default: break;
    }
  }

 private:
  void Copy(uint8_t source, Rect part) { b_.Copy(source, part, place_.x + part.x, place_.y + part.y); }
  void Column(uint8_t source, int x) { Copy(source, Rect{x, 0, 1, h_}); }
  void Row(uint8_t source, int y) { Copy(source, Rect{0, y, w_, 1}); }
  // The old line over the new one at weight 5 * level: level 0 is the new picture.
  void SoftColumn(int x, int level) { b_.Blend(old_, new_, 5 * level, Rect{x, 0, 1, h_}, place_.x + x, place_.y); }
  void SoftRow(int y, int level) { b_.Blend(old_, new_, 5 * level, Rect{0, y, w_, 1}, place_.x, place_.y + y); }
  void Wait(int64_t rounds, int divisor) { b_.Wait(rounds / divisor + 1); }

  // A wipe frame: the new picture up to column (or row) `at` on one side, the old beyond.
  void WipeColumns(int at, bool new_left) {
    const Rect left{0, 0, at, h_}, right{at, 0, w_ - at, h_};
    Copy(new_, new_left ? left : right);
    Copy(old_, new_left ? right : left);
    b_.EndFrame();
  }
  void WipeRows(int at, bool new_top) {
    const Rect top{0, 0, w_, at}, bottom{0, at, w_, h_ - at};
    Copy(new_, new_top ? top : bottom);
    Copy(old_, new_top ? bottom : top);
    b_.EndFrame();
  }

  // 21 bands grow one line per step, across (rows) or along (columns) the frame.
  void Blinds(bool across) {
    const int band = across ? h_ / 20 : w_ / 20;
    for (int m = 0; m <= band; ++m) {
      for (int j = 0; j < kBands; ++j) {
        Copy(new_, across ? Rect{0, band * j, w_, m} : Rect{band * j, 0, m, h_});
        Wait(kBandWait, s_);
      }
    }
  }

  // 21 x 21 squares grow from the corners of the grid until one band is filled.
  void Squares() {
    const int bw = w_ / 20, bh = h_ / 20;
    for (int m = 0; m <= bw && m <= bh; ++m) {
      for (int a = 0; a < kBands; ++a)
        for (int c = 0; c < kBands; ++c) Copy(new_, Rect{bw * c, bh * a, m, m});
      Wait(kSquareWait, s_);
    }
  }

  // Half the shorter side, and how much longer the other side is.
  void Growth(int* c, int* a, int* b) const {
    if (h_ < w_) {
      *c = h_ / 2; *a = w_ - h_; *b = 0;
    } else {
      *c = w_ / 2; *a = 0; *b = h_ - w_;
    }
  }

  void CentreGrowth() {
    int c, a, b;
    Growth(&c, &a, &b);
    for (int i = 0; i <= c; ++i) {
      Copy(new_, Rect{c - i, c - i, 2 * i + a, 2 * i + b});
      b_.EndFrame();
    }
  }

  void BlowUp() {
    int c, a, b;
    Growth(&c, &a, &b);
    for (int i = 0; i < c; i += s_) {
      b_.Scale(new_, Rect{place_.x + c - i, place_.y + c - i, 2 * i + a + 1, 2 * i + b + 1}, place_);
      b_.EndFrame();
    }
  }

  // Two lines of new picture from the edges towards the middle. The first step also reaches
  // the line just past the frame, which the clipping drops.
  void CurtainsClosing(bool columns) {
    const int side = columns ? w_ : h_;
    for (int i = 0; i <= side / 2; ++i) {
      Line(columns, i);
      Line(columns, side - i);
      Wait(kCurtainWait, s_);
    }
  }

  void CurtainsOpening(bool columns) {
    const int c = (columns ? w_ : h_) / 2;
    for (int t = 0; t <= c; ++t) {
      Line(columns, c + t);
      Line(columns, c - t);
      Wait(kCurtainWait, s_);
    }
  }

  void Line(bool column, int at) { column ? Column(new_, at) : Row(new_, at); }
  void Soft(bool column, int at, int level) { column ? SoftColumn(at, level) : SoftRow(at, level); }

  void SoftFromLeft() {
    for (int j = 0; j < w_; ++j) {
      for (int k = 0; k < kSoftLevels; k += soft_)
        if (j + k < w_) SoftColumn(j + k, k);
      b_.EndFrame();
    }
  }

  void SoftFromRight() {
    for (int j = 1; j <= w_; ++j) {
      for (int k = 0; k < kSoftLevels; k += soft_)
        if (j + k <= w_) SoftColumn(w_ - j - k, k);
      b_.EndFrame();
    }
  }

  // Two soft edges from the frame's edges to its middle. `paced`: every level, each followed
  // by a wait.
  void SoftClosing(bool columns, bool paced) {
    const int side = columns ? w_ : h_;
    const int n = side / 2;
    const int stride = paced ? 1 : soft_;
    for (int j = 1; j <= n; ++j) {
      for (int k = 0; k < kSoftLevels; k += stride) {
        if (j + k <= n) Soft(columns, side - j - k, k);
        if (j + k - 1 <= n) Soft(columns, j + k - 1, k);
        if (paced) Wait(kSoftLevelWait, soft_);
      }
      b_.EndFrame();
    }
  }

  // Two soft edges from the middle outwards.
  void SoftOpening(bool columns, bool paced) {
    const int n = (columns ? w_ : h_) / 2;
    const int stride = paced ? 1 : soft_;
    for (int j = 0; j <= n; ++j) {
      for (int k = 0; k < kSoftLevels; k += stride) {
        if (j + k <= n) {
          Soft(columns, n + j + k, k);
          Soft(columns, n - j - k, k);
        }
        if (paced) Wait(kSoftLevelWait, soft_);
      }
      b_.EndFrame();
    }
  }

  void SoftFromBottom() {
    for (int j = 1; j <= h_; ++j)
      for (int k = 0; k < kSoftLevels; ++k) {
        if (j + k <= h_) SoftRow(h_ - j - k, k);
        Wait(kSoftLevelWait, soft_);
      }
  }

  void SoftFromTop() {
    for (int j = 0; j < h_; ++j)
      for (int k = 0; k < kSoftLevels; ++k) {
        if (j + k < h_) SoftRow(j + k, k);
        Wait(kSoftLevelWait, soft_);
      }
  }

  // A half-blend of both pictures sweeps across, then the new picture sweeps back.
  void Twice(bool from_right) {
    for (int i = 0; i < w_; ++i) {
      const int x = from_right ? w_ - 1 - i : i;
      b_.Average(old_, new_, Rect{x, 0, 1, h_}, place_.x + x, place_.y);
      Wait(from_right ? kHalfColumnWait : kBandWait, s_);
    }
    for (int i = 0; i < w_; ++i) {
      const int x = from_right ? i : w_ - 1 - i;
      Column(new_, x);
      Wait(from_right ? kBandWait : kHalfColumnWait, s_);
    }
  }

  PlanBuilder& b_;
  const Rect place_;
  const int w_, h_;
  const uint8_t old_, new_;
  const int s_;     // the speed
  const int soft_;  // the stride of the soft edges
};

}  // namespace

int SoftStride(int speed) { return ClampEffectSpeed(speed) >= 5 ? 4 : 1; }

TransitionPlan PlanPattern(int pattern, const TransitionScene& scene, const Bitmap24& old_picture,
                           const EffectVariant& variant) {
  PlanBuilder b(scene.client_width, scene.client_height);
  ComposedFrames frames;
  if (pattern < kFirstPattern || pattern > kLastPattern || !ComposeFrames(scene, old_picture, &frames))
    return b.Finish();
  if (scene.tile) b.SetTile(*scene.tile);
  if (frames.new_is_smaller) b.BackgroundAround(frames.place);
  const Rect place = frames.place;
  uint8_t old_frame = b.AddSource(std::move(frames.old_frame));
  uint8_t new_frame = b.AddSource(std::move(frames.new_frame));
  PatternPainter painter(b, place, old_frame, new_frame, ClampEffectSpeed(scene.speed));
  b.BeginLoop();
  painter.Run(pattern, variant);
  b.EndLoop();
  b.Copy(new_frame, Rect{0, 0, place.w, place.h}, place.x, place.y);
  b.EndFrame();
  return b.Finish();
}

}  // namespace px
