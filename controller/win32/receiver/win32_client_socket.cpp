#include "controller/win32/receiver/win32_client_socket.h"

#include <windows.h>

#include <cstring>

#include "common/cp1251.h"
#include "common/win32/message_window.h"

namespace zorvik {
namespace {

constexpr UINT kSocketMessage = WM_APP + 1;   // wParam: the socket; lParam: event and error
constexpr UINT kLookupMessage = WM_APP + 2;   // wParam: the lookup; lParam: error and size
constexpr UINT kFailureMessage = WM_APP + 3;  // a failure found inside Open, reported later
constexpr wchar_t kWindowClass[] = L"ZorvikReceiverSocket";
constexpr int kReadSize = 4096;
// Bytes still waiting when the server closes are read before the disconnection is reported;
// the bound keeps a server that sends without end from holding the thread.
constexpr int kMaxReadsAtClose = 64;

}  // namespace

Win32ClientSocket::Win32ClientSocket(SocketEvents& events)
    : events_(events), lookup_buffer_(new char[MAXGETHOSTSTRUCT]) {
  WSADATA data;
  winsock_started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
  window_ = CreateMessageWindow(kWindowClass, &WindowProc);
  if (window_) SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32ClientSocket::~Win32ClientSocket() {
  Close();
  if (window_) DestroyWindow(window_);
  if (winsock_started_) WSACleanup();
}

void Win32ClientSocket::Open(const std::wstring& host, int port) {
  Close();
  events_.OnLookup();
  if (!window_ || !winsock_started_ || host.empty() || port <= 0 || port > 0xFFFF) {
    FailLater();
    return;
  }
  port_ = static_cast<unsigned short>(port);
  const std::string name = ToCp1251(host);
  in_addr address{};
  address.s_addr = inet_addr(name.c_str());
  if (address.s_addr != INADDR_NONE) {
    StartConnect(address);
    return;
  }
  // A name: resolved in the background, the answer comes as a message.
  lookup_ = WSAAsyncGetHostByName(window_, kLookupMessage, name.c_str(), lookup_buffer_.get(),
                                  MAXGETHOSTSTRUCT);
  if (!lookup_) FailLater();
}

void Win32ClientSocket::StartConnect(in_addr address) {
  socket_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (socket_ == INVALID_SOCKET) return FailLater();
  // Also makes the socket non-blocking.
  if (WSAAsyncSelect(socket_, window_, kSocketMessage, FD_CONNECT | FD_READ | FD_CLOSE) != 0) {
    CloseSocket();
    return FailLater();
  }
  events_.OnConnecting();
  sockaddr_in server{};
  server.sin_family = AF_INET;
  server.sin_port = htons(port_);
  server.sin_addr = address;
  if (connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 &&
      WSAGetLastError() != WSAEWOULDBLOCK) {
    CloseSocket();
    FailLater();
  }
}

void Win32ClientSocket::Close() {
  if (lookup_) {
    WSACancelAsyncRequest(lookup_);
    lookup_ = nullptr;
  }
  CloseSocket();
  failure_posted_ = false;
  // Notifications already queued belong to the connection just closed; a new socket may get the
  // same handle value, so they must not be taken for its own.
  if (window_) {
    MSG message;
    while (PeekMessageW(&message, window_, kSocketMessage, kFailureMessage, PM_REMOVE)) {
    }
  }
}

void Win32ClientSocket::CloseSocket() {
  if (socket_ == INVALID_SOCKET) return;
  WSAAsyncSelect(socket_, window_, 0, 0);
  closesocket(socket_);
  socket_ = INVALID_SOCKET;
}

LRESULT CALLBACK Win32ClientSocket::WindowProc(HWND window, UINT message, WPARAM wparam,
                                               LPARAM lparam) {
  auto* self = reinterpret_cast<Win32ClientSocket*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wparam, lparam);
  switch (message) {
    case kSocketMessage:
      self->OnSocketMessage(static_cast<SOCKET>(wparam), WSAGETSELECTEVENT(lparam),
                            WSAGETSELECTERROR(lparam));
      return 0;
    case kLookupMessage:
      self->OnLookupDone(reinterpret_cast<HANDLE>(wparam), WSAGETASYNCERROR(lparam));
      return 0;
    case kFailureMessage:
      self->OnFailureMessage();
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

void Win32ClientSocket::OnSocketMessage(SOCKET socket, int event, int error) {
  if (socket != socket_ || socket_ == INVALID_SOCKET) return;
  if (error != 0) return Fail();
  switch (event) {
    case FD_CONNECT:
      events_.OnConnected();
      break;
    case FD_READ:
      Read();
      break;
    case FD_CLOSE:
      ReadRestAndDisconnect();
      break;
  }
}

void Win32ClientSocket::OnLookupDone(HANDLE lookup, int error) {
  if (!lookup_ || lookup != lookup_) return;
  lookup_ = nullptr;
  const auto* host = reinterpret_cast<const hostent*>(lookup_buffer_.get());
  if (error != 0 || host->h_addrtype != AF_INET || !host->h_addr_list[0]) return Fail();
  in_addr address;
  memcpy(&address, host->h_addr_list[0], sizeof address);
  StartConnect(address);
  // Failures inside StartConnect are posted; this is already a notification of its own.
}

void Win32ClientSocket::OnFailureMessage() {
  if (!failure_posted_) return;
  failure_posted_ = false;
  events_.OnError();
}

// One recv per notification: Windows posts another FD_READ while data is left.
void Win32ClientSocket::Read() {
  char buffer[kReadSize];
  const int received = recv(socket_, buffer, sizeof buffer, 0);
  if (received > 0) {
    events_.OnReceived(std::string_view(buffer, received));
  } else if (received < 0 && WSAGetLastError() != WSAEWOULDBLOCK) {
    Fail();
  }
  // 0: the server closed; FD_CLOSE follows.
}

void Win32ClientSocket::ReadRestAndDisconnect() {
  const SOCKET socket = socket_;
  char buffer[kReadSize];
  for (int i = 0; i < kMaxReadsAtClose; ++i) {
    const int received = recv(socket, buffer, sizeof buffer, 0);
    if (received <= 0) break;
    events_.OnReceived(std::string_view(buffer, received));
    // The dispatch of those reports may have closed or reopened the connection.
    if (socket_ != socket) return;
  }
  CloseSocket();
  events_.OnDisconnected();
}

void Win32ClientSocket::Fail() {
  CloseSocket();
  events_.OnError();
}

void Win32ClientSocket::FailLater() {
  // Without its window the socket can never work; the client still hears of the failure.
  if (!window_) return events_.OnError();
  failure_posted_ = true;
  PostMessageW(window_, kFailureMessage, 0, 0);
}

}  // namespace zorvik
