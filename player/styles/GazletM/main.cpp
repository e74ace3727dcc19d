// GazletM: the quick player, the toolbar in a small panel at the bottom of the frame.
#include <windows.h>

#include "player/styles/shared/player_app.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  return px::PlayerMain(instance, px::PlayerStyleFor(px::TraitsOf(px::PlayerBuild::kGazletM)));
}
