// The authoring program ends cleanly while its folder browser is still making thumbnails:
// the worker's picture in hand neither holds the exit nor outlives what it uses.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "authoring/main/authoring_ids.h"
#include "tests/e2e/authoring_fixtures.h"

namespace e2e {
namespace {
namespace ids = px::authoring_ids;

TEST(AuthoringExit, EndsCleanlyWithAFolderListedTenTimesInARow) {
  const std::string folder = WorkPath("exit_pictures");
  CreateDirectoryA(folder.c_str(), nullptr);
  // Large enough that the worker is still decoding when the window closes.
  for (int i = 0; i < 8; ++i)
    WriteFileBytes(folder + "\\large" + std::to_string(i) + ".jpg", SolidJpeg(2400, 1800, px::Rgb{30, 90, 150}));
  for (int round = 0; round < 10; ++round) {
    AuthoringRun run("exit_" + std::to_string(round));
    ASSERT_TRUE(run.Start()) << "round " << round;
    run.ChooseWorkspaceFolder(folder);
    ASSERT_TRUE(WaitUntil([&] { return ListView_GetItemCount(run.Control(ids::kBrowserList)) == 8; }, 10000))
        << "round " << round;
    // Exit code 0 in time: no error box held the program, nothing failed on the way out.
    ASSERT_TRUE(run.Close()) << "round " << round;
  }
}

}  // namespace
}  // namespace e2e
