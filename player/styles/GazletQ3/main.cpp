// GazletQ3: the player with skin, text toolbar and thumbnail strip.
#include <windows.h>

#include "player/styles/shared/player_app.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  px::PlayerStyle style;
  style.layout = px::PackageLayout::kSkinnedWithThumbnails;
  style.has_toolbar = true;
  style.has_strip = true;
  return px::PlayerMain(instance, style);
}
