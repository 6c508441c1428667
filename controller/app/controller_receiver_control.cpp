/*
 * Points the receiver's client at a new server, then reconnects to it.
 */
#include "controller/app/controller_receiver_control.h"

namespace zorvik {

void ControllerReceiverControl::OpenConnection(const std::wstring& host, int port) {
  receiver_.client().SetServer(host, port);
  receiver_.client().Reconnect();
}

}  // namespace zorvik
