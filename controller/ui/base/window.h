// Small bases for the controller's windows: a window class of our own whose messages reach a
// C++ object, and a modal dialog from a resource template. Handlers stay thin: they read the
// controls, call the core and show the result.
#pragma once

#include <windows.h>

#include <string>

namespace zorvik {

// A top-level or child window of a class registered by the program. The object is reached
// from the window through GWLP_USERDATA, stored at WM_NCCREATE.
class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  HWND hwnd() const { return hwnd_; }

 protected:
  // Registers `class_name` once per process (with this class's window procedure) and creates
  // the window; false when creating it failed.
  bool CreateWindowOfClass(const wchar_t* class_name, DWORD ex_style, DWORD style, int x, int y,
                           int width, int height, HWND parent, HBRUSH background = nullptr);
  // Everything not handled goes to DefWindowProc.
  virtual LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  // Destroys the window at once, without calling this object's handlers: for a destructor
  // whose members (fonts, brushes) the window uses until it is gone.
  void Destroy();

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  HWND hwnd_ = nullptr;
};

// WM_NCHITTEST of a borderless window that the user drags by its top `strip_height` pixels: the
// strip answers as a caption, the rest as usual.
LRESULT DragStripHitTest(HWND window, LPARAM screen_point, int strip_height);

// A modal dialog from a dialog template in the program's resources.
class ModalDialog {
 public:
  explicit ModalDialog(int template_id) : template_id_(template_id) {}
  virtual ~ModalDialog() = default;

  // IDOK or IDCANCEL (or -1 when the dialog could not be created).
  INT_PTR Show(HWND owner);
  HWND hwnd() const { return hwnd_; }

 protected:
  virtual bool OnInit() { return true; }
  // A button or other control command; false to let the base handle it (IDOK, IDCANCEL).
  virtual bool OnCommand(int /*control*/, int /*notification*/) { return false; }
  // Closing with OK: false keeps the dialog open (the values were not acceptable).
  virtual bool OnOK() { return true; }
  virtual INT_PTR OnMessage(UINT /*message*/, WPARAM, LPARAM) { return FALSE; }

  std::wstring ControlText(int control) const;
  void SetControlText(int control, const std::wstring& text);
  bool IsChecked(int control) const;
  void SetChecked(int control, bool checked);

 private:
  static INT_PTR CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  int template_id_;
  HWND hwnd_ = nullptr;
};

// The text of any window (caption or control), up to `limit` characters.
std::wstring WindowTextOf(HWND window, int limit = 4096);

}  // namespace zorvik
