// Putting a finished file in its target's place in one step: the target is replaced
// whole or not at all, and a read-only target is refused on every system.
#pragma once

#include <string>

namespace px {

enum class TargetKind { kMissing, kFile, kReadOnlyFile, kFolder };
TargetKind KindOfTarget(const std::string& path);

enum class ReplaceResult { kReplaced, kReadOnly, kInUse, kFailed };

// Moves `from` onto `to` (replacing a file of that name). On failure `from` is still
// there and `to` is as it was.
ReplaceResult MoveOntoTarget(const std::string& from, const std::string& to);

}  // namespace px
