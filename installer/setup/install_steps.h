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

// Creates the install folder with every missing level. False with *error when it cannot.
bool CreateInstallFolder(const std::string& destination, std::string* error);

// Writes every file of the payload below destination (which ends in "\"), creating
// sub-folders level by level and replacing files that are there. Moves the progress bar
// to archive + 2 after each archive. Stops at the first file that cannot be written.
bool InstallFiles(const SetupPayload& payload, const std::string& destination, HWND progress, std::string* error);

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
