// A ClientSocket over Windows Sockets: non-blocking, its notifications (WSAAsyncSelect and
// WSAAsyncGetHostByName) posted to a message-only window of the creating thread, so they arrive
// through that thread's message loop like every other event of the user interface.
#pragma once

#include <winsock2.h>

#include <memory>
#include <string>

#include "controller/core/receiver/client_socket.h"

namespace zorvik {

class Win32ClientSocket : public ClientSocket {
 public:
  explicit Win32ClientSocket(SocketEvents& events);
  ~Win32ClientSocket() override;
  Win32ClientSocket(const Win32ClientSocket&) = delete;
  Win32ClientSocket& operator=(const Win32ClientSocket&) = delete;

  void Open(const std::wstring& host, int port) override;
  void Close() override;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void OnSocketMessage(SOCKET socket, int event, int error);
  void OnLookupDone(HANDLE lookup, int error);
  void OnFailureMessage();
  void StartConnect(in_addr address);
  void Read();
  void ReadRestAndDisconnect();
  void Fail();
  void FailLater();
  void CloseSocket();

  SocketEvents& events_;
  bool winsock_started_ = false;
  HWND window_ = nullptr;
  SOCKET socket_ = INVALID_SOCKET;
  HANDLE lookup_ = nullptr;  // the pending host-name lookup
  std::unique_ptr<char[]> lookup_buffer_;
  unsigned short port_ = 0;
  bool failure_posted_ = false;
};

}  // namespace zorvik
