// Putting a finished file in its target's place in one step: the target is replaced
// whole or not at all, and a read-only target is refused on every system. The file is
// written under a name that this writer alone created.
#pragma once

#include <cstdio>
#include <string>

namespace px {

enum class TargetKind { kMissing, kFile, kReadOnlyFile, kFolder };
TargetKind KindOfTarget(const std::string& path);

enum class CreateResult { kCreated, kNameTaken, kNameRefused, kFailed };

// Creates `path` as a new, empty file open for binary writing, only when nothing of that
// name exists (the test and the creation are one step, so two writers never share a file).
// kNameTaken when a file or folder holds the name; kNameRefused when the system refuses
// this name without saying whether anything holds it (on Windows, a file being deleted
// while another program still has it open), so another name may still be made; kFailed
// when the folder cannot take a new file.
CreateResult CreateNewFile(const std::string& path, std::FILE** file);

enum class ReplaceResult { kReplaced, kReadOnly, kInUse, kFailed };

// Moves `from` onto `to` (replacing a file of that name). On failure `from` is still
// there and `to` is as it was.
ReplaceResult MoveOntoTarget(const std::string& from, const std::string& to);

}  // namespace px
