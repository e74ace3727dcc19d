// The batch file that removes the uninstaller after it has ended: it retries deleting the
// program until the program's process has let go of it (a bounded number of times, a second
// apart), removes the install folder when it is empty, and deletes itself.
#pragma once

#include <string>

namespace px {

constexpr int kSelfRemovalTries = 60;

// Lines end in CR LF. Paths are quoted and every "%" doubled, so that no character of a
// path is read by the command interpreter as anything but itself.
std::string SelfRemovalBatchText(const std::string& program_path, const std::string& install_folder,
                                 const std::string& batch_path);

}  // namespace px
