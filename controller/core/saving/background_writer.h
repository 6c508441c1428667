// Runs writes (saves of data files) on a thread of its own, one at a time, so that the program's
// thread goes on meanwhile. A write handed over while another runs waits for it; a newer one
// replaces a write still waiting, since it saves a later state of the same data.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace zorvik {

class BackgroundWriter {
 public:
  BackgroundWriter();
  // Finishes the write that runs and the one waiting, then ends the thread.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Hands over a write; it must own everything it writes (a snapshot, not a reference).
  void Post(std::function<void()> write);
  // Returns once no write runs or waits.
  void WaitUntilIdle();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> waiting_;
  bool writing_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts once the members above exist
};

}  // namespace zorvik
