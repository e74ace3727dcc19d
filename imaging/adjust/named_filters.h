// The filters of the Filter dialog by name, with the amount (0..100) of its slider.
#pragma once

#include <string>
#include <vector>

#include "imaging/adjust/filters.h"
#include "imaging/bitmap24.h"

namespace px {

// The players offer 14 filters; the viewer three more.
enum class FilterSet { kPlayer, kViewer };

// The names in the order in which the dialog adds them to its (sorted) list.
const std::vector<std::string>& FilterNames(FilterSet set);

enum class FilterResult { kApplied, kUnknownName, kNotEnoughMemory };

// Applies the filter called `name` (the whole, exact text) with `amount` to the target.
// The target is left untouched for a name the set does not have and when there is no
// memory for the filter's copy of the pixels (the players run it without exceptions).
FilterResult ApplyNamedFilter(FilterSet set, const std::string& name, int amount, Bitmap24& target,
                              RandomSource& random);

}  // namespace px
