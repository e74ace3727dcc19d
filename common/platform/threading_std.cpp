// Threads and locks on the C++ library, for the native builds.
#include <chrono>
#include <condition_variable>
#include <memory>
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

// What the thread reports when it ends, shared with it so that a detached thread never
// reaches into a Thread that is gone.
struct ThreadEnd {
  std::mutex mutex;
  std::condition_variable changed;
  bool done = false;
};

struct Thread::Impl {
  std::thread thread;
  std::shared_ptr<ThreadEnd> end;
};

Thread::Thread() : impl_(std::make_unique<Impl>()) {}
Thread::~Thread() { Join(); }

bool Thread::Start(std::function<void()> body) {
  if (impl_->thread.joinable()) return false;
  auto end = std::make_shared<ThreadEnd>();
  try {
    impl_->thread = std::thread([end, body = std::move(body)] {
      body();
      std::lock_guard<std::mutex> lock(end->mutex);
      end->done = true;
      end->changed.notify_all();
    });
  } catch (const std::system_error&) {
    return false;
  }
  impl_->end = std::move(end);
  return true;
}

bool Thread::Joinable() const { return impl_->thread.joinable(); }

void Thread::Join() {
  if (impl_->thread.joinable()) impl_->thread.join();
  impl_->end.reset();
}

bool Thread::WaitFor(unsigned milliseconds) {
  if (!impl_->thread.joinable()) return true;
  ThreadEnd& end = *impl_->end;
  std::unique_lock<std::mutex> lock(end.mutex);
  return end.changed.wait_for(lock, std::chrono::milliseconds(milliseconds), [&end] { return end.done; });
}

void Thread::Detach() {
  if (impl_->thread.joinable()) impl_->thread.detach();
  impl_->end.reset();
}

void SleepFor(unsigned milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

}  // namespace px
