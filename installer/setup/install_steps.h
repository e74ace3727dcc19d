// What the installer does to the machine: unpacking the payload into the install folder,
// the Start-menu group, and the finish steps (uninstall key, desktop shortcut, readme,
// property page, file type). Steps that cannot complete are collected as sentences for
// the user, so that the end of the installation says what did not happen.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "installer/core/setup_file.h"
#include "win/install_folders.h"

namespace px {

// Writes every file of the payload below destination (which ends in "\"), archive by archive
// straight from the setup file, creating the install folder and sub-folders level by level
// and replacing files that are there; moves the progress bar to archive + 2 after each
// archive. Nothing is in place before every file is written. At the first file that cannot
// be written it stops, removes what it wrote and puts back what it replaced; *error then
// says what failed and whether anything is left. Steps that failed after every file was in
// place are added to *failures.
bool InstallFiles(ByteSource* setup, const SetupPayload& payload, const std::string& destination, HWND progress,
                  std::vector<std::string>* failures, std::string* error);

// The Start-menu folder and its shortcuts; opens the folder in the shell.
void CreateStartMenuGroup(const SetupTrailer& trailer, const InstallFolders& folders, const std::string& destination,
                          std::vector<std::string>* failures);

struct FinishChoices {
  bool view_readme = true;
  bool desktop_shortcut = true;
};

// The steps after the last page, in order; `carries_shell_page` says whether the payload
// held the property-page library to register.
void RunFinishSteps(const SetupTrailer& trailer, const InstallFolders& folders, const std::string& destination,
                    const FinishChoices& choices, bool carries_shell_page, HWND owner,
                    std::vector<std::string>* failures);

}  // namespace px
