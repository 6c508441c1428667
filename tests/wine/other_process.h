// Reading list and tree controls of another program, as the end-to-end tests must: messages
// that pass a pointer need the memory in that program's process, so it is borrowed there.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

namespace zorvik {

// A few kilobytes in the process that owns `window`, freed when this goes.
class MemoryOfWindowProcess {
 public:
  explicit MemoryOfWindowProcess(HWND window, size_t size = 4096) : size_(size) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
    if (process_) {
      address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    }
  }
  ~MemoryOfWindowProcess() {
    if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    if (process_) CloseHandle(process_);
  }
  MemoryOfWindowProcess(const MemoryOfWindowProcess&) = delete;
  MemoryOfWindowProcess& operator=(const MemoryOfWindowProcess&) = delete;

  // The address in the other process of byte `offset`.
  LPARAM At(size_t offset = 0) const {
    return reinterpret_cast<LPARAM>(static_cast<char*>(address_) + offset);
  }
  void Write(const void* data, size_t size, size_t offset = 0) {
    WriteProcessMemory(process_, static_cast<char*>(address_) + offset, data, size, nullptr);
  }
  void Read(void* data, size_t size, size_t offset = 0) const {
    ReadProcessMemory(process_, static_cast<char*>(address_) + offset, data, size, nullptr);
  }
  bool ok() const { return address_ != nullptr; }

 private:
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
  size_t size_;
};

// The screen rectangle of row `row` of a list view.
inline RECT ListRowOnScreen(HWND list, int row) {
  MemoryOfWindowProcess memory(list);
  RECT rect = {LVIR_BOUNDS, 0, 0, 0};
  memory.Write(&rect, sizeof rect);
  SendMessageW(list, LVM_GETITEMRECT, row, memory.At());
  memory.Read(&rect, sizeof rect);
  MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The text of row `row` of a list view in `column`.
inline std::wstring ListRowText(HWND list, int row, int column = 0) {
  MemoryOfWindowProcess memory(list);
  constexpr size_t kTextOffset = 512;
  LVITEMW item = {};
  item.iSubItem = column;
  item.pszText = reinterpret_cast<wchar_t*>(memory.At(kTextOffset));
  item.cchTextMax = 1024;
  memory.Write(&item, sizeof item);
  SendMessageW(list, LVM_GETITEMTEXTW, row, memory.At());
  std::vector<wchar_t> text(1024, L'\0');
  memory.Read(text.data(), (text.size() - 1) * sizeof(wchar_t), kTextOffset);
  return text.data();
}

// The screen rectangle of tab `index` of a tab control.
inline RECT TabOnScreen(HWND tabs, int index) {
  MemoryOfWindowProcess memory(tabs);
  RECT rect = {};
  SendMessageW(tabs, TCM_GETITEMRECT, index, memory.At());
  memory.Read(&rect, sizeof rect);
  MapWindowPoints(tabs, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

inline int ListRowCount(HWND list) {
  return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
}

// The node of a tree view whose text is `text` (the first in display order), or null.
inline HTREEITEM FindTreeNode(HWND tree, const std::wstring& text) {
  MemoryOfWindowProcess memory(tree);
  constexpr size_t kTextOffset = 512;
  std::vector<HTREEITEM> pending = {TreeView_GetRoot(tree)};
  while (!pending.empty()) {
    const HTREEITEM node = pending.back();
    pending.pop_back();
    if (!node) continue;
    TVITEMW item = {};
    item.mask = TVIF_TEXT;
    item.hItem = node;
    item.pszText = reinterpret_cast<wchar_t*>(memory.At(kTextOffset));
    item.cchTextMax = 256;
    memory.Write(&item, sizeof item);
    SendMessageW(tree, TVM_GETITEMW, 0, memory.At());
    wchar_t read[256] = {};
    memory.Read(read, sizeof read - sizeof(wchar_t), kTextOffset);
    if (text == read) return node;
    pending.push_back(TreeView_GetNextSibling(tree, node));
    pending.push_back(TreeView_GetChild(tree, node));
  }
  return nullptr;
}

// The screen rectangle of a node's text (the node must be visible: its section expanded).
inline RECT TreeNodeOnScreen(HWND tree, HTREEITEM node) {
  MemoryOfWindowProcess memory(tree);
  // TVM_GETITEMRECT takes the node in the first bytes of the rectangle it fills.
  RECT rect = {};
  std::memcpy(&rect, &node, sizeof node);
  memory.Write(&rect, sizeof rect);
  SendMessageW(tree, TVM_GETITEMRECT, TRUE, memory.At());
  memory.Read(&rect, sizeof rect);
  MapWindowPoints(tree, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

}  // namespace zorvik
