// Small bases for the controller's windows: a window class of our own whose messages reach a
// C++ object, and a modal dialog from a resource template.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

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
// strip answers as a caption, except over `except` (client coordinates: a picture that reacts to
// the mouse), the rest as usual.
LRESULT DragStripHitTest(HWND window, LPARAM screen_point, int strip_height,
                         const RECT& except = {});

// The drag strip of a borderless window: its hit test, and no maximising by a double click on
// it, which is no real caption. An empty strip (height 0) takes no message.
class DragStrip {
 public:
  DragStrip() = default;
  // `height` and `except` in the screen's pixels, client coordinates.
  explicit DragStrip(int height, const RECT& except = {}) : height_(height), except_(except) {}
  // The answer to WM_NCHITTEST or WM_NCLBUTTONDBLCLK when the strip takes the message.
  std::optional<LRESULT> OnMessage(HWND window, UINT message, LPARAM lparam) const;

 private:
  int height_ = 0;
  RECT except_ = {};
};

// The place of a window `width` x `height` pixels of a 96 DPI display, scaled to the screen and
// centred on it.
RECT CentredOnScreen(int width, int height);

// A modal dialog from a dialog template in the program's resources, the one way the program
// shows a modal window. Show() disables the owner, runs the modal loop until the dialog ends and
// returns how it ended; the dialog keeps what the user chose in plain members of its own class,
// which the caller reads afterwards and acts on. Handlers stay thin: they read the controls,
// call the core and show the result.
//
// Most dialogs are made for one show and destroyed after it. One made ahead with Create() stays,
// hidden, between shows, with its controls as they were.
class ModalDialog {
 public:
  // `class_name`: the window class named by the template's CLASS statement, for a dialog that
  // other programs find by its class; registered here.
  explicit ModalDialog(int template_id, const wchar_t* class_name = nullptr)
      : template_id_(template_id), class_name_(class_name) {}
  virtual ~ModalDialog();
  ModalDialog(const ModalDialog&) = delete;
  ModalDialog& operator=(const ModalDialog&) = delete;

  // Makes the dialog ahead, hidden and owned by `owner`; true when it exists.
  bool Create(HWND owner);
  // Shows the dialog until it ends and returns the end's result: IDOK, IDCANCEL or what
  // EndModal was given (-1 when the dialog could not be made). A dialog made ahead keeps the
  // owner it was made with; `owner` is for one made for this show.
  INT_PTR Show(HWND owner = nullptr);

  HWND hwnd() const { return hwnd_; }
  bool visible() const { return hwnd_ && IsWindowVisible(hwnd_); }

 protected:
  // Once, when the window has been made (WM_INITDIALOG). False when it set the focus itself; a
  // dialog made ahead takes the focus only when shown.
  virtual bool OnInit() { return true; }
  // Before each show: the controls take the values to edit.
  virtual void OnShow() {}
  // A control's command; false lets the base handle it (IDOK, IDCANCEL).
  virtual bool OnCommand(int /*control*/, int /*notification*/) { return false; }
  // OK (the button or Enter): false keeps the dialog open, for values that are not acceptable.
  virtual bool OnOK() { return true; }
  // Cancel (the button, Esc or closing the window): false keeps the dialog open.
  virtual bool OnCancel() { return true; }
  // Every other message, as a dialog procedure sees it: TRUE when handled. A message that
  // answers with a value other than TRUE or FALSE answers through SetMessageResult.
  virtual INT_PTR OnMessage(UINT /*message*/, WPARAM, LPARAM) { return FALSE; }

  // Ends the dialog: Show returns `result`.
  void EndModal(INT_PTR result);
  // Destroys the window at once, without calling this object's handlers: for a destructor
  // whose members (fonts, brushes) the controls use until they are gone.
  void Destroy();
  void SetMessageResult(LRESULT result);
  // Makes the dialog one with no border or title bar (the template's caption still names it),
  // exactly `width` x `height` pixels whatever its dialog units come to, centred on the screen,
  // and dragged by its top `drag_strip` pixels except over `except` (client coordinates, in the
  // screen's pixels). The size and the strip are pixels of a 96 DPI display, scaled to the
  // screen.
  void MakeBorderless(int width, int height, int drag_strip, const RECT& except = {});

  HWND Item(int control) const { return GetDlgItem(hwnd_, control); }
  std::wstring ControlText(int control) const;
  void SetControlText(int control, const std::wstring& text);
  bool IsChecked(int control) const;
  void SetChecked(int control, bool checked);
  void EnableControl(int control, bool enabled);
  void SetControlFont(int control, HFONT font);
  // A drop-down list or combo box: its items, and the one selected (-1 none).
  void SetComboItems(int control, const std::vector<std::wstring>& items, int selected);
  int ComboSelection(int control) const;
  // A list box: its items, and the one selected (-1 none).
  void SetListItems(int control, const std::vector<std::wstring>& items, int selected);
  int ListSelection(int control) const;

 private:
  static INT_PTR CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  INT_PTR Handle(UINT message, WPARAM wparam, LPARAM lparam);
  bool Make(HWND owner, bool for_show);
  void RunModalLoop();

  int template_id_;
  const wchar_t* class_name_;
  HWND hwnd_ = nullptr;
  bool for_show_ = false;  // made by Show, for one show
  bool running_ = false;
  bool owner_disabled_ = false;  // by this show, which enables it again
  INT_PTR result_ = IDCANCEL;
  DragStrip drag_strip_;
};

// The text of any window (caption or control), up to `limit` characters.
std::wstring WindowTextOf(HWND window, int limit = 4096);

// The user's decimal separator, as numbers are shown to them ("." when the locale has none).
wchar_t UserDecimalSeparator();

}  // namespace zorvik
