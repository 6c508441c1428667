/*
 * Tests BackgroundWriter: writes run on its own thread, one waiting write is replaced by a newer
 * one, a throwing write does not stop it, and destruction runs what still waits. Promises hold a
 * write open so the test controls the timing.
 */
#include "controller/core/saving/background_writer.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace zorvik {
namespace {

// What the writes did, in order, from whichever thread ran them.
class WriteLog {
 public:
  // Records each write with the id of the thread that ran it, under a lock because the writer's
  // thread calls Add.
  void Add(const std::string& write) {
    std::lock_guard lock(mutex_);
    writes_.push_back(write);
    threads_.push_back(std::this_thread::get_id());
  }
  std::vector<std::string> writes() {
    std::lock_guard lock(mutex_);
    return writes_;
  }
  std::vector<std::thread::id> threads() {
    std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> writes_;
  std::vector<std::thread::id> threads_;
};

TEST(BackgroundWriter, WritesOffTheCallersThreadAndWaitingEndsWhenTheWriteIsDone) {
  WriteLog log;
  BackgroundWriter writer;
  writer.Post([&log] { log.Add("saved"); });
  writer.WaitUntilIdle();
  EXPECT_EQ(log.writes(), std::vector<std::string>{"saved"});
  ASSERT_EQ(log.threads().size(), 1u);
  // The write ran on the writer's thread, not the test's.
  EXPECT_NE(log.threads()[0], std::this_thread::get_id());
  writer.WaitUntilIdle();  // idle: returns at once
}

// While one save runs, the caller goes on and hands over newer states: only the latest waits.
TEST(BackgroundWriter, AWriteWaitingBehindARunningOneIsReplacedByANewerOne) {
  WriteLog log;
  std::promise<void> started, release;
  std::shared_future<void> released = release.get_future().share();
  BackgroundWriter writer;
  writer.Post([&] {
    started.set_value();
    released.wait();
    log.Add("first");
  });
  // Waits until the first write runs, so the next two queue behind it rather than replacing it.
  started.get_future().wait();
  writer.Post([&log] { log.Add("second"); });
  writer.Post([&log] { log.Add("third"); });
  release.set_value();
  writer.WaitUntilIdle();
  // "second" was replaced by "third" before the first write finished, so it never runs.
  EXPECT_EQ(log.writes(), (std::vector<std::string>{"first", "third"}));
}

TEST(BackgroundWriter, AFailedWriteLeavesTheWriterWorkingAndClosingFinishesWaitingWrites) {
  WriteLog log;
  std::promise<void> started, release;
  std::shared_future<void> released = release.get_future().share();
  {
    BackgroundWriter writer;
    // The writer's Run catches the exception, so the writer keeps working.
    writer.Post([] { throw std::runtime_error("disk full"); });
    writer.WaitUntilIdle();
    writer.Post([&] {
      started.set_value();
      released.wait();
      log.Add("running");
    });
    started.get_future().wait();
    writer.Post([&log] { log.Add("waiting"); });
    release.set_value();
  }  // the program closes while a save waits
  // The destructor waited for the running write and then ran the waiting one.
  EXPECT_EQ(log.writes(), (std::vector<std::string>{"running", "waiting"}));
}

}  // namespace
}  // namespace zorvik
