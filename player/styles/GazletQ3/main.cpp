// GazletQ3: the player with skin, text toolbar and thumbnail strip.
#include <windows.h>

#include "player/styles/shared/player_app.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  return px::PlayerMain(instance, px::PlayerStyleFor(px::TraitsOf(px::PlayerBuild::kGazletQ3)));
}
