// The parameter dialogs of the general commands whose values are a row of one list, a cursor
// step, or nothing beyond the group "Общие". Each is made once with Create(owner) and asked
// with Ask(); see ParameterDialog.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "controller/core/authoring/command_values.h"
#include "controller/ui/command_dialogs/parameter_dialog.h"

namespace zorvik {

// A dialog whose own value is the row chosen in its drop-down list (ComboBox2).
class ListChoiceDialog : public ParameterDialog {
 protected:
  ListChoiceDialog(int template_id, const wchar_t* class_name, bool repeat_at_first,
                   std::vector<std::wstring> rows, int first_row, int first_value = 0);
  bool OnInit() override;
  // The chosen row's index plus `first_value`.
  int Choice() const;

 private:
  std::vector<std::wstring> rows_;
  int first_row_;
  int first_value_;
};

// TKV_ON, "Общии настройки команды" (kind 1): the delay and the repeat box only.
class GeneralCommandDialog : public ParameterDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_ON";
  GeneralCommandDialog();
  std::optional<DelayOnlyValues> Ask();
};

// TKV_WINDOWS, "Управление Windows" (kind 2): the countdown before a shutdown, 1..40 seconds
// (30 at first).
class ShutdownTimerDialog : public ListChoiceDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_WINDOWS";
  ShutdownTimerDialog();
  std::optional<CountdownValues> Ask();
};

// TKV_MOUSE, "Нажатие кнопок мыши" (kind 3): the button's index, left first.
class MouseButtonDialog : public ListChoiceDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_MOUSE";
  MouseButtonDialog();
  std::optional<MouseButtonValues> Ask();
};

// TKV_SM, "Движение скрола" (kind 4): the wheel's direction index, up first; repeat ticked at
// first.
class WheelDialog : public ListChoiceDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_SM";
  WheelDialog();
  std::optional<WheelValues> Ask();
};

// TKV_DCUR, "Движение курсора" (kind 6): the direction index, the step in pixels
// (1..150, shown as "N пикс."; arrows step it by one) and the wrap box; repeat ticked at first.
class CursorMoveDialog : public ListChoiceDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_DCUR";
  static constexpr int kSmallestStep = 1;
  static constexpr int kLargestStep = 150;
  CursorMoveDialog();
  std::optional<CursorMoveValues> Ask();

 protected:
  bool OnInit() override;
  bool OnCommand(int control, int notification) override;
  bool OnOK() override;
  INT_PTR OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  // The step the edit holds: its leading number within 1..150, 1 without one.
  int Step() const;
  void ShowStep(int step);
};

// TKV_TIMER_OFF, "Выполнение действия по таймеру" (kind 16): what the command timer does.
class CommandTimerDialog : public ParameterDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_TIMER_OFF";
  CommandTimerDialog();
  std::optional<TimerValues> Ask();
};

// TKV_Monitor, "Выключение/включение монитора" (kind 17): the switch-off mode's index, the full
// switch-off at first; the remark under it is drawn in red.
class MonitorDialog : public ListChoiceDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_Monitor";
  static constexpr COLORREF kWarningColour = RGB(255, 0, 0);
  MonitorDialog();
  std::optional<MonitorValues> Ask();

 protected:
  INT_PTR OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
};

}  // namespace zorvik
