// The settings record reader on arbitrary bytes; what reads is applied to an in-memory registry,
// and written again reads back the same.
#include <cstddef>
#include <cstdint>

#include "common/package/settings_record.h"
#include "common/testing/fake_registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zorvik;
  MemoryStream stream(std::string_view(reinterpret_cast<const char*>(data), size));
  auto record = ReadSettingsRecord(stream);
  if (!record) return 0;
  FakeRegistry registry;
  ApplySettingsRecord(registry, RegistryRoot::kLocalMachine, L"SOFTWARE\\Zorvik", *record);
  record->mode = 0;  // any byte reads; the writer takes only the codec modes
  MemoryStream again;
  WriteSettingsRecord(again, *record);
  again.Seek(0);
  auto reread = ReadSettingsRecord(again);
  if (!reread) __builtin_trap();
  reread->mode = 0;
  if (*reread != *record) __builtin_trap();
  return 0;
}
