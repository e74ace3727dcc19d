// The class identifier of the shell property page for picture packages (QpkShell.dll).
// The library registers its class and shell handler under it; the authoring program and
// the uninstaller remove the shell handler key by it.
#pragma once

namespace px {

// Registry form, braces included.
constexpr const char* kPropertyPageClassId = "{56600248-7245-4154-B9D1-CDAA5604FDE2}";

// The shell handler key below HKEY_CLASSES_ROOT that offers the page for every file.
constexpr const char* kPropertyPageHandlerKey =
    "*\\shellex\\PropertySheetHandlers\\{56600248-7245-4154-B9D1-CDAA5604FDE2}";

// The library's file name beside the programs.
constexpr const char* kPropertyPageLibrary = "QpkShell.dll";

}  // namespace px
