// The uninstaller cannot delete its own file while it runs: a batch file in the temporary
// folder does it once the program has ended, then removes the install folder if it is empty.
#pragma once

#include <string>

namespace px {

// Writes the batch under a new, unique name in the temporary folder; *batch_path receives it.
bool PrepareSelfRemoval(const std::string& program_path, const std::string& install_folder, std::string* batch_path,
                        std::string* error);
// Starts the batch hidden at idle priority, and raises this process so that it ends first.
bool StartSelfRemoval(const std::string& batch_path);

}  // namespace px
