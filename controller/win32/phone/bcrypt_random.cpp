#include "controller/win32/phone/bcrypt_random.h"

#include <windows.h>

#include <string>

#include "common/random_source.h"

namespace zorvik {
namespace {

using GenRandom = LONG(WINAPI*)(void* algorithm, unsigned char* buffer, ULONG size, ULONG flags);
constexpr ULONG kSystemPreferredRng = 0x00000002;  // BCRYPT_USE_SYSTEM_PREFERRED_RNG

// Found at run time so that the program still starts where bcrypt.dll is missing; loaded from
// the system folder by its full path, never from the program's folder.
GenRandom FindGenRandom() {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::wstring path = std::wstring(folder, length) + L"\\bcrypt.dll";
  const HMODULE bcrypt = LoadLibraryW(path.c_str());
  if (!bcrypt) return nullptr;
  return reinterpret_cast<GenRandom>(
      reinterpret_cast<void*>(GetProcAddress(bcrypt, "BCryptGenRandom")));
}

}  // namespace

bool BcryptRandom::Fill(void* buffer, size_t size) {
  static const GenRandom gen_random = FindGenRandom();
  if (!gen_random) return FillSystemRandom(buffer, size);
  auto* out = static_cast<unsigned char*>(buffer);
  while (size > 0) {
    const ULONG chunk = size > 0x10000 ? 0x10000 : static_cast<ULONG>(size);
    if (gen_random(nullptr, out, chunk, kSystemPreferredRng) < 0) return false;  // an NTSTATUS error
    out += chunk;
    size -= chunk;
  }
  return true;
}

}  // namespace zorvik
