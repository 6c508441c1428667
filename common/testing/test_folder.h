// A name for a test's own scratch folder under the system's temporary folder: the test's suite
// and name and the process id, so that tests running side by side, in one process or in several
// (ctest -j, the sanitizer build), never share one.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace zorvik {

inline std::filesystem::path TestFolderPath(const std::string& prefix) {
#ifdef _WIN32
  const int process = _getpid();
#else
  const int process = static_cast<int>(getpid());
#endif
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::filesystem::temp_directory_path() /
         (prefix + test->test_suite_name() + "_" + test->name() + "_" + std::to_string(process));
}

}  // namespace zorvik
