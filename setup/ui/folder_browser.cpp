/*
 * Shows a modal dialog with a tree of the shell's folders rooted at the desktop, filling each
 * node's children when it is first expanded and opening the tree at a start path. Each node owns
 * an absolute item list kept in its lParam, and it is freed when the tree sends TVN_DELETEITEMW
 * for that node. FillChildren enumerates a node's folder once, keeps only file system folders,
 * sorts them in the shell's order and adds them; OpenAt walks the start path's item list down the
 * tree through FillChildren, and OnOK turns the selected node's item list into a path in chosen_.
 */
#include "setup/ui/folder_browser.h"

#include <commctrl.h>
#include <shellapi.h>
#include <shlwapi.h>

#include <algorithm>
#include <vector>

#include "common/win32/com_pointer.h"
#include "setup/ui/setup_res.h"

namespace zorvik {
namespace {

// A node's item list, as the tree keeps it.
LPITEMIDLIST NodeItem(HWND tree, HTREEITEM node) {
  TVITEMW item = {};
  item.mask = TVIF_PARAM | TVIF_HANDLE;
  item.hItem = node;
  // A failed lookup yields nullptr, which FolderOf takes as the desktop.
  if (!TreeView_GetItem(tree, &item)) return nullptr;
  return reinterpret_cast<LPITEMIDLIST>(item.lParam);
}

// Returns an index into the system image list; extra adds SHGFI_OPENICON for the selected picture,
// and if the call fails the zeroed info gives index 0.
int IconOf(LPCITEMIDLIST item, UINT extra) {
  SHFILEINFOW info = {};
  SHGetFileInfoW(reinterpret_cast<LPCWSTR>(item), 0, &info, sizeof info,
                 SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON | extra);
  return info.iIcon;
}

// The shell folder of an absolute item list (the desktop for the empty one).
ComPointer<IShellFolder> FolderOf(IShellFolder* desktop, LPCITEMIDLIST item) {
  ComPointer<IShellFolder> folder;
  // An empty or null list names the desktop, which is handed out with an added reference because
  // the returned ComPointer releases its own.
  if (!item || item->mkid.cb == 0) {
    desktop->AddRef();
    *folder.Out() = desktop;
  } else if (FAILED(desktop->BindToObject(item, nullptr, IID_IShellFolder, folder.OutVoid()))) {
    // A failed bind gives an empty pointer, which FillChildren tests before enumerating.
    return {};
  }
  return folder;
}

// relative is owned by FillChildren until the node's absolute list has been combined from it, then
// freed.
struct Child {
  LPITEMIDLIST relative;
  std::wstring name;
  bool has_children;
};

}  // namespace

FolderBrowser::FolderBrowser(std::wstring start)
    : ModalDialog(IDD_FOLDER_BROWSER, L"TForm14"), start_(std::move(start)) {}

FolderBrowser::~FolderBrowser() {
  Destroy();  // frees the nodes' item lists before the desktop folder goes
}

HWND FolderBrowser::Tree() const { return Item(IDC_FOLDER_TREE); }

bool FolderBrowser::OnInit() {
  // Without the desktop folder the tree stays empty and nothing else is set up.
  if (FAILED(SHGetDesktopFolder(desktop_.Out()))) return true;
  SHFILEINFOW info = {};
  // Asking for a path's small system icon returns the system image list itself, which the nodes'
  // icon indices refer to.
  const auto images = reinterpret_cast<HIMAGELIST>(SHGetFileInfoW(
      L"C:\\", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
  if (images) TreeView_SetImageList(Tree(), images, TVSIL_NORMAL);

  LPITEMIDLIST root = nullptr;
  // root passes to AddNode, which frees it if the node cannot be inserted.
  if (FAILED(SHGetSpecialFolderLocation(hwnd(), CSIDL_DESKTOP, &root))) return true;
  STRRET name_return = {};
  wchar_t name[MAX_PATH] = L"";
  if (SUCCEEDED(desktop_->GetDisplayNameOf(root, SHGDN_NORMAL, &name_return))) {
    StrRetToBufW(&name_return, root, name, MAX_PATH);
  }
  // Marked as having children so that it can be expanded before anything is enumerated.
  const HTREEITEM node = AddNode(TVI_ROOT, root, name, true);
  TreeView_Expand(Tree(), node, TVE_EXPAND);
  TreeView_SelectItem(Tree(), node);
  OpenAt(start_);
  return true;
}

HTREEITEM FolderBrowser::AddNode(HTREEITEM parent, LPITEMIDLIST item, const std::wstring& name,
                                 bool has_children) {
  TVINSERTSTRUCTW insert = {};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  insert.item.pszText = const_cast<wchar_t*>(name.c_str());
  // The node takes ownership of item: it is freed on TVN_DELETEITEMW, or here if the insert fails,
  // so callers must not free it.
  insert.item.lParam = reinterpret_cast<LPARAM>(item);
  // A 1 shows an expand button before the children are known; FillChildren clears it if none turn
  // up.
  insert.item.cChildren = has_children ? 1 : 0;
  insert.item.iImage = IconOf(item, 0);
  insert.item.iSelectedImage = IconOf(item, SHGFI_OPENICON);
  const HTREEITEM node = TreeView_InsertItem(Tree(), &insert);
  if (!node) CoTaskMemFree(item);
  return node;
}

void FolderBrowser::FillChildren(HTREEITEM node) {
  const HWND tree = Tree();
  // filled_ records every node filled so far, so a second expansion returns here instead of adding
  // the children twice.
  if (!filled_.insert(node).second) return;
  const LPITEMIDLIST parent_item = NodeItem(tree, node);
  const ComPointer<IShellFolder> folder =
      desktop_ ? FolderOf(desktop_.Get(), parent_item) : ComPointer<IShellFolder>();
  if (!folder) return;
  std::vector<Child> children;
  ComPointer<IEnumIDList> list;
  // Any result other than S_OK, or a null enumerator, leaves children empty.
  if (folder->EnumObjects(hwnd(), SHCONTF_FOLDERS, list.Out()) == S_OK && list) {
    LPITEMIDLIST relative = nullptr;
    ULONG fetched = 0;
    while (list->Next(1, &relative, &fetched) == S_OK && fetched == 1) {
      // attributes goes in as the flags asked about and comes back holding those that apply.
      SFGAOF attributes = SFGAO_FOLDER | SFGAO_HASSUBFOLDER | SFGAO_FILESYSTEM |
                          SFGAO_FILESYSANCESTOR | SFGAO_STREAM;
      LPCITEMIDLIST one = relative;
      // A child is listed only if it is a folder, not a stream, and either is in the file system
      // or contains parts of it.
      const bool listed =
          SUCCEEDED(folder->GetAttributesOf(1, &one, &attributes)) &&
          (attributes & SFGAO_FOLDER) && !(attributes & SFGAO_STREAM) &&
          (attributes & (SFGAO_FILESYSTEM | SFGAO_FILESYSANCESTOR));
      STRRET name_return = {};
      wchar_t name[MAX_PATH] = L"";
      if (listed && SUCCEEDED(folder->GetDisplayNameOf(relative, SHGDN_INFOLDER, &name_return)) &&
          SUCCEEDED(StrRetToBufW(&name_return, relative, name, MAX_PATH))) {
        children.push_back({relative, name, (attributes & SFGAO_HASSUBFOLDER) != 0});
      } else {
        // Children that are not listed, or whose names cannot be read, are freed at once.
        CoTaskMemFree(relative);
      }
    }
  }
  // CompareIDs puts its sign in the low 16 bits of the HRESULT, so the code is read as a signed
  // short; column 0 compares by name, and the stable sort keeps the enumeration order for ties.
  std::stable_sort(children.begin(), children.end(), [&](const Child& a, const Child& b) {
    return static_cast<short>(HRESULT_CODE(folder->CompareIDs(0, a.relative, b.relative))) < 0;
  });
  for (Child& child : children) {
    // ILCombine builds the child's absolute list, which the new node owns; the relative list is
    // freed in every case.
    AddNode(node, ILCombine(parent_item, child.relative), child.name, child.has_children);
    CoTaskMemFree(child.relative);
  }
  // When nothing was added, the node's expand button is taken away.
  if (children.empty()) {
    TVITEMW item = {};
    item.mask = TVIF_CHILDREN | TVIF_HANDLE;
    item.hItem = node;
    item.cChildren = 0;
    TreeView_SetItem(tree, &item);
  }
}

// Opens the tree down to `path`, or to the nearest folder above it that the shell knows.
void FolderBrowser::OpenAt(const std::wstring& path) {
  if (!desktop_) return;
  std::wstring folder = path;
  LPITEMIDLIST target = nullptr;
  // Drops the last path part until the shell can make an item list from what remains, and gives a
  // bare drive its backslash back: D:\Games\X falls back to D:\Games, then to D:\.
  while (!folder.empty() && !(target = ILCreateFromPathW(folder.c_str()))) {
    const size_t separator = folder.find_last_of(L'\\');
    folder = separator == std::wstring::npos ? L"" : folder.substr(0, separator);
    if (folder.size() == 2 && folder[1] == L':') folder += L'\\';
  }
  if (!target) return;
  const HWND tree = Tree();
  HTREEITEM node = TreeView_GetRoot(tree);
  // Each step down: the child whose item list is the target's first parts.
  for (LPCITEMIDLIST part = target; node && part->mkid.cb != 0;) {
    const LPCITEMIDLIST next = reinterpret_cast<LPCITEMIDLIST>(
        reinterpret_cast<const BYTE*>(part) + part->mkid.cb);
    const USHORT saved = next->mkid.cb;
    const_cast<ITEMIDLIST*>(next)->mkid.cb = 0;  // the target cut after this part
    FillChildren(node);
    HTREEITEM found = nullptr;
    for (HTREEITEM child = TreeView_GetChild(tree, node); child && !found;
         child = TreeView_GetNextSibling(tree, child)) {
      if (ILIsEqual(NodeItem(tree, child), target)) found = child;
    }
    // The cut is undone before moving on, so that the next part can be read and target later freed
    // whole.
    const_cast<ITEMIDLIST*>(next)->mkid.cb = saved;
    // When no child matches, the deepest node reached so far is the one selected.
    if (!found) break;
    TreeView_Expand(tree, node, TVE_EXPAND);
    node = found;
    part = next;
  }
  CoTaskMemFree(target);
  if (node) {
    TreeView_SelectItem(tree, node);
    TreeView_EnsureVisible(tree, node);
  }
}

bool FolderBrowser::OnOK() {
  chosen_.clear();
  const HTREEITEM node = TreeView_GetSelection(Tree());
  const LPITEMIDLIST item = node ? NodeItem(Tree(), node) : nullptr;
  wchar_t path[MAX_PATH] = L"";
  // An item with no file system path leaves chosen_ empty.
  if (item && SHGetPathFromIDListW(item, path)) chosen_ = path;
  return true;
}

INT_PTR FolderBrowser::OnMessage(UINT message, WPARAM /*wparam*/, LPARAM lparam) {
  if (message != WM_NOTIFY) return FALSE;
  const auto& header = *reinterpret_cast<const NMHDR*>(lparam);
  if (header.idFrom != IDC_FOLDER_TREE) return FALSE;
  const auto& view = *reinterpret_cast<const NMTREEVIEWW*>(lparam);
  // Only expanding fills a node; collapsing does nothing.
  if (header.code == TVN_ITEMEXPANDINGW && view.action == TVE_EXPAND) {
    FillChildren(view.itemNew.hItem);
  } else if (header.code == TVN_DELETEITEMW) {
    // Every deleted node, the root included, frees the item list it owns.
    CoTaskMemFree(reinterpret_cast<void*>(view.itemOld.lParam));
  }
  return FALSE;
}

}  // namespace zorvik
