// The menu's outside parts for tests: a file system of folders set up by mask, a host with the
// settings and tables a test chooses, and logs of what the menu asked for.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "controller/core/menu/menu_ports.h"

namespace zorvik {

class FakeMenuFiles : public MenuFiles {
 public:
  struct Started {
    std::wstring program;
    std::wstring parameters;
    bool operator==(const Started&) const = default;
  };

  std::vector<std::wstring> drives;
  std::map<std::wstring, std::vector<FolderEntry>> folders;  // by search mask
  std::vector<Started> started;
  std::vector<std::wstring> searched;

  // Adds entries to the folder `path` (with its trailing backslash): names ending in a
  // backslash are folders.
  void AddFolder(const std::wstring& path, const std::vector<std::wstring>& names) {
    std::vector<FolderEntry>& entries = folders[path + L"*.*"];
    for (const std::wstring& name : names) {
      const bool folder = !name.empty() && name.back() == L'\\';
      entries.push_back({folder ? name.substr(0, name.size() - 1) : name, folder});
    }
  }

  std::vector<std::wstring> LogicalDrives() override { return drives; }
  std::vector<FolderEntry> FindEntries(const std::wstring& mask) override {
    searched.push_back(mask);
    const auto found = folders.find(mask);
    return found == folders.end() ? std::vector<FolderEntry>{} : found->second;
  }
  void StartProgram(const std::wstring& program, const std::wstring& parameters) override {
    started.push_back({program, parameters});
  }
};

class FakeMenuHost : public MenuHost {
 public:
  bool keep_position = true;
  TextGrid programs{2, 1};
  TextGrid device_names{2, 1};

  bool KeepMenuPosition() override { return keep_position; }
  const TextGrid& MenuPrograms() override { return programs; }
  const TextGrid& DeviceNames() override { return device_names; }
  std::wstring VersionText() override { return L"3"; }
  std::wstring SiteAddress() override { return L"https://zorvik.invalid/"; }
};

}  // namespace zorvik
