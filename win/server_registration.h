// Registering and unregistering an in-process COM server through the system's regsvr32:
// started from the system folder by its full path, with the library's path quoted, and
// waited for, so that its exit code says whether the registration happened.
#pragma once

#include <string>

namespace px {

// False with *error (a sentence for the user) when regsvr32 could not start, did not end
// within a minute or reported a failure.
bool RunRegsvr32(const std::string& library_path, bool unregister, std::string* error);

}  // namespace px
