#include "tests/unit/memory/allocation_ceiling.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {
std::atomic<size_t> g_allocation_ceiling{SIZE_MAX};
}  // namespace

void* operator new(size_t n) {
  if (n > g_allocation_ceiling.load()) throw std::bad_alloc();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](size_t n) { return operator new(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept {
  return n > g_allocation_ceiling.load() ? nullptr : std::malloc(n ? n : 1);
}
void* operator new[](size_t n, const std::nothrow_t& tag) noexcept { return operator new(n, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace px {

AllocationCeiling::AllocationCeiling(size_t bytes) { g_allocation_ceiling = bytes; }
AllocationCeiling::~AllocationCeiling() { g_allocation_ceiling = SIZE_MAX; }

}  // namespace px
