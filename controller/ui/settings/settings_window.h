// The settings window `TKV_Nastroy`: a tree of sections on the left, one page of controls on the
// right. It edits a copy of the settings and hands it back on "Ok" (the only way out); the
// caller keeps and saves it. While it is open the indicator windows preview the edited look, and
// the autostart boxes write their Run entries at once. It is made once, hidden, and shown
// modally from the main window.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>

#include "common/ui/window.h"
#include "common/win32/unique_handle.h"
#include "controller/core/devices/bus_access.h"
#include "controller/core/settings/settings.h"
#include "controller/ui/indicators/indicators.h"
#include "controller/ui/settings/winlirc_control.h"

namespace zorvik {

// The common dialogs the window opens; tests put their own answers in their place.
struct SettingsDialogs {
  // The colour dialog, starting at `initial`; nothing when cancelled.
  std::function<std::optional<COLORREF>(HWND owner, COLORREF initial)> choose_colour;
  // A file-open dialog; `filter` is "description|pattern". Nothing when cancelled.
  std::function<std::optional<std::wstring>(HWND owner, const std::wstring& filter)> choose_file;
  std::function<void(HWND owner, const std::wstring& text)> show_error;
};
// ChooseColorW, GetOpenFileNameW and a message box.
SettingsDialogs CommonDialogs();

inline constexpr wchar_t kSoundFilter[] = L"Аудио формат wav|*.wav";
inline constexpr wchar_t kWinlircFilter[] = L"Winlirc|*.exe";

// The pages, in the order of their resource ID ranges.
enum class SettingsPage { kNo, kAutostart, kSounds, kMenu, kInfoWindow, kVolumeIndicator, kDevices };

class SettingsWindow : public ModalDialog {
 public:
  // `store` writes the autostart entries; `bus_access` is DriverL, which the page "Устройства"
  // shows the way of and hands the serial port to ("Применить", and "Ok");
  // `program_folder` ends with a backslash; the sounds live in its SoundFolder.
  SettingsWindow(SettingsStore& store, Indicators& indicators, WinlircControl& winlirc,
                 BusAccessControl& bus_access, std::wstring program_folder,
                 SettingsDialogs dialogs = CommonDialogs());
  ~SettingsWindow() override;

  // Shows `settings` until "Ok" and returns them as edited; nothing when the window ended
  // otherwise. Every edit is handed to `on_edit` as it is made, so that the program works with
  // it while the window is open.
  std::optional<Settings> ShowModal(const Settings& settings,
                                    std::function<void(const Settings&)> on_edit = nullptr);
  // The settings as edited so far.
  const Settings& values() const { return values_; }

  // The connection indicator `WL_Ind`: the program calls it when the WinLIRC connection opens,
  // drops or fails.
  void SetConnected(bool connected);
  bool connected() const { return connected_; }

  // Selects the tree node with this text, as a click on it does.
  bool SelectSection(const std::wstring& text);
  SettingsPage page() const { return page_; }
  std::wstring header() const;

 protected:
  bool OnInit() override;
  void OnShow() override;
  bool OnCommand(int control, int notification) override;
  bool OnCancel() override { return false; }
  INT_PTR OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void FillTree();
  void OnSectionSelected(HTREEITEM item);
  void ShowPage(SettingsPage page);

  // Values to controls, and one control back to its value.
  void Refresh();
  void RefreshSounds();
  void OnControl(int control, int notification);
  void OnCheckBox(int control, bool checked);
  void OnTrackBar(int control, int position);
  void OnEditChanged(int control);
  void OnColourButton(int control);
  void AddSound();
  void BrowseWinlirc();
  std::optional<int> Port();
  void ShowBusAccess(BusAccess access);

  // Where the picture in the drag strip sits, in client coordinates.
  RECT PictureRect() const;
  void VolumeLookChanged();
  void InfoLookChanged();
  bool Draw(const DRAWITEMSTRUCT& item);
  void OnMouseMove(POINT point);
  void NextPictureFrame();
  void PaintFrame();

  SettingsStore& store_;
  Settings values_;
  std::function<void(const Settings&)> on_edit_;
  Indicators& indicators_;
  WinlircControl& winlirc_;
  BusAccessControl& bus_access_;
  std::wstring program_folder_;
  SettingsDialogs dialogs_;

  UniqueImageList icons_;
  UniqueFont header_font_;
  UniqueBrush strip_brush_;
  int header_icon_ = 0;
  SettingsPage page_ = SettingsPage::kNo;
  bool connected_ = false;
  bool picture_animating_ = false;
  int picture_frame_ = 0;
  bool filling_ = false;  // controls are being set from the values: their notices are ours
};

// The main window's "Открыть": loads the settings, lets `window` edit them until "Ok", keeps the
// edited ones and saves them. A value that did not load is returned and the window is not shown.
std::optional<SettingsLoadError> EditSettings(SettingsStore& store, SettingsWindow& window,
                                              Indicators& indicators);

}  // namespace zorvik
