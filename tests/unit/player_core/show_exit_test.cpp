#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/core/show_exit.h"

namespace px {
namespace {

class RecordedExit : public ShowExit {
 public:
  void EndMusicLoader() override { steps.push_back("end loader"); }
  void FreePictures() override { steps.push_back("free pictures"); }
  void ShowCursorAgain() override { steps.push_back("show cursor"); }
  void RestoreSaverSetting() override { steps.push_back("restore setting"); }
  void RemoveWindow() override { steps.push_back("remove window"); }
  void StopMusic(unsigned milliseconds) override {
    steps.push_back("stop music");
    bound = milliseconds;
  }
  std::vector<std::string> steps;
  unsigned bound = 0;
};

// The user gets the pointer, the setting and the screen back before the music is stopped,
// which can take as long as the sound device holds its buffers; that wait is bounded.
TEST(ShowExit, GivesTheScreenBackBeforeStoppingTheMusic) {
  RecordedExit exit;
  EndShow(exit);
  EXPECT_EQ(exit.steps, (std::vector<std::string>{"end loader", "free pictures", "show cursor", "restore setting",
                                                  "remove window", "stop music"}));
  EXPECT_GT(exit.bound, 0u);
  EXPECT_LE(exit.bound, 5000u);
}

}  // namespace
}  // namespace px
