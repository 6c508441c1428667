// The settings window's hold on the WinLIRC connection and the WinLIRC program.
#pragma once

#include <string>

#include "controller/core/receiver/winlirc_process.h"
#include "controller/ui/settings/winlirc_control.h"
#include "controller/win32/receiver/win32_receiver.h"

namespace zorvik {

// Lets the settings window drive the receiver's client and reach the WinLIRC process. Both are
// held by reference, so they must outlive this object.
class ControllerReceiverControl : public WinlircControl {
 public:
  ControllerReceiverControl(Win32Receiver& receiver, WinlircProcess& winlirc)
      : receiver_(receiver), winlirc_(winlirc) {}

  void CloseConnection() override { receiver_.client().Deactivate(); }
  // The address is changed before the reconnect, so the new connection uses it.
  void OpenConnection(const std::wstring& host, int port) override;
  bool Connected() override { return receiver_.client().IsConnected(); }
  WinlircProcess& Process() override { return winlirc_; }

 private:
  Win32Receiver& receiver_;
  WinlircProcess& winlirc_;
};

}  // namespace zorvik
