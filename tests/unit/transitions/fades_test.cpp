#include <gtest/gtest.h>

#include "player/core/transitions/fades.h"
#include "transition_test_support.h"

namespace px {
namespace {

using testing::ApplyChecked;
using testing::PlainPicture;
using testing::Window;

TEST(FadeWeights, StepsOfTheSpeedThenTheExactClosingFrame) {
  struct Case {
    int speed;
    size_t frames;  // loop frames, closing frame not counted
    int last;       // weight of the last loop frame
  } cases[] = {{1, 256, 255}, {5, 52, 255}, {7, 37, 252}, {10, 26, 250}, {25, 11, 250}, {0, 256, 255}, {-4, 256, 255}};
  for (const Case& c : cases) {
    std::vector<int> w = FadeWeights(c.speed);
    ASSERT_EQ(w.size(), c.frames + 1) << c.speed;
    EXPECT_EQ(w[0], 0);
    EXPECT_EQ(w[1], c.speed < 1 ? 1 : c.speed);
    EXPECT_EQ(w[c.frames - 1], c.last) << c.speed;
    EXPECT_EQ(w.back(), 256);
  }
}

// Hand-worked: old (201, 10, 0) to new (100, 250, 255) in a 2 x 1 window at speed 64. The
// blend is old + floor(weight * (new - old) / 256) per channel.
TEST(CrossFade, MidFramesBlendTowardsTheNewPicture) {
  Window win{2, 1, 2, 1, PlainPicture(1, 1, Rgb{9, 9, 9})};
  Bitmap24 old_picture = PlainPicture(2, 1, Rgb{201, 10, 0});
  Bitmap24 new_picture = PlainPicture(2, 1, Rgb{100, 250, 255});
  TransitionPlan plan = PlanCrossFade(win.Scene(new_picture, 64), old_picture);
  ASSERT_EQ(plan.ops.size(), 5u);  // weights 0, 64, 128, 192 and the closing frame
  const Rgb want[] = {{201, 10, 0}, {175, 70, 63}, {150, 130, 127}, {125, 190, 191}, {100, 250, 255}};
  Bitmap24 canvas = win.Screen(&old_picture);
  for (size_t i = 0; i < plan.ops.size(); ++i) {
    EXPECT_TRUE(plan.ops[i].frame_end);
    ApplyChecked(plan, canvas, nullptr, i, i + 1);
    EXPECT_EQ(canvas.Pixel(1, 0), want[i]) << "frame " << i;
  }
}

// A smaller new picture: the background around the frame is drawn first, and the old
// picture fades out over the background, not over what the window showed before.
TEST(CrossFade, SmallerNewPictureFadesOverTheBackground) {
  Window win{8, 4, 8, 4, PlainPicture(1, 1, Rgb{0, 0, 0})};
  Bitmap24 old_picture = PlainPicture(6, 2, Rgb{200, 200, 200});
  Bitmap24 new_picture = PlainPicture(2, 2, Rgb{100, 100, 100});
  TransitionPlan plan = PlanCrossFade(win.Scene(new_picture, 128), old_picture);
  Bitmap24 canvas = PlainPicture(8, 4, Rgb{50, 50, 50});  // stale window content
  ApplyChecked(plan, canvas, nullptr, 0, plan.loop.begin + 2);  // background, weights 0 and 128
  EXPECT_EQ(canvas.Pixel(0, 0), (Rgb{0, 0, 0}));          // around the frame: background
  EXPECT_EQ(canvas.Pixel(1, 1), (Rgb{100, 100, 100}));    // old over background at 128
  EXPECT_EQ(canvas.Pixel(3, 1), (Rgb{150, 150, 150}));    // old over new at 128
}

TEST(FadeOutAndIn, PassThroughTheBackgroundAtThePicturesPlace) {
  Window win{4, 1, 4, 1, PlainPicture(1, 1, Rgb{0, 0, 0})};
  Bitmap24 old_picture = PlainPicture(2, 1, Rgb{255, 128, 2});
  Bitmap24 new_picture = PlainPicture(4, 1, Rgb{64, 32, 255});
  Bitmap24 canvas = win.Screen(&old_picture);
  TransitionPlan out = PlanFadeOutToBackground(win.Scene(old_picture, 128));
  ASSERT_EQ(out.ops.size(), 3u);
  ApplyChecked(out, canvas, nullptr, 0, 2);
  EXPECT_EQ(canvas.Pixel(1, 0), (Rgb{127, 64, 1}));  // halfway: the picture's values halved
  ApplyChecked(out, canvas, nullptr, 2);
  EXPECT_TRUE(canvas == win.Screen(nullptr));
  TransitionPlan in = PlanFadeInFromBackground(win.Scene(new_picture, 128));
  ApplyChecked(in, canvas, nullptr, 0, 2);
  EXPECT_EQ(canvas.Pixel(3, 0), (Rgb{32, 16, 127}));
  ApplyChecked(in, canvas, nullptr, 2);
  EXPECT_TRUE(canvas == win.Screen(&new_picture));
}

}  // namespace
}  // namespace px
