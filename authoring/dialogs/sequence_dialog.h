// The effect sequence name window: the known sequence names and a name field, for choosing
// a sequence to apply or naming one to save.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "player/core/skin/loaded_skin.h"

namespace px {

enum class SequenceChooseMode { kSave, kLoad };

// Shows the window modally. In kLoad mode the name field is read-only and a click on a
// name copies it there; in kSave mode the name is typed. Returns the name field as the
// window closed: "Cancel" empties it, closing by the frame keeps it.
std::string AskSequenceName(HWND owner, const LoadedSkin* skin, SequenceChooseMode mode,
                            const std::vector<std::string>& names);

}  // namespace px
