// The menu's file pages on a real folder tree: the search and the menu's filters together, the
// drive list, and a program started on a folder whose name has a blank.
#include "controller/win32/files/win32_menu_files.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "controller/core/menu/menu_lists.h"

namespace zorvik {
namespace {

// Folder of the running test program, with its trailing backslash, found by cutting the module
// path after its last backslash; the argument-writing program is started from there.
std::wstring ProgramFolder() {
  wchar_t buffer[MAX_PATH];
  const DWORD length = ::GetModuleFileNameW(nullptr, buffer, MAX_PATH);
  std::wstring path(buffer, length);
  return path.substr(0, path.rfind(L'\\') + 1);
}

// Creates or truncates an empty file. The ASSERT only returns from this helper, so the calling
// test goes on after a failure, with the error code in the message.
void MakeFile(const std::wstring& path) {
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << ::GetLastError();
  ::CloseHandle(file);
}

// True only when the attributes can be read and include the given bit, so a missing file counts as
// lacking it.
bool HasAttribute(const std::wstring& path, DWORD attribute) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & attribute);
}

// Deletes a tree bottom-up. The folder must end in a backslash because the mask and each child
// name are appended to it directly.
void RemoveTree(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  HANDLE search = ::FindFirstFileW((folder + L"*.*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      // The search also reports the folder itself and its parent, and recursing into them would
      // climb out of the tree.
      if (name == L"." || name == L"..") continue;
      const std::wstring path = folder + name;
      ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(path + L"\\");
      } else {
        ::DeleteFileW(path.c_str());
      }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
  }
  ::RemoveDirectoryW(folder.c_str());
}

// A sorted copy, so a comparison ignores the search order.
MenuList Sorted(MenuList list) {
  std::sort(list.begin(), list.end());
  return list;
}

class Win32MenuFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    // The tick count keeps runs apart, and the blank in the name puts a space into every path the
    // tests build.
    root = std::wstring(temp) + L"zorvik menu " + std::to_wstring(::GetTickCount()) + L"\\";
    ASSERT_TRUE(::CreateDirectoryW(root.c_str(), nullptr));
    // Sub\Thumbs.db is a folder, not a file, and Альбом 2 holds a blank and non-ASCII letters.
    for (const wchar_t* folder : {L"Альбом 2", L"Sub", L"Sub\\Thumbs.db", L"Other"}) {
      ASSERT_TRUE(::CreateDirectoryW((root + folder).c_str(), nullptr));
    }
    // Thumbs.db at the top and thumbs.DB in Other differ only in case, and the expectations below
    // show that only the first is dropped.
    for (const wchar_t* file : {L"b.txt", L"a.txt", L"Thumbs.db", L"hidden.txt", L"system.txt",
                                L"Other\\thumbs.DB", L"Альбом 2\\песня.mp3"}) {
      MakeFile(root + file);
    }
    ::SetFileAttributesW((root + L"hidden.txt").c_str(), FILE_ATTRIBUTE_HIDDEN);
    ::SetFileAttributesW((root + L"system.txt").c_str(), FILE_ATTRIBUTE_SYSTEM);
  }
  void TearDown() override { RemoveTree(root); }

  Win32MenuFiles files;
  std::wstring root;
};

