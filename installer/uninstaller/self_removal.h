// The uninstaller cannot delete its own file while it runs: a batch file in the temporary
// folder does it once the program has ended, then removes the install folder if it is empty.
#pragma once

#include <windows.h>

#include <string>

namespace px {

class SelfRemoval {
 public:
  SelfRemoval() = default;
  // A batch that was started and not yet let go runs now.
  ~SelfRemoval();
  SelfRemoval(const SelfRemoval&) = delete;
  SelfRemoval& operator=(const SelfRemoval&) = delete;

  // Writes the batch under a new, unique name in the temporary folder and starts the command
  // interpreter on it, held until Release, so that its tries begin only as this program
  // ends. False with *error when either step fails; then no batch is left behind.
  bool Start(const std::string& program_path, const std::string& install_folder, std::string* error);
  // Lets the batch run at idle priority and raises this process so that it ends first.
  void Release();

 private:
  PROCESS_INFORMATION batch_{};
};

}  // namespace px
