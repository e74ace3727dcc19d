/*
 * Turns what probing a file found and how the password question ended into the steps the viewer
 * takes. The first four bytes give the probe, the probe and the password flag decide whether to
 * ask, and the caller, probe, password outcome and whether a package was open pick the action and
 * the follow-up flags. Older packages also get their caption built here.
 */
#include "player/core/viewer/open_decision.h"

#include <cstring>

namespace px {

PackageProbe ClassifyMagic(const uint8_t* first4, size_t available) {
  // A file shorter than four bytes cannot hold either magic, so it counts as no package.
  if (available < 4) return PackageProbe::kNoMagic;
  if (std::memcmp(first4, "\x03PG1", 4) == 0) return PackageProbe::kPackage;
  if (std::memcmp(first4, "\x03QPU", 4) == 0) return PackageProbe::kOlderPackage;
  return PackageProbe::kNoMagic;
}

bool NeedsPassword(PackageProbe probe, bool password_flag) {
  return password_flag && (probe == PackageProbe::kPackage || probe == PackageProbe::kOlderPackage);
}

OpenSteps DecideOpenSteps(OpenCaller caller, PackageProbe probe, PasswordOutcome password, bool package_was_open) {
  OpenSteps s;
  const bool start_up = caller == OpenCaller::kStartUp;
  switch (probe) {
    case PackageProbe::kUnreadable:
      s.message = "The file cannot be opened or read.";
      return s;
    case PackageProbe::kDamaged:
      s.message = "The picture package is damaged and cannot be shown.";
      return s;
    case PackageProbe::kNoMagic:
      // At start-up a file without a package magic goes on as a picture; from the Open command or
      // a drop it is reported and what was open stays.
      if (start_up) {
        s.action = OpenAction::kTreatAsPicture;
        return s;
      }
      s.message = "The file is not a picture package.";
      return s;
    case PackageProbe::kOlderPackage:
      // A dropped file is opened only as a ".qpk" package.
      if (caller == OpenCaller::kDrop) {
        s.message = "The file is not a picture package.";
        return s;
      }
      break;
    case PackageProbe::kPackage:
      break;
  }
  if (password == PasswordOutcome::kRefused) {
    s.action = start_up ? OpenAction::kEndProcess : OpenAction::kDestroyFrame;
    return s;
  }
  s.action = OpenAction::kOpen;
  if (start_up) return s;  // the windows and the start-up timer do the rest
  const bool older = probe == PackageProbe::kOlderPackage;
  s.refresh_window = true;
  s.slide_timer_from_menu = true;
  // After the Open command, the first picture is shown now only if a package was open, and an
  // older package never gets the default style here; a drop does both at once.
  if (caller == OpenCaller::kOpenCommand) {
    s.clear_picture_mode = true;
    s.update_menu_checks = true;
    // Without a package before, the first-picture timer still runs and does both.
    s.show_first_now = package_was_open;
    s.apply_default_style = package_was_open && !older;
  } else {
    s.show_first_now = true;
    s.apply_default_style = true;
  }
  return s;
}

}  // namespace px

namespace px {

std::string OlderPackageCaption(const std::string& title, const std::string& author, bool at_start_up) {
  // A 60-character title with its four blanks is cut to 54 before the author follows; after the
  // Open command, a 30-character author makes 84, which is cut to 74.
  std::string caption = title + "    ";
  if (caption.size() > 54) caption.resize(54);
  caption += author;
  if (!at_start_up && caption.size() > 74) caption.resize(74);
  return caption;
}

}  // namespace px
