// Starting, closing and reconnecting to the WinLIRC receiver program from the settings window.
// WinLIRC is found and asked to end through the program's WinlircProcess; the connection to its
// server belongs to the program, which implements WinlircControl.
#pragma once

#include <string>

#include "controller/core/receiver/winlirc_titles.h"

namespace zorvik {

class WinlircProcess;

class WinlircControl {
 public:
  virtual ~WinlircControl() = default;
  // Closes the connection to the WinLIRC server and resets its reconnect counter.
  virtual void CloseConnection() = 0;
  // Sets the server's address and opens the connection.
  virtual void OpenConnection(const std::wstring& host, int port) = 0;
  virtual bool Connected() = 0;
  // The program's one way to find, start and close WinLIRC.
  virtual WinlircProcess& Process() = 0;
  // Starts the program through the shell ("open", normal window). The shell reports no failure:
  // the connection attempt that follows fails instead.
  virtual void StartProgram(const std::wstring& path);
};

// "Запустить Winlirc сейчас": nothing while WinLIRC runs; else closes the connection, starts the
// program at `path` and connects to host:port. True when it started the program.
bool StartWinlircNow(WinlircControl& control, const std::wstring& path, const std::wstring& host,
                     int port);

// "Закрыть Winlirc сейчас": asks WinLIRC to quit, unless it shows its configuration or error
// window (it would lose what the user is doing there). True when the request was posted.
bool CloseWinlircNow(WinlircControl& control);

// "Переподключиться сейчас".
void ReconnectWinlirc(WinlircControl& control, const std::wstring& host, int port);

// Lets the messages already queued for this thread be handled.
void ProcessPendingMessages();

}  // namespace zorvik
