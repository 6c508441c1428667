#include "common/zip/zip_format.h"

#include <array>

#include "common/letter_case.h"

namespace zorvik {
namespace {

// Windows opens these as devices in every folder, whatever the extension.
bool IsDeviceName(std::wstring_view name) {
  std::wstring base = UpperCase(name.substr(0, name.find(L'.')));
  while (!base.empty() && base.back() == L' ') base.pop_back();
  static constexpr std::array<std::wstring_view, 6> kDevices = {L"CON", L"PRN",    L"AUX",
                                                                L"NUL", L"CONIN$", L"CONOUT$"};
  for (const auto device : kDevices) {
    if (base == device) return true;
  }
  if (base.size() == 4 && (base.starts_with(L"COM") || base.starts_with(L"LPT"))) {
    const wchar_t digit = base[3];
    return (digit >= L'1' && digit <= L'9') || digit == L'\u00B9' || digit == L'\u00B2' ||
           digit == L'\u00B3';
  }
  return false;
}

}  // namespace

bool IsPlainFileName(std::wstring_view name) {
  if (name.empty() || name.size() > 255) return false;
  for (const wchar_t c : name) {
    // U+FFFD stands for bytes that did not decode: the name is not what the archive meant.
    if (c < 0x20 || c == 0x7F || c == 0xFFFD ||
        std::wstring_view(L"/\\:*?\"<>|").find(c) != std::wstring_view::npos) {
      return false;
    }
  }
  // Windows drops a final dot or blank, so "..", "." and "name." would not be the name given.
  if (name.back() == L'.' || name.back() == L' ') return false;
  return !IsDeviceName(name);
}

bool IsRelativeFilePath(std::wstring_view path) {
  size_t start = 0;
  for (size_t end = path.find_first_of(L"/\\"); end != std::wstring_view::npos;
       end = path.find_first_of(L"/\\", start)) {
    if (!IsPlainFileName(path.substr(start, end - start))) return false;
    start = end + 1;
  }
  return IsPlainFileName(path.substr(start));
}

uint32_t ToDosTime(std::time_t moment) {
  std::tm local{};
#ifdef _WIN32
  const bool converted = localtime_s(&local, &moment) == 0;
#else
  const bool converted = localtime_r(&moment, &local) != nullptr;
#endif
  constexpr uint32_t kFirstDay = (1 << 5 | 1) << 16;  // 1 January 1980, 0:00
  if (!converted || local.tm_year < 80) return kFirstDay;
  if (local.tm_year > 207) return (127 << 9 | 12 << 5 | 31) << 16 | 23 << 11 | 59 << 5 | 29;
  const uint32_t date =
      static_cast<uint32_t>((local.tm_year - 80) << 9 | (local.tm_mon + 1) << 5 | local.tm_mday);
  const uint32_t time =
      static_cast<uint32_t>(local.tm_hour << 11 | local.tm_min << 5 | local.tm_sec / 2);
  return date << 16 | time;
}

}  // namespace zorvik
