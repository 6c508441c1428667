/*
 * Tests that work handed to UiThreadCalls from another thread runs on the thread that made the
 * calls, and only while that thread pumps messages. Each test starts a server thread that calls
 * Run while the test thread either pumps until a flag is set or joins without pumping. In the
 * refusal cases the late message is delivered afterwards by PumpPending, and the work must still
 * not run. UiThreadPhoneHost is checked the same way, with RecordingPhoneHost noting the thread
 * each answer came from.
 */
#include "controller/win32/phone/ui_thread_calls.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "controller/win32/phone/ui_thread_phone_host.h"

namespace zorvik {
namespace {

// Delivers every message already waiting for this thread, the sent ones included.
void PumpPending() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// Runs this thread's message loop until `done` (or 10 s).
template <typename Done>
void PumpUntil(Done done) {
  const DWORD start = GetTickCount();
  while (!done() && GetTickCount() - start < 10000) {
    PumpPending();
    // With no handles, this waits up to 10 ms for new input, so the loop sleeps instead of
    // spinning. The unsigned subtraction of tick counts stays right across a wrap.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

TEST(UiThreadCalls, WorkFromAnotherThreadRunsOnTheProgramsThread) {
  UiThreadCalls calls;
  DWORD ran_on = 0;
  std::atomic<bool> finished{false};
  bool result = false;
  std::thread server([&] {
    result = calls.Run([&] { ran_on = GetCurrentThreadId(); });
    finished = true;
  });
  // Run blocks in SendMessageTimeoutW until this thread dispatches the message, so without pumping
  // here it would time out after the default 2000 ms.
  PumpUntil([&] { return finished.load(); });
  server.join();
  EXPECT_TRUE(result);
  EXPECT_EQ(ran_on, GetCurrentThreadId());
}

// A program's thread that does not answer in time: the caller is told, and the work never runs,
// not even when the thread gets to its messages later (a phone's press is never acted on after
// it was refused).
TEST(UiThreadCalls, WorkNotStartedInTimeNeverRuns) {
  // A 100 ms timeout keeps the refusal quick, since no thread will ever answer in time.
  UiThreadCalls calls(100);
  int runs = 0;
  bool result = true;
  std::thread server([&] { result = calls.Run([&] { ++runs; }); });
  server.join();  // this thread does not pump meanwhile
  EXPECT_FALSE(result);
  // This delivers the message that arrived too late; WindowProc finds the call already marked
  // abandoned and returns without running it.
  PumpPending();
  EXPECT_EQ(runs, 0);
}

TEST(UiThreadCalls, ClosedCallsRefuseAtOnce) {
  UiThreadCalls calls;
  // Once closed, Run returns false before any message is sent, so there is nothing for PumpPending
  // to deliver.
  calls.Close();
  int runs = 0;
  bool result = true;
  std::thread server([&] { result = calls.Run([&] { ++runs; }); });
  server.join();
  EXPECT_FALSE(result);
  PumpPending();
  EXPECT_EQ(runs, 0);
}

class RecordingPhoneHost : public PhoneHost {
 public:
  DWORD thread = 0;
  std::vector<ButtonPress> presses;
  std::optional<PhoneSnapshot> Snapshot() override {
    thread = GetCurrentThreadId();
    PhoneSnapshot snapshot;
    snapshot.remotes.push_back({L"Телефон", {{L"KEY_OK", L"Пауза"}}});
    snapshot.scenario = 2;
    return snapshot;
  }
  PressOutcome HandOver(const ButtonPress& press) override {
    thread = GetCurrentThreadId();
    presses.push_back(press);
    // Each of the two outcomes has its own value, so the test can see which one came back through
    // the host.
    return press.button == L"KEY_OK" ? PressOutcome::kHandedOver : PressOutcome::kUnknownButton;
  }
  void PhonePaired() override { thread = GetCurrentThreadId(); }
};

TEST(UiThreadPhoneHost, AnswersFromTheProgramsThread) {
  UiThreadCalls calls;
  RecordingPhoneHost program;
  UiThreadPhoneHost host(calls, program);
  std::optional<PhoneSnapshot> snapshot;
  PressOutcome known = PressOutcome::kUnavailable, unknown = PressOutcome::kUnavailable;
  std::atomic<bool> finished{false};
  std::thread server([&] {
    snapshot = host.Snapshot();
    known = host.HandOver({L"Телефон", L"KEY_OK", 3, PressSource::kPhone});
    unknown = host.HandOver({L"Телефон", L"KEY_NONE", 0, PressSource::kPhone});
    finished = true;
  });
  PumpUntil([&] { return finished.load(); });
  server.join();
  ASSERT_TRUE(snapshot.has_value());
  EXPECT_EQ(snapshot->scenario, 2);
  EXPECT_EQ(snapshot->remotes.at(0).buttons.at(0).description, L"Пауза");
  EXPECT_EQ(known, PressOutcome::kHandedOver);
  EXPECT_EQ(unknown, PressOutcome::kUnknownButton);
  ASSERT_EQ(program.presses.size(), 2u);
  EXPECT_EQ(program.presses[0].repeat, 3);
  // The field holds the thread of the last call, HandOver, which ran on this thread.
  EXPECT_EQ(program.thread, GetCurrentThreadId());
}

TEST(UiThreadPhoneHost, AProgramThatDoesNotAnswerIsUnavailable) {
  UiThreadCalls calls(100);
  RecordingPhoneHost program;
  UiThreadPhoneHost host(calls, program);
  PressOutcome outcome = PressOutcome::kHandedOver;
  std::optional<PhoneSnapshot> snapshot = PhoneSnapshot{};
  std::thread server([&] {
    outcome = host.HandOver({L"Телефон", L"KEY_OK", 0, PressSource::kPhone});
    // Both calls time out after 100 ms each, so the host reports kUnavailable and an empty
    // snapshot.
    snapshot = host.Snapshot();
  });
  server.join();
  EXPECT_EQ(outcome, PressOutcome::kUnavailable);
  EXPECT_FALSE(snapshot.has_value());
  PumpPending();
  // Both late messages are delivered here, and neither may reach the program.
  EXPECT_TRUE(program.presses.empty()) << "a refused press was acted on later";
}

}  // namespace
}  // namespace zorvik
