// The batch file that removes the uninstaller after it has ended: it retries deleting the
// program until the program's process has let go of it (a bounded number of times, a second
// apart), removes the install folder when it is empty, and deletes itself.
#pragma once

#include <functional>
#include <string>

#include "common/text_limits.h"

namespace px {

constexpr int kSelfRemovalTries = 60;

// Gives the bytes by which the command interpreter reads a path (as the program holds it,
// in the system's code page) from a batch file: it reads batch files in the console's code
// page, which for most languages is not the system's. False when the path cannot be written
// so that the interpreter finds it.
using BatchPathEncoder = std::function<bool(const std::string& path, std::string* encoded)>;

// Lines end in CR LF. Paths are encoded, quoted and every "%" doubled, so that no character
// of a path is read by the command interpreter as anything but itself; `lead` is the system
// code page's, in which the paths come. False, with *failed_path naming the path, when one
// cannot be encoded.
bool SelfRemovalBatchText(const std::string& program_path, const std::string& install_folder,
                          const std::string& batch_path, const LeadByteTable& lead, const BatchPathEncoder& encode,
                          std::string* text, std::string* failed_path);

}  // namespace px
