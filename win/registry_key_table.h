// Writing and removing a table of registry keys (common/shell_page_keys.h) with every
// result checked: one routine for registering and one for unregistering, over one table.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/shell_page_keys.h"

namespace px {

// Writes the keys in table order. A key marked "replace whole" loses what was below it
// first. ERROR_SUCCESS, or the first failure with *failed_key naming its key.
LONG WriteRegistryKeys(const std::vector<RegistryKeySpec>& keys, std::string* failed_key);
// Walks the table backwards: removes each removable key with all below it and deletes the
// named values of the keys that stay. What is already gone counts as removed. Every key is
// tried; the first failure is returned, with *failed_key naming its key.
LONG RemoveRegistryKeys(const std::vector<RegistryKeySpec>& keys, std::string* failed_key);

}  // namespace px
