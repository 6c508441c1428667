// The receiver's part of a press: from the bytes of a report line to the dispatcher's call.
#include <benchmark/benchmark.h>

#include "controller/core/receiver/receiver_client.h"
#include "controller/core/testing/fake_client_socket.h"
#include "controller/core/testing/fake_repeating_timer.h"

namespace zorvik {
namespace {

class NoOpSink : public PressSink {
 public:
  void Press(const ButtonPress& press) override {
    benchmark::DoNotOptimize(press.remote.data());
    benchmark::DoNotOptimize(press.button.data());
    benchmark::DoNotOptimize(press.repeat);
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
