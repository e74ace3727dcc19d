#include <gtest/gtest.h>

#include "player/core/menus/context_menu_point.h"

namespace px {
namespace {

TEST(ContextMenuPoint, KeyboardOpensAtTheCursorAndTheMouseWhereItClicked) {
  const ScreenPoint cursor{300, 200};
  struct Case {
    int x, y;
    ScreenPoint want;
  } cases[] = {
      {-1, -1, cursor},         // menu key or Shift+F10
      {40, 50, {40, 50}},       // right click
      {-1, 50, {-1, 50}},       // a click left of a screen's origin (multiple monitors)
      {-5, -7, {-5, -7}},
  };
  for (const Case& c : cases) EXPECT_TRUE(ContextMenuPoint(c.x, c.y, cursor) == c.want) << c.x << "," << c.y;
}

}  // namespace
}  // namespace px
