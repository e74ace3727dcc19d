// The files and folders the authoring program keeps beside its own program file.
#pragma once

#include <string>
#include <vector>

#include "authoring/core/picture_list.h"
#include "common/byte_sink.h"  // FileExists, shared with the package builder
#include "common/text_limits.h"
#include "win/system_code_page.h"  // SystemLeadBytes, shared with the property page

namespace px {

struct ProgramFiles {
  std::string folder;  // with a trailing backslash

  std::string Path(const std::string& name) const { return folder + name; }
  std::string Settings() const { return Path("Pixolune.ini"); }
  std::string DefaultBackground() const { return Path("Background.jpg"); }
};

ProgramFiles LocateProgramFiles();

// Creates the data folders (Background, Effect, Icon, Skins, Temp) that are missing.
void EnsureDataFolders(const ProgramFiles& files);

// Writes a 100 x 100 picture of one colour as JPEG when `path` does not exist.
bool EnsurePlainPicture(const std::string& path, unsigned char r, unsigned char g, unsigned char b);

// Full paths of the files matching a mask ("C:\\x\\*.jpg"), any attributes, folders left out.
std::vector<std::string> FindFiles(const std::string& mask);
// Entries of a folder (names and attributes) for the folder scans.
std::vector<FolderEntry> ListFolder(const std::string& folder);

// Up to three first bytes of a file; false when it cannot be opened.
bool ReadFileHead(const std::string& path, uint8_t* head, size_t* size);

// The full form of a path (relative to the current folder when it is not full).
std::string FullPathOf(const std::string& path);

// Lines of a text file (CR LF or LF); false when it cannot be read or is larger than
// kMaxTextFileSize.
bool ReadTextLines(const std::string& path, std::vector<std::string>* lines);
bool WriteText(const std::string& path, const std::string& text);

}  // namespace px
