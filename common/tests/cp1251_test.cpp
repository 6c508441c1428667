/*
 * Checks the Windows-1251 conversion in both directions. Every one of the 256 bytes must survive a
 * decode followed by an encode, and known Russian text must map to fixed bytes. Any character the
 * code page lacks becomes a single question mark. The decoded table is also compared with the
 * platform's own codec: MultiByteToWideChar on Windows and iconv elsewhere.
 */
#include "common/cp1251.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace zorvik {
namespace {

// Holds the byte values 0 to 255 in order, so index b of a decoded result is the character for
// byte b.
std::string AllBytes() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

TEST(Cp1251, EveryByteSurvivesARoundTrip) {
  EXPECT_EQ(ToCp1251(FromCp1251(AllBytes())), AllBytes());
}

TEST(Cp1251, RussianTextAndOutsideCharacters) {
  EXPECT_EQ(ToCp1251(L"Выход ЁёЯя№"), "\xC2\xFB\xF5\xEE\xE4 \xA8\xB8\xDF\xFF\xB9");
  EXPECT_EQ(FromCp1251("\xC0\xE0\x88\x96"), L"Аа€–");
  EXPECT_EQ(ToCp1251(L"a\u4E2D\u00E9b"), "a??b");
  // A character beyond the basic plane is one "?", whatever the width of wchar_t.
  EXPECT_EQ(ToCp1251(std::wstring(L"x") + std::wstring(L"\U0001F600") + L"y"), "x?y");
}

#ifdef _WIN32
TEST(Cp1251, AgreesWithWindowsCodePage1251) {
  const std::string bytes = AllBytes();
  wchar_t wide[256];
  // All 256 characters must be reported as converted, or part of the wide buffer would be compared
  // while unset.
  ASSERT_EQ(MultiByteToWideChar(1251, 0, bytes.data(), 256, wide, 256), 256);
  const std::wstring ours = FromCp1251(bytes);
  for (int b = 0; b < 256; ++b) {
    EXPECT_EQ(static_cast<unsigned>(ours[b]), static_cast<unsigned>(wide[b])) << "byte " << b;
  }
}
#else
TEST(Cp1251, AgreesWithTheSystemCodec) {
  // UTF-32LE output lets one uint32_t hold each decoded character, so it can be compared with ours
  // whatever the width of wchar_t.
  iconv_t codec = iconv_open("UTF-32LE", "CP1251");
  ASSERT_NE(codec, reinterpret_cast<iconv_t>(-1));
  const std::wstring ours = FromCp1251(AllBytes());
  for (int b = 0; b < 256; ++b) {
    if (b == 0x98) continue;  // no character in the code page
    char in = static_cast<char>(b);
    char* in_ptr = &in;
    size_t in_left = 1;
    uint32_t out = 0;
    char* out_ptr = reinterpret_cast<char*>(&out);
    size_t out_left = sizeof out;
    // Each byte is converted on its own, so a failure is reported against the exact byte.
    ASSERT_NE(iconv(codec, &in_ptr, &in_left, &out_ptr, &out_left), static_cast<size_t>(-1)) << b;
    EXPECT_EQ(static_cast<uint32_t>(ours[b]), out) << "byte " << b;
  }
  iconv_close(codec);
}
#endif

}  // namespace
}  // namespace zorvik
