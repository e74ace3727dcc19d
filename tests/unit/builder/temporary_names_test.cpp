// How a replacing file goes through the temporary names ~px0 to ~px999 when the system
// refuses some of them. The platform layer here answers as each case says, so that answers
// only some systems give (on Windows, a name held by a file that is being deleted) are met
// on every system: this program builds its own copy of common/byte_sink.cpp, and the
// functions below stand in for common/platform/file_replace_*.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/byte_sink.h"
#include "common/platform/file_replace.h"

namespace px {
namespace {

std::vector<CreateResult> g_answers;  // for ~px0 on; the last one stands for every later name
std::vector<std::string> g_asked;

}  // namespace

TargetKind KindOfTarget(const std::string&) { return TargetKind::kMissing; }

CreateResult CreateNewFile(const std::string& path, std::FILE** file) {
  const CreateResult answer = g_answers[std::min(g_asked.size(), g_answers.size() - 1)];
  g_asked.push_back(path);
  *file = answer == CreateResult::kCreated ? std::tmpfile() : nullptr;
  return answer;
}

ReplaceResult MoveOntoTarget(const std::string&, const std::string&) { return ReplaceResult::kFailed; }

namespace {

constexpr auto kTaken = CreateResult::kNameTaken;
constexpr auto kRefused = CreateResult::kNameRefused;
constexpr auto kCreated = CreateResult::kCreated;
constexpr auto kFailed = CreateResult::kFailed;

TEST(TemporaryNames, RefusedNamesArePassedOverAndReportedWhenNoNameIsMade) {
  const std::string cannot_create = "Cannot create a file in the folder of \"out/show.qpk\".";
  const std::string all_taken =
      "Cannot create a temporary file in the folder of \"out/show.qpk\": the names ~px0 to ~px999 are all taken.";
  const struct {
    const char* what;
    std::vector<CreateResult> answers;
    size_t asked;       // names tried
    std::string error;  // empty: the last name tried is the temporary file
  } cases[] = {
      {"a name held by a file being deleted", {kRefused, kCreated}, 2, ""},
      {"taken and refused names before a free one", {kTaken, kRefused, kTaken, kCreated}, 4, ""},
      {"every name refused", {kRefused}, kTemporaryNames, cannot_create},
      {"refused and taken names only", {kRefused, kTaken}, kTemporaryNames, cannot_create},
      {"a folder that takes no new file", {kTaken, kFailed}, 2, cannot_create},
      {"every name taken", {kTaken}, kTemporaryNames, all_taken},
  };
  for (const auto& c : cases) {
    g_answers = c.answers;
    g_asked.clear();
    ReplacingFile out;
    std::string error;
    const bool opened = out.Open("out/show.qpk", SingleByteCodePage(), &error);
    EXPECT_EQ(g_asked.size(), c.asked) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
    EXPECT_EQ(opened, c.error.empty()) << c.what;
    if (opened) EXPECT_EQ(out.TemporaryPath(), "out/~px" + std::to_string(c.asked - 1)) << c.what;
  }
}

}  // namespace
}  // namespace px
