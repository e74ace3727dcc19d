// GazletQ2: the skinned player with the text toolbar and without thumbnails.
#include <windows.h>

#include "player/styles/shared/player_app.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  return px::PlayerMain(instance, px::PlayerStyleFor(px::TraitsOf(px::PlayerBuild::kGazletQ2)));
}
