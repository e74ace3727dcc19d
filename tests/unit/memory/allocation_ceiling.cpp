#include "tests/unit/memory/allocation_ceiling.h"

#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> g_allocation_ceiling{SIZE_MAX};
// The bytes held through operator new (by the allocator's own count of each block, which
// the unsized delete can ask for too), and the most they may reach.
std::atomic<int64_t> g_held{0};
std::atomic<int64_t> g_held_ceiling{INT64_MAX};

void* Allocate(size_t n) noexcept {
  if (n > g_allocation_ceiling.load()) return nullptr;
  if (int64_t(n) > g_held_ceiling.load() - g_held.load()) return nullptr;
  void* p = std::malloc(n ? n : 1);
  if (p) g_held += int64_t(malloc_usable_size(p));
  return p;
}

void Release(void* p) noexcept {
  if (!p) return;
  g_held -= int64_t(malloc_usable_size(p));
  std::free(p);
}

}  // namespace

// The C library's allocator stands behind ours: its own entry points take the blocks, and
// every block, however it was taken, goes back through free.
#if !defined(__SANITIZE_ADDRESS__)
namespace {
std::atomic<size_t> g_malloc_ceiling{SIZE_MAX};
std::atomic<size_t> g_malloc_blocks{0};

void* Counted(void* p) noexcept {
  if (p) ++g_malloc_blocks;
  return p;
}
}  // namespace

extern "C" {
void* __libc_malloc(size_t n);
void* __libc_calloc(size_t count, size_t n);
void* __libc_realloc(void* p, size_t n);
void __libc_free(void* p);

void* malloc(size_t n) noexcept {
  if (n > g_malloc_ceiling.load()) return nullptr;
  return Counted(__libc_malloc(n));
}
void* calloc(size_t count, size_t n) noexcept {
  if (n && count > g_malloc_ceiling.load() / n) return nullptr;
  return Counted(__libc_calloc(count, n));
}
void* realloc(void* p, size_t n) noexcept {
  if (!p) return malloc(n);
  if (n > g_malloc_ceiling.load()) return nullptr;  // p stays as it was
  void* moved = __libc_realloc(p, n);
  if (!moved && n == 0) --g_malloc_blocks;  // freed
  return moved;
}
void free(void* p) noexcept {
  if (p) --g_malloc_blocks;
  __libc_free(p);
}
}  // extern "C"
#endif

void* operator new(size_t n) {
  if (void* p = Allocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](size_t n) { return operator new(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }

namespace px {

AllocationCeiling::AllocationCeiling(size_t bytes) { g_allocation_ceiling = bytes; }
AllocationCeiling::~AllocationCeiling() { g_allocation_ceiling = SIZE_MAX; }

HeldMemoryCeiling::HeldMemoryCeiling(size_t bytes) { g_held_ceiling = g_held.load() + int64_t(bytes); }
HeldMemoryCeiling::~HeldMemoryCeiling() { g_held_ceiling = INT64_MAX; }

#if defined(__SANITIZE_ADDRESS__)
MallocCeiling::MallocCeiling(size_t) {}
MallocCeiling::~MallocCeiling() {}
size_t MallocBlocksHeld() { return 0; }
#else
MallocCeiling::MallocCeiling(size_t bytes) { g_malloc_ceiling = bytes; }
MallocCeiling::~MallocCeiling() { g_malloc_ceiling = SIZE_MAX; }
size_t MallocBlocksHeld() { return g_malloc_blocks.load(); }
#endif

}  // namespace px
