// The controller's side of the executor for tests: it records the information windows,
// countdowns and scenario changes it is asked for (and is their notices), and a clock that
// stands still.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "controller/core/executor/executor.h"
#include "controller/core/platform/clock.h"
#include "controller/core/testing/recording_notices.h"
#include "controller/core/timer/command_timer.h"

namespace zorvik {

class FakeHost : public ExecutorHost, public TimedActions, public RecordingUserNotices {
 public:
  int scenario = 0;
  int announcements = 0;
  bool keep_menu_position = false;
  std::vector<bool> stored_menu_position;
  int monitor_off = 0, mute_sound = 0;

  int CurrentScenario() override { return scenario; }
  void SetCurrentScenario(int index) override { scenario = index; }
  void AnnounceScenario() override { ++announcements; }
  bool KeepMenuPosition() override { return keep_menu_position; }
  void StoreKeepMenuPosition(bool on) override {
    keep_menu_position = on;
    stored_menu_position.push_back(on);
  }
  WindowId main_window = 1;
  WindowId MainWindow() override { return main_window; }
  std::wstring DeviceName(std::wstring_view type, std::wstring_view number) override {
    if (number == L"7") return L"Лампа";
    return type == L"10/1" ? L"Выключатель" : L"Уст-во не опознано";
  }
  void MonitorOff() override { ++monitor_off; }
  void MuteSound() override { ++mute_sound; }
  bool WarnOneMinuteBefore() override { return false; }
};

class FakeClock : public Clock {
 public:
  DateTime Now() override { return {2026, 12, 5, 9, 7}; }
  std::wstring LongMonthName(int month) override { return month == 12 ? L"Декабрь" : L"?"; }
};

}  // namespace zorvik
