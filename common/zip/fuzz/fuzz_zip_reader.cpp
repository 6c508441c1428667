// The ZIP reader on arbitrary bytes: the directory, every entry inflated into a sink that only
// counts, and the name check. Nothing may read outside the input or allocate beyond it.
#include <cstddef>
#include <cstdint>

#include "common/zip/zip_reader.h"

namespace {

class CountingSink : public zorvik::ByteStream {
 public:
  size_t Read(void*, size_t) override { return 0; }
  void Write(const void*, size_t count) override { size_ += count; }
  uint64_t Position() const override { return size_; }
  uint64_t Size() const override { return size_; }
  bool Seek(uint64_t position) override { return position == size_; }

 private:
  uint64_t size_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zorvik::MemoryStream archive(std::string_view(reinterpret_cast<const char*>(data), size));
  zorvik::ZipReader reader(archive);
  if (!reader.Open().ok()) return 0;
  for (const zorvik::ZipEntry& entry : reader.entries()) {
    zorvik::IsPlainFileName(entry.name);
    CountingSink sink;
    if (reader.Extract(entry, sink).ok() && sink.Size() != entry.size) __builtin_trap();
  }
  return 0;
}
