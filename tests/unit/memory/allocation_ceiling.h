// Ceilings on memory for the memory tests: their program replaces the global operator new
// (the throwing and the nothrow forms), so that an allocation above a ceiling fails as a
// large block does in a 32-bit program. The other tests keep the library's own operator new.
// The picture libraries allocate with malloc: without AddressSanitizer (which owns the C
// library's allocator there), the program also puts malloc, calloc and realloc under a
// ceiling of their own and counts the blocks they hold.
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

// While it lives, single blocks above `bytes` asked of malloc, calloc and realloc (and so of
// operator new too, which takes its blocks from malloc) fail. Only where kMallocCeilingWorks.
class MallocCeiling {
 public:
  explicit MallocCeiling(size_t bytes);
  ~MallocCeiling();
  MallocCeiling(const MallocCeiling&) = delete;
  MallocCeiling& operator=(const MallocCeiling&) = delete;
};

// The blocks malloc, calloc and realloc have handed out and free has not taken back: the
// same before and after work that releases all it took. Always 0 where the ceiling does not
// work; LeakSanitizer checks the same there when the program ends.
size_t MallocBlocksHeld();

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMallocCeilingWorks = false;
#else
constexpr bool kMallocCeilingWorks = true;
#endif

}  // namespace px
