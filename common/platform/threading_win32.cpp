// Threads and locks on the Win32 API, for the Windows programs (available since Windows 95
// and NT 3.1, unlike what the C++ threads runtime imports).
#include <windows.h>

#include <process.h>

#include "common/threading.h"

namespace px {

struct Mutex::Impl {
  CRITICAL_SECTION section;
};

Mutex::Mutex() : impl_(std::make_unique<Impl>()) { InitializeCriticalSection(&impl_->section); }
Mutex::~Mutex() { DeleteCriticalSection(&impl_->section); }
void Mutex::Lock() { EnterCriticalSection(&impl_->section); }
void Mutex::Unlock() { LeaveCriticalSection(&impl_->section); }

struct Thread::Impl {
  HANDLE handle = nullptr;
};

namespace {

// _beginthreadex rather than CreateThread: the thread uses the C runtime. The thread owns
// its body, so that it may outlive a detached Thread.
unsigned __stdcall RunThreadBody(void* param) {
  std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(param));
  (*body)();
  return 0;
}

}  // namespace

Thread::Thread() : impl_(std::make_unique<Impl>()) {}
Thread::~Thread() { Join(); }

bool Thread::Start(std::function<void()> body) {
  if (impl_->handle) return false;
  auto owned = std::make_unique<std::function<void()>>(std::move(body));
  uintptr_t handle = _beginthreadex(nullptr, 0, &RunThreadBody, owned.get(), 0, nullptr);
  if (handle == 0) return false;
  owned.release();  // the thread's now
  impl_->handle = reinterpret_cast<HANDLE>(handle);
  return true;
}

bool Thread::Joinable() const { return impl_->handle != nullptr; }

void Thread::Join() {
  if (!impl_->handle) return;
  WaitForSingleObject(impl_->handle, INFINITE);
  CloseHandle(impl_->handle);
  impl_->handle = nullptr;
}

bool Thread::WaitFor(unsigned milliseconds) {
  if (!impl_->handle) return true;
  return WaitForSingleObject(impl_->handle, milliseconds) == WAIT_OBJECT_0;
}

void Thread::Detach() {
  if (!impl_->handle) return;
  CloseHandle(impl_->handle);
  impl_->handle = nullptr;
}

void SleepFor(unsigned milliseconds) { Sleep(milliseconds); }

}  // namespace px
