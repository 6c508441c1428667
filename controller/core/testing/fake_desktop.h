// A desktop for tests: windows and processes the test sets up, and a log of what was asked
// (messages, opened paths, ended processes, power actions).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "controller/core/platform/desktop.h"

namespace zorvik {

class FakeDesktop : public Desktop {
 public:
  struct Window {
    std::wstring window_class;
    std::wstring title;
  };
  struct Message {
    WindowId window;
    uint32_t message;
    uintptr_t wparam;
    intptr_t lparam;
    bool sent;  // SendMessage rather than PostMessage
    bool operator==(const Message&) const = default;
  };

  // The Find methods walk this map in ascending id order, so the lowest matching id wins. A result
  // of 0 means no match.
  std::map<WindowId, Window> windows;  // in creation order of their ids
  WindowId foreground = 0;
  std::vector<ProcessEntry> processes;

  std::vector<std::pair<WindowId, ShowState>> shown;
  std::vector<Message> messages;
  std::vector<std::wstring> opened;
  std::vector<uint32_t> terminated;
  std::vector<PowerAction> power;

  WindowId FindWindowByClass(std::wstring_view class_name) override {
    for (const auto& [id, window] : windows) {
      if (window.window_class == class_name) return id;
    }
    return 0;
  }
  WindowId FindWindowByTitle(std::wstring_view title) override {
    for (const auto& [id, window] : windows) {
      if (window.title == title) return id;
    }
    return 0;
  }
  WindowId ForegroundWindow() override { return foreground; }
  std::wstring WindowClass(WindowId window) override {
    // The count check comes first because operator[] would insert an empty Window for an unknown
    // id, and the Find loops would then see it.
    return windows.count(window) ? windows[window].window_class : L"";
  }
  std::wstring WindowText(WindowId window) override {
    return windows.count(window) ? windows[window].title : L"";
  }
  // No window has an owner here.
  WindowId WindowOwner(WindowId) override { return 0; }
  void ShowWindow(WindowId window, ShowState state) override { shown.emplace_back(window, state); }
  // The sent flag sets posted messages apart from sent ones, so tests can compare whole Message
  // values with ==.
  void PostMessage(WindowId window, uint32_t message, uintptr_t wparam, intptr_t lparam) override {
    messages.push_back({window, message, wparam, lparam, false});
  }
  void SendMessage(WindowId window, uint32_t message, uintptr_t wparam, intptr_t lparam) override {
    messages.push_back({window, message, wparam, lparam, true});
  }
  void ShellOpen(const std::wstring& path) override { opened.push_back(path); }
  // This goes to the same log as ShellOpen, so a test cannot tell the two calls apart.
  void ShellOpenShown(const std::wstring& path) override { opened.push_back(path); }
  std::vector<ProcessEntry> Processes() override { return processes; }
  // The id is logged even when no process has it. Every entry with that id is removed, so
  // Processes() stops listing it.
  void TerminateProcess(uint32_t id) override {
    terminated.push_back(id);
    std::erase_if(processes, [id](const ProcessEntry& p) { return p.id == id; });
  }
  void Power(PowerAction action) override { power.push_back(action); }
};

}  // namespace zorvik
