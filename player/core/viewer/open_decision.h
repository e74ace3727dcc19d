// What the viewer does when it is asked to open a file as a package: from the caller, what
// the file turned out to be and how the password question ended, the steps to take. The
// window code only carries them out.
#pragma once

#include <cstdint>
#include <string>

namespace px {

enum class OpenCaller { kStartUp, kOpenCommand, kDrop };

// What reading and checking the file found.
enum class PackageProbe {
  kUnreadable,  // the file could not be opened or read
  kPackage,     // a ".qpk" package ("PG1"), checked
  kOlderPackage,// an older ".qpu" package ("QPU"), checked
  kNoMagic,     // neither magic
  kDamaged,     // a magic, but the count, the record table or an entry lies outside the file
};

// The first four bytes of a file: "PG1" or "QPU" as a ShortText of 3, or neither.
PackageProbe ClassifyMagic(const uint8_t* first4, size_t available);

enum class PasswordOutcome { kNotAsked, kAccepted, kRefused };

enum class OpenAction {
  kOpen,              // take the new package
  kTreatAsPicture,    // start-up only: the argument is a picture file
  kReportAndKeep,     // say `message`; what was open stays open
  kEndProcess,        // password refused at start-up: no window exists yet
  kDestroyFrame,      // password refused later: the frame's destroy saves the placement and ends
};

struct OpenSteps {
  OpenAction action = OpenAction::kReportAndKeep;
  std::string message;             // for kReportAndKeep
  bool clear_picture_mode = false; // the Open command leaves the folder pictures
  bool refresh_window = false;     // background, size message, caption
  bool show_first_now = false;     // a click on the picture window (move mode suspended)
  bool apply_default_style = false;// the header's default effect style, now
  bool slide_timer_from_menu = false; // timer 1 as the Slide item says
  bool update_menu_checks = false; // Rim and Effect items
};

// The decision before the password question: whether to ask. `probe` as found.
bool NeedsPassword(PackageProbe probe, bool password_flag);

// The steps once the file has been probed and the password (if any) asked for.
// `package_was_open`: a package was shown before this open.
OpenSteps DecideOpenSteps(OpenCaller caller, PackageProbe probe, PasswordOutcome password, bool package_was_open);

}  // namespace px

namespace px {

// The frame caption of an older package: title and four blanks cut to 54 characters, then
// the author; after the Open command the whole is cut to 74 characters.
std::string OlderPackageCaption(const std::string& title, const std::string& author, bool at_start_up);

}  // namespace px
