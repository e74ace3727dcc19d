/*
 * Runs the show's exit steps through ShowExit: visible teardown first, the music stop last.
 */
#include "player/core/show_exit.h"

namespace px {

void EndShow(ShowExit& exit) {
  exit.EndMusicLoader();
  exit.FreePictures();
  exit.ShowCursorAgain();
  exit.RestoreSaverSetting();
  exit.RemoveWindow();
  exit.StopMusic(kMusicStopMilliseconds);
}

}  // namespace px
