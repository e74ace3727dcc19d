// Runs the end-to-end tests of one architecture's programs:
// e2e_tests --dist=FOLDER --probes=FOLDER --work=FOLDER [gtest options]
#include <gtest/gtest.h>

#include <cstring>

#include "tests/e2e/harness.h"

namespace {
// Adds a backslash unless the path already ends in a separator, so file names can be joined by
// concatenation ("C:\out" becomes "C:\out\"); an empty path stays empty, so the usage check still
// catches it.
std::string WithSlash(std::string path) {
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
  return path;
}
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  e2e::Environment env;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--dist=", 7) == 0) env.dist = WithSlash(argv[i] + 7);
    if (std::strncmp(argv[i], "--probes=", 9) == 0) env.probes = WithSlash(argv[i] + 9);
    if (std::strncmp(argv[i], "--work=", 7) == 0) env.work = WithSlash(argv[i] + 7);
  }
  if (env.dist.empty() || env.probes.empty() || env.work.empty()) {
    std::fprintf(stderr, "usage: e2e_tests --dist=FOLDER --probes=FOLDER --work=FOLDER\n");
    return 2;
  }
  e2e::SetEnv(env);
  return RUN_ALL_TESTS();
}
