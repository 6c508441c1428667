// The receiver's part of a press: from the bytes of a report line to the dispatcher's call.
#include <benchmark/benchmark.h>

#include "controller/core/receiver/receiver_client.h"
#include "controller/core/testing/fake_client_socket.h"
#include "controller/core/testing/fake_repeating_timer.h"

namespace zorvik {
namespace {

class NoOpSink : public PressSink {
 public:
  void DispatchPress(const std::wstring& remote, const std::wstring& button, int repeat,
                     bool) override {
    benchmark::DoNotOptimize(remote.data());
    benchmark::DoNotOptimize(button.data());
    benchmark::DoNotOptimize(repeat);
  }
};

void BM_ReportLineToDispatch(benchmark::State& state) {
  FakeClientSocket socket;
  FakeRepeatingTimer timer;
  NoOpSink sink;
  ReceiverClient client(socket, timer, sink);
  client.Connect();
  client.OnConnected();
  const std::string line = "0000000000001234 00 VOL+ EUR511211\n";
  for (auto _ : state) client.OnReceived(line);
}
BENCHMARK(BM_ReportLineToDispatch);

}  // namespace
}  // namespace zorvik
