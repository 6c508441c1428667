#include "controller/core/saving/background_writer.h"

#include <utility>

namespace zorvik {

BackgroundWriter::BackgroundWriter() : thread_([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void BackgroundWriter::Post(std::function<void()> write) {
  {
    std::lock_guard lock(mutex_);
    waiting_ = std::move(write);
  }
  changed_.notify_all();
}

void BackgroundWriter::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !writing_ && !waiting_; });
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || waiting_; });
    if (!waiting_) return;  // stopping, with nothing left to write
    std::function<void()> write = std::exchange(waiting_, nullptr);
    writing_ = true;
    lock.unlock();
    try {
      write();
    } catch (...) {
      // A save that fails keeps the old file (safe saves); the next change saves again.
    }
    write = nullptr;  // the snapshot is freed here too, off the program's thread
    lock.lock();
    writing_ = false;
    changed_.notify_all();
  }
}

}  // namespace zorvik
