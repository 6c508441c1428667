// A press from the receiver's bytes to its commands handed to the executor: line assembly and
// parsing, the database lookup and selection, routing, and the acting test of each command.
#include <benchmark/benchmark.h>

#include "common/data/remote_database.h"
#include "controller/core/dispatcher/controller_core.h"
#include "controller/core/receiver/receiver_client.h"
#include "controller/core/testing/executor_rig.h"
#include "controller/core/testing/fake_client_socket.h"
#include "controller/core/testing/fake_menu_parts.h"
#include "controller/core/testing/quiet_dispatch_ui.h"

namespace zorvik {
namespace {

void BM_ReportLineToExecutor(benchmark::State& state) {
  // A typical database: 5 remotes of 40 buttons; the pressed button holds three commands that
  // wait for a later report, so each is parsed and decided but none acts.
  RemoteDatabase database;
  for (int r = 0; r < 5; ++r) {
    database.AppendRemote(L"REMOTE" + std::to_wstring(r));
    for (int b = 0; b < 40; ++b) database.AppendButton(r, L"BUTTON" + std::to_wstring(b));
  }
  database.Scenario(4, 39, 0) = {L"VOLUME_.+______.0000000.0000001.0000010.0000005.FALSE__",
                                 L"APPCTRL.WINAMP_.0000002.0000005.FALSE__",
                                 L"WINDOWS.EMUL___.FALSE__.TRUE___.FALSE__.0000067.0000005.TRUE___"};
  QuietDispatchUi ui;
  ExecutorRig rig;
  FakeMenuFiles files;
  FakeMenuHost menu_host;
  FakeRepeatingTimer pulse_timer;
  ControllerCore core({database, ui, ui, rig.executor, rig.desktop, files, rig.bus, menu_host,
                       pulse_timer, L"C:\\ZORVIK\\SERVICE\\Sound\\", [] {}});
  FakeClientSocket socket;
  FakeRepeatingTimer retry;
  ReceiverClient client(socket, retry, core.presses());
  client.Connect();
  client.OnConnected();
  const std::string line = "0000000000001234 00 BUTTON39 REMOTE4\n";
  for (auto _ : state) client.OnReceived(line);
}
BENCHMARK(BM_ReportLineToExecutor);

}  // namespace
}  // namespace zorvik
