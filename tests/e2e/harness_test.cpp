// The harness's own waits: a program that ends without the message box a test expects
// fails that test as soon as it has ended, not after the whole timeout.
#include <windows.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/harness.h"

namespace e2e {
namespace {

TEST(Harness, ExpectMessageThenExitFailsOnceTheProgramHasEnded) {
  char system[MAX_PATH] = {};
  ASSERT_GT(GetSystemDirectoryA(system, MAX_PATH), 0u);
  Process program;
  ASSERT_TRUE(program.Start(std::string(system) + "\\cmd.exe", "/c exit 3"));
  const int timeout_ms = 60000;
  testing::TestPartResultArray failures;
  const DWORD start = GetTickCount();
  {
    testing::ScopedFakeTestPartResultReporter intercept(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    ExpectMessageThenExit(program, "", timeout_ms);
  }
  const int waited_ms = int(GetTickCount() - start);
  ASSERT_EQ(failures.size(), 1);
  EXPECT_TRUE(failures.GetTestPartResult(0).fatally_failed());
  EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("ended with code 3"), std::string::npos)
      << failures.GetTestPartResult(0).message();
  EXPECT_LT(waited_ms, timeout_ms / 2);
}

}  // namespace
}  // namespace e2e
