/*
 * Checks that FileName returns the text after the last backslash, or the whole text when there is
 * none. A trailing backslash gives empty text, and forward slashes do not count as separators.
 */
#include "common/file_paths.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

TEST(FilePaths, FileNameIsTheTextAfterTheLastBackslash) {
  EXPECT_EQ(FileName(L"C:\\Prog\\player.exe"), L"player.exe");
  EXPECT_EQ(FileName(L"player.exe"), L"player.exe");
  EXPECT_EQ(FileName(L"C:\\dir\\"), L"");
  EXPECT_EQ(FileName(L""), L"");
  EXPECT_EQ(FileName(L"http://site/page"), L"http://site/page");
}

}  // namespace
}  // namespace zorvik
