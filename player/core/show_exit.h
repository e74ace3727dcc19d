// How a full-screen show ends on input: everything the user sees is given back at once,
// and only then is the music stopped, with a bounded wait for the sound device.
#pragma once

namespace px {

// The longest the end of a show waits for the music to stop: enough for a sound device to
// play out the buffers it holds, not for one that never gives a buffer back.
constexpr unsigned kMusicStopMilliseconds = 3000;

class ShowExit {
 public:
  virtual ~ShowExit() = default;
  // Ends the music loader thread if it still runs (it reads the package file), telling it
  // to give up first, so that a loader busy with a large block does not hold up the end.
  virtual void EndMusicLoader() = 0;
  virtual void FreePictures() = 0;
  virtual void ShowCursorAgain() = 0;
  virtual void RestoreSaverSetting() = 0;
  virtual void RemoveWindow() = 0;
  // Stops and frees the music player, waiting at most `milliseconds`.
  virtual void StopMusic(unsigned milliseconds) = 0;
};

// Runs the steps in their order; the caller then ends the process.
void EndShow(ShowExit& exit);

}  // namespace px
