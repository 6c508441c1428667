// TForm14 "Обзор папок": a tree of the shell's folders from the desktop down (folders of the
// file system and the places that hold them, such as the computer and the network), each node
// read when it is first opened. "Ok" takes the selected folder's path.
#pragma once

#include <windows.h>
#include <shlobj.h>

#include <set>
#include <string>

#include "common/ui/window.h"
#include "common/win32/com_pointer.h"

namespace zorvik {

class FolderBrowser : public ModalDialog {
 public:
  // The tree opens at `start` or at the nearest folder above it that exists.
  explicit FolderBrowser(std::wstring start);
  ~FolderBrowser() override;

  // The selected folder's path once Show returned IDOK; empty when it has none in the file
  // system (such as the computer itself).
  const std::wstring& chosen() const { return chosen_; }

 private:
  bool OnInit() override;
  bool OnOK() override;
  INT_PTR OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  HWND Tree() const;
  // A node for the folder at the absolute item list `item` (the node owns it).
  HTREEITEM AddNode(HTREEITEM parent, LPITEMIDLIST item, const std::wstring& name,
                    bool has_children);
  // Reads the node's subfolders when it is opened the first time.
  void FillChildren(HTREEITEM node);
  void OpenAt(const std::wstring& path);

  std::wstring start_, chosen_;
  ComPointer<IShellFolder> desktop_;
  std::set<HTREEITEM> filled_;  // nodes whose subfolders have been read
};

}  // namespace zorvik
