// GazletA: the full player, a captioned frame with menu bar and toolbar over the picture window.
#include <windows.h>

#include "player/styles/shared/player_app.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  return px::PlayerMain(instance, px::PlayerStyleFor(px::TraitsOf(px::PlayerBuild::kGazletA)));
}
