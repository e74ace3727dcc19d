// Ceilings on memory for the memory tests: their program replaces the global operator new
// (the throwing and the nothrow forms), so that an allocation above a ceiling fails as a
// large block does in a 32-bit program. The other tests keep the library's own operator new.
#pragma once

#include <cstddef>

namespace px {

// Single allocations above `bytes` fail while it lives.
class AllocationCeiling {
 public:
  explicit AllocationCeiling(size_t bytes);
  ~AllocationCeiling();
  AllocationCeiling(const AllocationCeiling&) = delete;
  AllocationCeiling& operator=(const AllocationCeiling&) = delete;
};

// While it lives, an allocation fails when it would take the memory held beyond what was
// held at its start by more than `bytes`: a block that fits under it then leaves no room
// for a second one as large, as a 32-bit program's address space does not.
class HeldMemoryCeiling {
 public:
  explicit HeldMemoryCeiling(size_t bytes);
  ~HeldMemoryCeiling();
  HeldMemoryCeiling(const HeldMemoryCeiling&) = delete;
  HeldMemoryCeiling& operator=(const HeldMemoryCeiling&) = delete;
};

}  // namespace px
