/*
 * Tests the slide moves, effects 3 to 6. MovePositions gives the moving coordinate frame by frame
 * for the out- and in-phase. PlanSlideMove turns those positions into ops, which ApplyChecked runs
 * on a canvas and compares with the window's expected screens.
 */
#include <gtest/gtest.h>

#include "player/core/transitions/slide_moves.h"
#include "transition_test_support.h"

namespace px {
namespace {

using testing::ApplyChecked;
using testing::NoisePicture;
using testing::PlainPicture;
using testing::Window;

// A 40 x 30 picture at (20, 15) on a 100 x 80 screen.
TEST(MovePositions, FirstLastAndCountForEveryMoveAndPhase) {
  struct Case {
    int effect;
    TransitionPhase phase;
    int speed;
    // The coordinate is x for effects 3 and 5 and y for 4 and 6: out-phases start at x0 = 20 or y0
    // = 15, and in-phases end there. Effect 3 runs leftwards, 5 rightwards, 4 downwards and 6
    // upwards.
    int first, last;
    size_t count;  // closing frame included
  } cases[] = {
      {3, TransitionPhase::kOut, 1, 20, -45, 14}, {3, TransitionPhase::kIn, 1, 100, 20, 18},
      {4, TransitionPhase::kOut, 1, 15, 80, 14},  {4, TransitionPhase::kIn, 1, -30, 15, 11},
      {5, TransitionPhase::kOut, 1, 20, 100, 17}, {5, TransitionPhase::kIn, 1, -40, 20, 14},
      {6, TransitionPhase::kOut, 1, 15, -30, 10}, {6, TransitionPhase::kIn, 1, 80, 15, 15},
      {3, TransitionPhase::kOut, 10, 20, -80, 3}, {3, TransitionPhase::kIn, 10, 100, 20, 3},
      {4, TransitionPhase::kOut, 10, 15, 65, 2},  {4, TransitionPhase::kIn, 10, -30, 15, 2},
      {5, TransitionPhase::kOut, 10, 20, 120, 3}, {5, TransitionPhase::kIn, 10, -40, 20, 3},
      {6, TransitionPhase::kOut, 10, 15, -35, 2}, {6, TransitionPhase::kIn, 10, 80, 15, 3},
      {3, TransitionPhase::kOut, 0, 20, -45, 14}, {6, TransitionPhase::kIn, -2, 80, 15, 15},
  };
  Bitmap24 picture = PlainPicture(40, 30, Rgb{1, 2, 3});
  for (const Case& c : cases) {
    TransitionScene scene;
    // The client area is smaller than the screen, so rows such as effect 3 in, starting at 100
    // rather than 80, show that moves enter from the screen edge.
    scene.client_width = 80;
    scene.client_height = 60;
    scene.screen_width = 100;
    scene.screen_height = 80;
    scene.displayed = &picture;
    scene.x0 = 20;
    scene.y0 = 15;
    scene.speed = c.speed;
    // The speed 0 and -2 rows expect the same results as speed 1.
    std::vector<int> p = MovePositions(c.effect, c.phase, scene);
    const std::string name = std::to_string(c.effect) + (c.phase == TransitionPhase::kIn ? " in" : " out") +
                             " speed " + std::to_string(c.speed);
    ASSERT_EQ(p.size(), c.count) << name;
    EXPECT_EQ(p.front(), c.first) << name;
    EXPECT_EQ(p.back(), c.last) << name;
  }
}

// A picture larger than the window still enters from the screen's edge and ends in place.
TEST(SlideMove, LargePictureEntersFromTheScreenEdge) {
  // The 36-wide picture is centred in the 30-wide client at (30 - 36) / 2 = -3.
  Window win{30, 20, 50, 40, NoisePicture(3, 3, 1)};
  Bitmap24 picture = NoisePicture(36, 24, 2);
  TransitionScene scene = win.Scene(picture, 2);
  ASSERT_EQ(scene.x0, -3);
  std::vector<int> p = MovePositions(3, TransitionPhase::kIn, scene);
  // The move starts at the screen width of 50, not at the client width of 30.
  EXPECT_EQ(p.front(), 50);
  TransitionPlan plan = PlanSlideMove(3, TransitionPhase::kIn, scene);
  Bitmap24 canvas = win.Screen(nullptr);
  // An empty string means no op was empty, left the canvas or read outside its source.
  EXPECT_EQ(ApplyChecked(plan, canvas), "");
  EXPECT_TRUE(canvas == win.Screen(&picture));
}

// One frame of a move: the picture at its position, the background everywhere else.
TEST(SlideMove, EachFrameRepaintsTheBackgroundAroundThePicture) {
  // The 4-wide picture is centred at x = 3 in the 10-wide client.
  Window win{10, 4, 10, 4, PlainPicture(1, 1, Rgb{0, 0, 0})};
  Bitmap24 picture = PlainPicture(4, 2, Rgb{9, 9, 9});
  TransitionPlan plan = PlanSlideMove(5, TransitionPhase::kOut, win.Scene(picture, 1));  // x = 3, 8, 13
  Bitmap24 canvas = PlainPicture(10, 4, Rgb{50, 50, 50});
  size_t first_frame_end = 0;
  while (!plan.ops[first_frame_end].frame_end) ++first_frame_end;
  // The canvas starts grey, so matching the clean screen proves that the first frame repaints the
  // whole background, not just the picture.
  ApplyChecked(plan, canvas, nullptr, 0, first_frame_end + 1);
  EXPECT_TRUE(canvas == win.Screen(&picture));
  // The remaining ops run to the end of the plan.
  ApplyChecked(plan, canvas, nullptr, first_frame_end + 1);
  Bitmap24 want = win.Screen(nullptr);
  EXPECT_TRUE(canvas == want);  // the last frame at x = 13 lies wholly outside
}

}  // namespace
}  // namespace px
