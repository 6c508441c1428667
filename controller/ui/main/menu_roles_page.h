// Page 1 of the main window, "Меню программы": which remote button plays which role while the
// on-screen menu or the countdown is open, with "Назначить >>" and "Убрать   Х ".
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "controller/ui/main/page.h"

namespace zorvik {

inline constexpr wchar_t kMenuRolesCaption[] =
    L"Назначте кнопкам пульта роль, которая будет отведена им при работе в меню ";

class MenuRolesPage : public MainWindowPage {
 public:
  // Both hear the selected row of the role list (-1 none).
  MenuRolesPage(std::function<void(int)> on_assign, std::function<void(int)> on_clear)
      : on_assign_(std::move(on_assign)), on_clear_(std::move(on_clear)) {}

  // One row per role: (caption, remote, button). The selected row stays selected.
  void SetRoles(const std::vector<std::array<std::wstring, 3>>& rows);

 protected:
  void CreateControls() override;
  void OnCommand(int control) override;

 private:
  std::function<void(int)> on_assign_;
  std::function<void(int)> on_clear_;
  HWND roles_ = nullptr;
};

}  // namespace zorvik
