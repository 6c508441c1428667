/*
 * Converts between wide text and UTF-8 and builds paths for the C runtime and std::filesystem.
 * ToUtf8 and FromUtf8 work one code point at a time, joining or splitting UTF-16 surrogate pairs
 * only where wchar_t is two bytes, and put U+FFFD in place of what they cannot convert. OpenFile,
 * NativePath and WidePath hand the wide text over unchanged on Windows and use its UTF-8 form
 * elsewhere. JoinPath and FileName work on the wide text alone.
 */
#include "common/file_paths.h"

#include <cstdint>

namespace zorvik {

std::string ToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t c = static_cast<uint32_t>(text[i]);
    if constexpr (sizeof(wchar_t) == 2) {  // join a UTF-16 surrogate pair
      if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
          text[i + 1] < 0xE000) {
        // For example D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<uint32_t>(text[++i]) - 0xDC00);
      }
    }
    // This catches unpaired surrogates and, with a four-byte wchar_t, values beyond Unicode.
    if ((c >= 0xD800 && c < 0xE000) || c > 0x10FFFF) c = 0xFFFD;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      // For example U+20AC becomes E2 82 AC: 0xE0|0x2, 0x80|(0x82 & 0x3F), 0x80|0x2C.
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18);
      out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

namespace {

void AppendCodePoint(std::wstring& text, uint32_t c) {
  if constexpr (sizeof(wchar_t) == 2) {
    if (c >= 0x10000) {  // a UTF-16 surrogate pair
      c -= 0x10000;
      text += static_cast<wchar_t>(0xD800 + (c >> 10));
      text += static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
      return;
    }
  }
  text += static_cast<wchar_t>(c);
}

}  // namespace

std::wstring FromUtf8(std::string_view bytes) {
  std::wstring text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<uint8_t>(bytes[i]);
    // Leads 0xC0 and 0xC1 could only start overlong two-byte forms, so they get length 0, as do
    // stray continuation bytes.
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 && lead < 0xF5 ? 4
                                     : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    uint32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F
                                                                              : lead & 0x07;
    bool valid = length > 0 && i + length <= bytes.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<uint8_t>(bytes[i + k]);
      valid = (next & 0xC0) == 0x80;
      // For example C3 A9 gives (0x03 << 6) | 0x29 = U+00E9.
      c = c << 6 | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are invalid too.
    const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (valid && (c < smallest[length] || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF)) {
      valid = false;
    }
    AppendCodePoint(text, valid ? c : 0xFFFD);
    // After an invalid sequence only one byte is skipped, so decoding resumes at the next byte; E0
    // 80 80 yields three U+FFFD.
    i += valid ? length : 1;
  }
  return text;
}

std::FILE* OpenFile(const std::wstring& path, const char* mode) {
#ifdef _WIN32
  // The mode is widened character by character, which assumes it is ASCII.
  const std::wstring wide_mode(mode, mode + std::char_traits<char>::length(mode));
  return _wfopen(path.c_str(), wide_mode.c_str());
#else
  return std::fopen(ToUtf8(path).c_str(), mode);
#endif
}

#ifdef _WIN32
std::filesystem::path NativePath(const std::wstring& path) { return std::filesystem::path(path); }
std::wstring WidePath(const std::filesystem::path& path) { return path.wstring(); }
constexpr wchar_t kSeparator = L'\\';
#else
std::filesystem::path NativePath(const std::wstring& path) {
  return std::filesystem::path(ToUtf8(path));
}
std::wstring WidePath(const std::filesystem::path& path) { return FromUtf8(path.string()); }
constexpr wchar_t kSeparator = L'/';
#endif

std::wstring JoinPath(const std::wstring& folder, const std::wstring& name) {
  // An empty folder gives the name alone, and an existing trailing separator of either kind is not
  // doubled.
  if (folder.empty() || folder.back() == L'/' || folder.back() == L'\\') return folder + name;
  return folder + kSeparator + name;
}

std::wstring_view FileName(std::wstring_view path) {
  // Only the backslash separates names here.
  const size_t slash = path.rfind(L'\\');
  return slash == std::wstring_view::npos ? path : path.substr(slash + 1);
}

}  // namespace zorvik
