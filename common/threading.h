// Threads and locks of the portable core. Natively they sit on the C++ library; in the
// Windows programs on the Win32 API directly, so that no threads runtime is linked in that
// needs a newer Windows than the programs are built for.
#pragma once

#include <functional>
#include <memory>

namespace px {

class Mutex {
 public:
  Mutex();
  ~Mutex();
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;

  void Lock();
  void Unlock();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class MutexLock {
 public:
  explicit MutexLock(Mutex& mutex) : mutex_(mutex) { mutex_.Lock(); }
  ~MutexLock() { mutex_.Unlock(); }
  MutexLock(const MutexLock&) = delete;
  MutexLock& operator=(const MutexLock&) = delete;

 private:
  Mutex& mutex_;
};

// One thread of work. Destroying a thread that still runs waits for it.
class Thread {
 public:
  Thread();
  ~Thread();
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  // False when a thread is already held or the system refuses a new one.
  bool Start(std::function<void()> body);
  bool Joinable() const;
  // Waits for the thread to end; nothing when none runs.
  void Join();
  // Waits at most the given time; true when the thread has ended (it can then be joined
  // at once).
  bool WaitFor(unsigned milliseconds);
  // Lets a running thread go on by itself: nothing waits for it, and this object can start
  // another. Its body must own all it uses; the end of the process ends it.
  void Detach();

  struct Impl;  // the platform's thread state

 private:
  std::unique_ptr<Impl> impl_;
};

// Lets the calling thread rest for about the given time.
void SleepFor(unsigned milliseconds);

}  // namespace px