TEST_F(Win32MenuFilesTest, ListsAFolderInSearchOrderWithTheMenusFilters) {
  // Hidden files stay listed, while the top Thumbs.db and the . and .. entries do not appear.
  // Folders carry a trailing backslash.
  MenuList expected = {L"a.txt", L"b.txt", L"hidden.txt", L"Other\\", L"Sub\\", L"Альбом 2\\"};
  // Where the file system keeps no DOS attributes the system file stays an ordinary one.
  if (!HasAttribute(root + L"system.txt", FILE_ATTRIBUTE_SYSTEM)) expected.push_back(L"system.txt");
  MenuList list;
  ListFolder(files, root + L"*.*", list);
  EXPECT_EQ(Sorted(list), Sorted(expected));

  // Unsorted: exactly the search's own order, less the entries left out.
  MenuList raw;
  // Filtering the raw search results by membership in expected keeps their order, so list must
  // equal them item for item.
  for (const FolderEntry& entry : files.FindEntries(root + L"*.*")) {
    if (std::count(expected.begin(), expected.end(),
                   entry.folder ? entry.name + L"\\" : entry.name)) {
      raw.push_back(entry.folder ? entry.name + L"\\" : entry.name);
    }
  }
  EXPECT_EQ(list, raw);

  // The same list is reused, so each expectation here holds only if ListFolder replaces its
  // contents rather than appending.
  ListFolder(files, root + L"Sub\\*.*", list);
  EXPECT_TRUE(list.empty()) << "a folder named Thumbs.db is left out too";
  ListFolder(files, root + L"Other\\*.*", list);
  EXPECT_EQ(list, MenuList{L"thumbs.DB"});
  ListFolder(files, root + L"Альбом 2\\*.*", list);
  EXPECT_EQ(list, MenuList{L"песня.mp3"});
  // A folder that does not exist yields an empty list rather than an error.
  ListFolder(files, root + L"Missing\\*.*", list);
  EXPECT_TRUE(list.empty());
}

TEST_F(Win32MenuFilesTest, SearchReportsTheSystemAttributeWhereTheFileSystemKeepsIt) {
  if (!HasAttribute(root + L"system.txt", FILE_ATTRIBUTE_SYSTEM)) {
    GTEST_SKIP() << "this file system keeps no system attribute";
  }
  // A mask naming a single file returns just that entry.
  const std::vector<FolderEntry> entries = files.FindEntries(root + L"system.txt");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0].system);
}

// Needs a C: drive. Each root must be a letter, a colon and a backslash, as in C:\, and the list
// must be ascending.
TEST(Win32MenuDrivesTest, ListsEveryDriveRootInLetterOrder) {
  Win32MenuFiles files;
  const std::vector<std::wstring> drives = files.LogicalDrives();
  ASSERT_FALSE(drives.empty());
  EXPECT_NE(std::find(drives.begin(), drives.end(), L"C:\\"), drives.end());
  for (const std::wstring& drive : drives) {
    EXPECT_EQ(drive.size(), 3u);
    EXPECT_EQ(drive.substr(1), L":\\");
  }
  EXPECT_TRUE(std::is_sorted(drives.begin(), drives.end()));
}

// The quoted folder, with a blank and Cyrillic letters, must reach the child as one argument
// without its quotes. The child inherits ZORVIK_ARGUMENT_FILE as set just above.
TEST_F(Win32MenuFilesTest, StartsAProgramWithAQuotedFolderAsItsArgument) {
  const std::wstring output = root + L"argument.bin";
  ::SetEnvironmentVariableW(L"ZORVIK_ARGUMENT_FILE", output.c_str());
  const std::wstring folder = root + L"Альбом 2";
  files.StartProgram(ProgramFolder() + L"menu_files_test_argument_writer.exe",
                     L"\"" + folder + L"\"");

  std::wstring received;
  // StartProgram does not wait for the child, so the file is polled up to 100 times at 50 ms,
  // about five seconds. A missing or still-empty file leaves received empty and the loop goes on.
  for (int wait = 0; wait < 100 && received.empty(); ++wait) {
    ::Sleep(50);
    HANDLE file = ::CreateFileW(output.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) continue;
    wchar_t buffer[MAX_PATH] = {};
    DWORD read = 0;
    ::ReadFile(file, buffer, sizeof(buffer) - sizeof(wchar_t), &read, nullptr);
    ::CloseHandle(file);
    // read counts bytes, so 24 bytes become 12 characters. The read stops one character short of
    // the buffer.
    received.assign(buffer, read / sizeof(wchar_t));
  }
  EXPECT_EQ(received, folder);
}

}  // namespace
}  // namespace zorvik
