// Ownership of a Win32 handle: closed exactly once, when the owner goes out of scope or is
// given another handle. The traits say which value means "no handle" and how to close one, since
// Win32 is not consistent about either (OpenProcess fails with null, CreateFile and
// CreateToolhelp32Snapshot with INVALID_HANDLE_VALUE; a registry key is closed with RegCloseKey,
// a font or brush deleted with DeleteObject, an icon destroyed with DestroyIcon).
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <utility>

namespace zorvik {

template <typename Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueHandle() noexcept = default;
  explicit UniqueHandle(Handle handle) noexcept : handle_(handle) {}
  ~UniqueHandle() { Reset(); }

  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    Reset(other.Release());
    return *this;
  }

  explicit operator bool() const noexcept { return handle_ != Traits::Invalid(); }
  Handle Get() const noexcept { return handle_; }

  // Gives up ownership without closing.
  Handle Release() noexcept { return std::exchange(handle_, Traits::Invalid()); }

  // Closes the owned handle (unless it is the one being taken over) and owns `handle`.
  void Reset(Handle handle = Traits::Invalid()) noexcept {
    Handle old = std::exchange(handle_, handle);
    if (old != Traits::Invalid() && old != handle) Traits::Close(old);
  }

  // For functions that return a handle through a pointer (OpenProcessToken): closes the owned
  // handle and gives the address to fill in.
  Handle* Receive() noexcept {
    Reset();
    return &handle_;
  }

 private:
  Handle handle_ = Traits::Invalid();
};

// A kind of handle that is null when absent and that `close` frees.
template <typename HandleType, auto close>
struct NullHandleTraits {
  using Handle = HandleType;
  static Handle Invalid() noexcept { return nullptr; }
  static void Close(Handle handle) noexcept { close(handle); }
};

// A kind of handle that is INVALID_HANDLE_VALUE when absent and that `close` frees.
template <auto close>
struct InvalidValueHandleTraits {
  using Handle = HANDLE;
  static Handle Invalid() noexcept { return INVALID_HANDLE_VALUE; }
  static void Close(Handle handle) noexcept { close(handle); }
};

// Kernel handles that are null when absent (OpenProcess, OpenProcessToken, CreateEvent).
using UniqueKernelHandle = UniqueHandle<NullHandleTraits<HANDLE, ::CloseHandle>>;
// Kernel handles that are INVALID_HANDLE_VALUE when absent (CreateFile,
// CreateToolhelp32Snapshot).
using UniqueFileHandle = UniqueHandle<InvalidValueHandleTraits<::CloseHandle>>;
// File searches (FindFirstFile).
using UniqueFindHandle = UniqueHandle<InvalidValueHandleTraits<::FindClose>>;
// Open registry keys (RegOpenKeyEx, RegCreateKeyEx).
using UniqueRegistryKey = UniqueHandle<NullHandleTraits<HKEY, ::RegCloseKey>>;
// GDI objects: fonts, brushes, pens, bitmaps. Delete one only once no device context
// has it selected any more.
using UniqueFont = UniqueHandle<NullHandleTraits<HFONT, ::DeleteObject>>;
using UniqueBrush = UniqueHandle<NullHandleTraits<HBRUSH, ::DeleteObject>>;
using UniquePen = UniqueHandle<NullHandleTraits<HPEN, ::DeleteObject>>;
using UniqueBitmap = UniqueHandle<NullHandleTraits<HBITMAP, ::DeleteObject>>;
// Icons made by the program (CreateIconIndirect), not the shared ones LoadIcon gives.
using UniqueIcon = UniqueHandle<NullHandleTraits<HICON, ::DestroyIcon>>;
// Menus made or loaded by the program (CreatePopupMenu, LoadMenu), not those of a window.
using UniqueMenu = UniqueHandle<NullHandleTraits<HMENU, ::DestroyMenu>>;
// Image lists (ImageList_Create); one set on a control must outlive the control's use of it.
using UniqueImageList = UniqueHandle<NullHandleTraits<HIMAGELIST, ::ImageList_Destroy>>;
// Memory device contexts (CreateCompatibleDC).
using UniqueMemoryDc = UniqueHandle<NullHandleTraits<HDC, ::DeleteDC>>;

}  // namespace zorvik
