// Threads and locks on the C++ library, for the native builds.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "common/threading.h"

namespace px {

struct Mutex::Impl {
  std::mutex mutex;
};

Mutex::Mutex() : impl_(std::make_unique<Impl>()) {}
Mutex::~Mutex() = default;
void Mutex::Lock() { impl_->mutex.lock(); }
void Mutex::Unlock() { impl_->mutex.unlock(); }

struct Thread::Impl {
  std::thread thread;
  std::mutex done_mutex;
  std::condition_variable done_changed;
  bool done = false;
};

Thread::Thread() : impl_(std::make_unique<Impl>()) {}
Thread::~Thread() { Join(); }

bool Thread::Start(std::function<void()> body) {
  if (impl_->thread.joinable()) return false;
  impl_->done = false;
  Impl* impl = impl_.get();
  try {
    impl_->thread = std::thread([impl, body = std::move(body)] {
      body();
      std::lock_guard<std::mutex> lock(impl->done_mutex);
      impl->done = true;
      impl->done_changed.notify_all();
    });
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

bool Thread::Joinable() const { return impl_->thread.joinable(); }

void Thread::Join() {
  if (impl_->thread.joinable()) impl_->thread.join();
}

bool Thread::WaitFor(unsigned milliseconds) {
  if (!impl_->thread.joinable()) return true;
  std::unique_lock<std::mutex> lock(impl_->done_mutex);
  return impl_->done_changed.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                      [this] { return impl_->done; });
}

}  // namespace px
