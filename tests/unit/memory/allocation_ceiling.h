// A ceiling on single allocations for the memory tests: their program replaces the global
// operator new (the throwing and the nothrow forms), so that an allocation above the
// ceiling fails as a large block does in a 32-bit program. The other tests keep the
// library's own operator new.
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

}  // namespace px
