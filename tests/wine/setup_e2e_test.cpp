// setup.exe for real, driven as a user would: the distribution's setup program through its
// wizard into Program Files, the installed suite checked file by file against the archive it
// carries, its registry entries read back with reg.exe, its shortcuts opened, its controller
// started; then setup run again offers the uninstaller, which removes it. Small setup programs
// made here from a few files show the folder page's refusals, an installation into a drive's
// root with WinLIRC, and damaged setup programs that stop early.
#include <shlobj.h>
#include <shlwapi.h>
#include <zlib.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "common/testing/reg_exe.h"
#include "common/zip/zip_reader.h"
#include "setup/core/setup_payload.h"
#include "setup/core/uninstall_log.h"
#include "tests/wine/authoring_fixture.h"
#include "tests/wine/running_programs.h"

namespace zorvik {
namespace {

// Control ids of the wizard (setup/ui/setup_res.h).
constexpr int kDescription = 2021;
// The edit field holding the folder the wizard will install into; the tests expect Program
// Files\Zorvik there by default and C:\Zorvik once a drive's root is chosen.
constexpr int kFolderField = 2033;
constexpr int kWinlircBox = 2041;
// The note on the drivers page shown when the archive carries no WinLIRC; the first test expects
// it to say where WinLIRC can be had.
constexpr int kWinlircMissing = 2043;
// The tree view of the wizard's folder browser, walked node by node by ChildNode from its root.
constexpr int kFolderTree = 2102;
// The label of the progress window that names the step now running.
constexpr int kProgressStep = 2301;
// The text of a message box.
constexpr int kMessageText = 0xFFFF;

// Captions are compared whole by FindWindowW and EXPECT_EQ, so every character of these strings,
// trailing spaces included, must match what the programs show.
constexpr wchar_t kCaption[] = L"Установка Zorvik ver 3";
constexpr wchar_t kUninstallCaption[] = L"Удаление  ";
// The archive's own name for the WinLIRC program, with forward slashes as zip names have them;
// whether the archive holds it decides what the drivers page, the registry and the shortcuts must
// show.
constexpr wchar_t kWinlircEntryName[] = L"Zorvik/Driver/winlirc_0_6_5/winlirc.exe";

// The whole file as bytes; a file that cannot be opened gives an empty string, because the
// stream's iterator is at its end at once.
std::string FileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Empty when the shell cannot name the folder, since the buffer starts empty and the result is not
// checked.
std::wstring ShellPath(int csidl) {
  wchar_t path[MAX_PATH] = L"";
  SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path);
  return path;
}

// The visible window of a class (and caption), waited for as long as `milliseconds`.
HWND WaitFor(const wchar_t* window_class, const wchar_t* caption, int milliseconds) {
  // FindWindowW with a null caption matches any caption of the class.
  HWND found = nullptr;
  PumpUntil(
      [&] {
        found = FindWindowW(window_class, caption);
        return found && IsWindowVisible(found);
      },
      milliseconds);
  // Checked once more after the wait, because the window last found may have been hidden when time
  // ran out.
  return found && IsWindowVisible(found) ? found : nullptr;
}

// A message box with this caption, other than `not_this` (one still hiding).
HWND WaitForMessageBox(const wchar_t* caption, HWND not_this = nullptr, int milliseconds = 15000) {
  // Message boxes are dialogs of class #32770. Every top-level one with this caption is walked,
  // and the last visible one that is not `not_this` is kept: a box just answered can still exist
  // with the same caption while it hides, and the next question must not be taken for it.
  HWND found = nullptr;
  PumpUntil(
      [&] {
        found = nullptr;
        for (HWND box = FindWindowExW(nullptr, nullptr, L"#32770", caption); box;
             box = FindWindowExW(nullptr, box, L"#32770", caption)) {
          if (box != not_this && IsWindowVisible(box)) found = box;
        }
        return found != nullptr;
      },
      milliseconds);
  return found;
}

// Empty when the window has no control of that id.
std::wstring MessageText(HWND box) { return Text(GetDlgItem(box, kMessageText)); }

// An ASSERT here ends only this helper, so callers that must stop wrap it in
// ASSERT_NO_FATAL_FAILURE.
void Press(HWND window, int id) {
  const HWND button = GetDlgItem(window, id);
  ASSERT_NE(button, nullptr) << "no button " << id;
  ClickControl(button);
}

// A hidden window counts as gone as well as a destroyed one, since a closed box may hide before it
// is destroyed.
bool Gone(HWND window, int milliseconds = 10000) {
  return PumpUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, milliseconds);
}

// The text of a tree node of another program.
std::wstring NodeText(HWND tree, HTREEITEM node) {
  // The tree belongs to another process, so the TVITEMW and the buffer its text is copied into
  // must both lie in that process's memory: the item at the start of the block, the text 512 bytes
  // further on.
  MemoryOfWindowProcess memory(tree);
  constexpr size_t kTextOffset = 512;
  TVITEMW item = {};
  item.mask = TVIF_TEXT;
  item.hItem = node;
  item.pszText = reinterpret_cast<wchar_t*>(memory.At(kTextOffset));
  // 256 characters take 512 bytes from the text offset on.
  item.cchTextMax = 256;
  memory.Write(&item, sizeof item);
  SendMessageW(tree, TVM_GETITEMW, 0, memory.At());
  // 510 bytes are read into this 512-byte buffer, so its last character stays zero and the string
  // always ends inside it.
  wchar_t read[256] = {};
  memory.Read(read, sizeof read - sizeof(wchar_t), kTextOffset);
  return read;
}

// The child of `parent` named `name`, its parent opened first.
HTREEITEM ChildNode(HWND tree, HTREEITEM parent, const std::wstring& name) {
  // Opened first, so that children the tree adds only on opening are there to be walked; null when
  // no child's text matches `name` exactly.
  TreeView_Expand(tree, parent, TVE_EXPAND);
  for (HTREEITEM child = TreeView_GetChild(tree, parent); child;
       child = TreeView_GetNextSibling(tree, child)) {
    if (NodeText(tree, child) == name) return child;
  }
  return nullptr;
}

// A real click, so the program's own handling of the selection runs. The node is scrolled into
// view first, and the pause lets the scroll land before its place on screen is read.
void ClickNode(HWND tree, HTREEITEM node) {
  TreeView_EnsureVisible(tree, node);
  Pause(200);
  ClickAt(Centre(TreeNodeOnScreen(tree, node)));
}

// SHGDN_INFOLDER gives the name relative to the parent folder, the form a folder tree shows; empty
// when the shell gives no name.
std::wstring DisplayName(IShellFolder* folder, LPCITEMIDLIST item) {
  STRRET name = {};
  wchar_t text[MAX_PATH] = L"";
  if (SUCCEEDED(folder->GetDisplayNameOf(item, SHGDN_INFOLDER, &name))) {
    StrRetToBufW(&name, item, text, MAX_PATH);
  }
  return text;
}

// What the shell calls each folder on the way from the desktop down to `path` (or to the
// special folder `csidl`), as a folder tree of the shell shows them.
std::vector<std::wstring> ShellNamesDownTo(const std::wstring& path, int csidl = -1) {
  // A csidl of -1 means `path` is used instead of a special folder.
  std::vector<std::wstring> names;
  IShellFolder* folder = nullptr;
  if (FAILED(SHGetDesktopFolder(&folder))) return names;
  LPITEMIDLIST full = nullptr;
  if (csidl >= 0) {
    SHGetSpecialFolderLocation(nullptr, csidl, &full);
  } else {
    full = ILCreateFromPathW(path.c_str());
  }
  // Each SHITEMID of the full list is named by the folder reached so far, and the walk then binds
  // into it. It ends at the list's zero-length terminator, or when a bind fails and leaves
  // `folder` null.
  for (LPCITEMIDLIST part = full; folder && part && part->mkid.cb != 0;) {
    // This one part alone, as an item list of its own.
    std::vector<BYTE> single(part->mkid.cb + sizeof(USHORT), 0);
    std::memcpy(single.data(), part, part->mkid.cb);
    const auto item = reinterpret_cast<LPCITEMIDLIST>(single.data());
    names.push_back(DisplayName(folder, item));
    IShellFolder* next = nullptr;
    folder->BindToObject(item, nullptr, IID_IShellFolder, reinterpret_cast<void**>(&next));
    // The folder just used is released before its child takes its place, so exactly one folder is
    // held at a time.
    folder->Release();
    folder = next;
    // `cb` counts the whole item, size field included, so adding it reaches the next item.
    part = reinterpret_cast<LPCITEMIDLIST>(reinterpret_cast<const BYTE*>(part) + part->mkid.cb);
  }
  if (folder) folder->Release();
  // Frees the list from either source; a null one is allowed.
  CoTaskMemFree(full);
  return names;
}

// A shortcut's target and the folder it starts in.
struct LinkInfo {
  std::wstring target, working_folder;
};

// Reads a .lnk through IShellLinkW and IPersistFile, which needs the COM set up in SetUp. Nullopt
// when the shell link cannot be made or the file cannot be loaded, for instance when there is no
// such shortcut.
std::optional<LinkInfo> ReadLink(const fs::path& link) {
  IShellLinkW* shell_link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&shell_link)))) {
    return std::nullopt;
  }
  std::optional<LinkInfo> info;
  IPersistFile* file = nullptr;
  if (SUCCEEDED(shell_link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    if (SUCCEEDED(file->Load(link.wstring().c_str(), STGM_READ))) {
      wchar_t target[MAX_PATH] = L"", folder[MAX_PATH] = L"";
      shell_link->GetPath(target, MAX_PATH, nullptr, 0);
      shell_link->GetWorkingDirectory(folder, MAX_PATH);
      info = LinkInfo{target, folder};
    }
    file->Release();
  }
  shell_link->Release();
  return info;
}

// Lowers in place by the system's case rules, which cover Cyrillic too; used to compare registry
// keys and paths whose case may differ.
std::wstring Lower(std::wstring text) {
  CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

// The string values of a key and its subkeys as reg.exe exports them: key (lower case) ->
// value name ("" for the default value) -> data.
using RegistryDump = std::map<std::wstring, std::map<std::wstring, std::wstring>>;

// Drops each backslash and keeps the character after it, so an exported `C:\\Zorvik` becomes
// `C:\Zorvik` and `\"` becomes `"`. A lone backslash at the end is kept.
std::wstring Unescape(std::wstring_view quoted) {
  std::wstring text;
  for (size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] == L'\\' && i + 1 < quoted.size()) ++i;
    text += quoted[i];
  }
  return text;
}

// Lines before any key header go under the empty key.
RegistryDump ExportedValues(const std::wstring& key) {
  RegistryDump dump;
  std::wstring current;
  const std::wstring text = ExportKey(key);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    std::wstring line = text.substr(start, end - start);
    start = end + 1;
    // The export may end its lines with CRLF; the CR would otherwise stop the closing `]` or `"`
    // from being last.
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    if (line.size() > 2 && line.front() == L'[' && line.back() == L']') {
      current = Lower(line.substr(1, line.size() - 2));
      // Makes the entry even for a key with no string values, so a key that exists but holds only
      // other value types still shows.
      dump[current];
      continue;
    }
    // "name"="data" or @="data"; other types are not the suite's.
    std::wstring name;
    size_t data = 0;
    if (line.starts_with(L"@=\"")) {
      // `data` indexes the opening quote of the data, here just after `@=`.
      data = 2;
    } else if (line.starts_with(L"\"")) {
      const size_t close = line.find(L"\"=\"");
      if (close == std::wstring::npos) continue;
      name = Unescape(std::wstring_view(line).substr(1, close - 1));
      // For `"WLA"="-1"`: `close` is 4, the name is the 3 characters from 1, `data` is 6, and the
      // data read below is the 2 characters from 7, `-1`.
      data = close + 2;
    } else {
      continue;
    }
    // Lines with data continued on the next line, or not closed by a quote, are skipped.
    if (line.size() < data + 2 || line.back() != L'"') continue;
    dump[current][name] = Unescape(std::wstring_view(line).substr(data + 1, line.size() - data - 2));
  }
  return dump;
}

// reg.exe's query ends with code 0 only when the key exists.
bool KeyExists(const std::wstring& key) { return RunReg(L"query \"" + key + L"\"") == 0; }

// The file entries of the archive a setup program carries.
std::vector<ZipEntry> ArchiveFiles(const fs::path& setup) {
  // Opens the setup program, finds the archive it carries after its own code, and reads the zip's
  // entries from that slice alone. Empty on any failure, which the first test turns into a fatal
  // one.
  FileStream file;
  if (!file.Open(setup.wstring(), FileStream::Mode::kRead)) return {};
  const auto place = LocateSetupArchive(file);
  if (!place) return {};
  ArchiveSlice slice(file, *place);
  ZipReader reader(slice);
  if (!reader.Open().ok()) return {};
  std::vector<ZipEntry> files;
  for (const ZipEntry& entry : reader.entries()) {
    // Folder entries, whose names end in '/', are left out: only files are checked against the
    // disk.
    if (!entry.name.empty() && entry.name.back() != L'/') files.push_back(entry);
  }
  return files;
}

// An archive name ("Zorvik/SERVICE/x") as a Windows path below `base`.
std::wstring Below(const std::wstring& base, std::wstring name) {
  // A separator is added unless `base` already ends in one, as `C:\` does: Below("C:\Program
  // Files", "Zorvik/SERVICE/x") is `C:\Program Files\Zorvik\SERVICE\x`.
  std::replace(name.begin(), name.end(), L'/', L'\\');
  return (base.back() == L'\\' ? base : base + L"\\") + name;
}

std::vector<std::wstring> FilesBelow(const fs::path& folder) {
  // Every regular file at any depth, sorted so that lists can be compared as they stand. A missing
  // folder gives an empty list, and the walk stops quietly at its first error.
  std::vector<std::wstring> files;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file()) files.push_back(it->path().wstring());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Each test starts with no Zorvik installed, its registry entries and shortcuts removed, and
// cleans the same things again afterwards; `setup_` holds the setup process started last, until
// SetupExit sees it end.
class SetupEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    // Apartment-threaded COM for the shell link and shell folder objects used by ReadLink and
    // ShellNamesDownTo.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    program_files_ = ShellPath(CSIDL_PROGRAM_FILES);
    desktop_ = ShellPath(CSIDL_DESKTOPDIRECTORY);
    group_ = ShellPath(CSIDL_PROGRAMS) + L"\\Zorvik";
    work_ = fs::temp_directory_path() / "zorvik_setup_e2e";
    // Cleaned before `work_` is made, because the cleaning removes `work_` too.
    CleanMachine();
    fs::create_directories(work_);
  }

  void TearDown() override {
    // A setup still running, left by a test that stopped early, is killed first, so it neither
    // holds nor rewrites what the cleaning removes.
    if (setup_.hProcess) {
      TerminateProcess(setup_.hProcess, 1);
      CloseHandle(setup_.hProcess);
      CloseHandle(setup_.hThread);
    }
    // Ended before CleanMachine, so that no program a test started still uses the files and keys
    // being removed.
    EndRunningProgram(L"uninstall.exe");
    EndRunningProgram(L"Zorvik.exe");
    CleanMachine();
    CoUninitialize();
  }

  // No installation of an earlier test left behind.
  void CleanMachine() {
    // reg.exe fails without harm on keys that are absent; its exit codes are not looked at.
    for (const wchar_t* key : {L"HKLM\\SOFTWARE\\Zorvik", L"HKCR\\.mca", L"HKCR\\MakerZUL.MCA",
                               L"HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\"
                               L"FileExts\\.mca"}) {
      RunReg(L"delete \"" + std::wstring(key) + L"\" /f");
    }
    // Only the Zorvik value of the Run key goes; the key and its other values stay.
    RunReg(L"delete \"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run\" /v Zorvik /f");
    std::error_code ignored;
    // C:\Zorvik, C:\test.tmp and C:\zorvik_refusing come from the folder-page test. The error code
    // makes removing a path that is not there a no-op.
    for (const fs::path& path :
         {fs::path(program_files_) / "Zorvik", fs::path(L"C:\\Zorvik"), fs::path(group_),
          fs::path(desktop_) / "Zorvik.lnk", fs::path(L"C:\\test.tmp"),
          fs::path(L"C:\\zorvik_refusing"), work_}) {
      fs::remove_all(path, ignored);
    }
  }

  // Quoted so that a path with spaces stays one argument; it starts in `work_`, and its handles
  // are kept in `setup_` for SetupExit and TearDown.
  void StartSetup(const fs::path& setup) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    std::wstring command = L"\"" + setup.wstring() + L"\"";
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               work_.wstring().c_str(), &startup, &setup_));
  }

  // Waits for setup to end by itself: its exit code, or nothing while it still runs.
  std::optional<DWORD> SetupExit(int milliseconds = 15000) {
    // Nullopt when no setup was started, when it is still running after `milliseconds`, or when
    // its exit code cannot be read; callers comparing it with 0u then fail.
    if (!setup_.hProcess) return std::nullopt;
    DWORD code = 0;
    if (WaitForSingleObject(setup_.hProcess, milliseconds) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(setup_.hProcess, &code)) {
      return std::nullopt;
    }
    CloseHandle(setup_.hProcess);
    CloseHandle(setup_.hThread);
    // Cleared, so TearDown neither kills nor closes a process that has already ended.
    setup_ = {};
    return code;
  }

  // The first setup window is the wizard, 2 seconds after the start.
  HWND WaitForWizard() { return WaitFor(L"TForm2", nullptr, 15000); }

  // Accepts the licence and goes on to the folder page.
  void ToFolderPage(HWND wizard, bool shoot = false) {
    // "Далее>>" stays disabled until the licence is accepted, so it is waited for to turn on
    // before it is clicked.
    const HWND next = ChildWithText(wizard, L"Далее>>");
    ASSERT_NE(next, nullptr);
    ClickControl(ChildWithText(wizard, L"Я принимаю условия"));
    ASSERT_TRUE(PumpUntil([&] { return IsWindowEnabled(next) != FALSE; }, 3000));
    ClickControl(next);
    // The description page is known by its "ZORVIK" text and the folder page by its "Выбор..."
    // button; each click waits for the next page before going on.
    ASSERT_TRUE(PumpUntil([&] { return ChildWithText(wizard, L"ZORVIK") != nullptr; }, 3000));
    if (shoot) Shoot(L"setup_2_description");
    ClickControl(next);
    ASSERT_TRUE(PumpUntil([&] { return ChildWithText(wizard, L"Выбор...") != nullptr; }, 3000));
  }

  // Null when no folder browser shows within five seconds.
  HWND OpenFolderBrowser(HWND wizard) {
    ClickControl(ChildWithText(wizard, L"Выбор..."));
    return WaitFor(L"TForm14", L"Обзор папок", 5000);
  }

  // Chooses the folder the shell reaches by `names` from the desktop, presses "Ok".
  void ChooseInBrowser(HWND browser, const std::vector<std::wstring>& names,
                       const wchar_t* shot = nullptr) {
    // Starts at the tree's root, the desktop, and goes down one name of ShellNamesDownTo at a
    // time, opening each level, then clicks the last node, checks that it is selected, and
    // confirms.
    const HWND tree = GetDlgItem(browser, kFolderTree);
    ASSERT_NE(tree, nullptr);
    HTREEITEM node = TreeView_GetRoot(tree);
    for (const std::wstring& name : names) {
      node = ChildNode(tree, node, name);
      ASSERT_NE(node, nullptr) << "no folder " << ToUtf8(name) << " in the tree";
    }
    ClickNode(tree, node);
    ASSERT_EQ(TreeView_GetSelection(tree), node);
    if (shot) Shoot(shot);
    Press(browser, IDOK);
    ASSERT_TRUE(Gone(browser));
  }

  // "Далее>>" on the folder page, then the drivers page's own checks, then "Далее>>" again.
  void FinishWizard(HWND wizard) {
    // The second click waits for the WinLIRC box, so that it lands on the drivers page and not on
    // the folder page.
    const HWND next = ChildWithText(wizard, L"Далее>>");
    ClickControl(next);
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(GetDlgItem(wizard, kWinlircBox)); }, 3000));
    ClickControl(next);
    ASSERT_TRUE(Gone(wizard));
  }

  // Waits through the steps for "Установка завершена !" and presses "Ok".
  void WaitForFinish(bool shoot = false) {
    if (shoot) {
      // Only the pictured run checks the progress window's look and waits for the unpacking
      // window, which may come and go too fast to catch otherwise.
      const HWND progress = WaitFor(L"TForm6", nullptr, 10000);
      ASSERT_NE(progress, nullptr) << "no progress window";
      ExpectDraggedByItsTopStrip(progress);
      ExpectTheStepsToComeBlink(progress);
      const HWND unpacking = WaitFor(L"TForm4", nullptr, 10000);
      ASSERT_NE(unpacking, nullptr) << "no unpacking window";
      Shoot(L"setup_6_unpacking");
      // Unpacking a full distribution may take long; thirty seconds are allowed.
      ASSERT_TRUE(Gone(unpacking, 30000));
      // Two steps after the unpacking: three segments done.
      EXPECT_TRUE(PumpUntil(
          [&] { return Text(GetDlgItem(progress, kProgressStep)) == L"Set LN..."; }, 10000))
          << ToUtf8(Text(GetDlgItem(progress, kProgressStep)));
      Shoot(L"setup_5_progress");
    }
    // Up to ninety seconds, since the whole installation runs before this window shows.
    const HWND finished = WaitFor(L"TForm5", nullptr, 90000);
    ASSERT_NE(finished, nullptr) << "setup never finished";
    EXPECT_EQ(Text(finished), kCaption);
    EXPECT_NE(ChildWithText(finished, L"Установка завершена !"), nullptr);
    if (shoot) Shoot(L"setup_7_finished");
    ClickControl(ChildWithText(finished, L"Ok"));
    // Setup must end by itself with code 0 once "Ok" is pressed.
    ASSERT_EQ(SetupExit(), 0u) << "setup did not end well after its last window";
  }

  // The last of the 7 segments is still to come until the end: every 500 ms it changes between
  // a light and a dark blue, and shows nothing else meanwhile.
  static void ExpectTheStepsToComeBlink(HWND progress) {
    // The last segment lies 46 pixels left of the window's right edge and 42 above its bottom,
    // read from the screen.
    constexpr COLORREF kLight = RGB(200, 210, 226), kDark = RGB(150, 166, 196);
    // Settled first, so the pixel shows what the window has painted and not what was on the screen
    // before it.
    ASSERT_TRUE(SettleWindow(progress)) << "the progress window does not answer";
    RECT place;
    GetWindowRect(progress, &place);
    const POINT last_segment = {place.right - 46, place.bottom - 42};
    std::set<COLORREF> seen, others;
    const HDC screen = GetDC(nullptr);
    PumpUntil(
        [&] {
          const COLORREF colour = GetPixel(screen, last_segment.x, last_segment.y);
          (colour == kLight || colour == kDark ? seen : others).insert(colour);
          return seen.size() == 2 || !others.empty();
        },
        3000);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(seen, (std::set<COLORREF>{kLight, kDark})) << "both blues in turn";
    EXPECT_TRUE(others.empty()) << "another colour on the segment to come: " << std::hex
                                << *others.begin();
  }

  // The window has no caption of its own, so hit testing decides where it can be dragged:
  // WM_NCHITTEST takes screen coordinates, here 100 pixels in from its left edge, with y 2 and 38
  // in the top strip and y 40 already below it.
  static void ExpectDraggedByItsTopStrip(HWND window) {
    RECT place;
    GetWindowRect(window, &place);
    const auto hit = [&](int y) {
      return SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(place.left + 100, place.top + y));
    };
    EXPECT_EQ(hit(2), HTCAPTION);
    EXPECT_EQ(hit(38), HTCAPTION);
    EXPECT_EQ(hit(40), HTCLIENT);
    EXPECT_EQ(GetWindowLongW(window, GWL_STYLE) & WS_CAPTION, 0) << "not borderless";
  }

  // A setup program made here from a few files (paths below the product folder -> bytes).
  fs::path MakeSmallSetup(const std::map<std::wstring, std::string>& files,
                          const wchar_t* name = L"small_setup.exe") {
    // The tree is rebuilt on each call, so files of an earlier small setup do not slip in. The
    // setup program is the program SETUP_PROGRAM_EXE with this archive added; failures are
    // EXPECTs, so the path is returned even then.
    const fs::path tree = work_ / "tree";
    fs::remove_all(tree);
    for (const auto& [path, bytes] : files) {
      fs::create_directories((tree / path).parent_path());
      std::ofstream(tree / path, std::ios::binary) << bytes;
    }
    const fs::path archive = work_ / "small.zip", setup = work_ / name;
    EXPECT_TRUE(WriteProductArchive(tree.wstring(), archive.wstring()).ok());
    EXPECT_TRUE(WriteSetupProgram(setup.wstring(), SETUP_PROGRAM_EXE, archive.wstring()));
    return setup;
  }

  // Presses "Удалить" in the uninstaller's window and answers its two questions.
  void Uninstall(HWND window, bool with_user_data) {
    // Each following box is waited for with the one before excluded, since all three share a
    // caption and the answered one may still be hiding.
    ClickControl(ChildWithText(window, L"Удалить"));
    const HWND sure = WaitForMessageBox(kUninstallCaption);
    ASSERT_NE(sure, nullptr) << "no confirmation";
    EXPECT_EQ(MessageText(sure), L"Удалить программу Zorvik с компьютера?");
    Press(sure, IDYES);
    const HWND data = WaitForMessageBox(kUninstallCaption, sure);
    ASSERT_NE(data, nullptr) << "no question about the user's data";
    EXPECT_NE(MessageText(data).find(L"пульты"), std::wstring::npos);
    Press(data, with_user_data ? IDYES : IDNO);
    const HWND done = WaitForMessageBox(kUninstallCaption, data);
    ASSERT_NE(done, nullptr) << "no report";
    EXPECT_EQ(MessageText(done), L"Программа Zorvik удалена.");
    Press(done, IDOK);
    ASSERT_TRUE(Gone(done));
  }

  // A picture of the screen once every window shown has repainted; the window in front must
  // show something drawn (ShowsContent).
  void Shoot(const wchar_t* name) {
    // A failed picture fails the test but lets it go on.
    EXPECT_TRUE(SaveScreenShot(ZORVIK_SHOTS_DIR, name)) << "screenshot " << ToUtf8(name);
  }

  // The system's Program Files, the desktop and the Start menu group of the suite, read once per
  // test in SetUp.
  std::wstring program_files_, desktop_, group_;
  fs::path work_;
  // Zeroed whenever no setup process is held, which SetupExit and TearDown rely on.
  PROCESS_INFORMATION setup_ = {};
};

TEST_F(SetupEndToEnd, InstallsTheDistributionAndItsUninstallerRemovesItAgain) {
  // The real distribution; the test stops at once when it has not been built.
  const fs::path setup = DIST_SETUP_EXE;
  ASSERT_TRUE(fs::exists(setup)) << "dist/setup.exe is made by ./zorvik.sh (make_setup)";
  const std::vector<ZipEntry> archive = ArchiveFiles(setup);
  ASSERT_FALSE(archive.empty()) << "no archive in dist/setup.exe";
  // Whether WinLIRC is in the archive decides the expectations from the drivers page on, so the
  // test holds for a distribution built with or without it.
  const bool winlirc_shipped =
      std::any_of(archive.begin(), archive.end(),
                  [](const ZipEntry& entry) { return entry.name == kWinlircEntryName; });
  const std::wstring product = program_files_ + L"\\Zorvik";
  ASSERT_NO_FATAL_FAILURE(StartSetup(setup));

  // The wizard, page by page.
  const HWND wizard = WaitForWizard();
  ASSERT_NE(wizard, nullptr) << "no wizard";
  EXPECT_EQ(Text(wizard), kCaption);
  // The wizard stands in front of setup's main window, which must exist as well.
  EXPECT_NE(FindWindowW(L"TForm1", kCaption), nullptr) << "no main window behind it";
  // Without a system menu the title bar has no buttons, so the wizard cannot be closed from there.
  EXPECT_EQ(GetWindowLongW(wizard, GWL_STYLE) & WS_SYSMENU, 0) << "title-bar buttons";
  const HWND next = ChildWithText(wizard, L"Далее>>");
  const HWND back = ChildWithText(wizard, L"<<Назад");
  ASSERT_NE(next, nullptr);
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(IsWindowEnabled(next)) << "on before the licence is accepted";
  EXPECT_FALSE(IsWindowEnabled(back));
  Shoot(L"setup_1_agreement");
  ASSERT_NO_FATAL_FAILURE(ToFolderPage(wizard, /*shoot=*/true));
  EXPECT_TRUE(IsWindowEnabled(back));
  // The folder page proposes Program Files\Zorvik before the user chooses anything.
  EXPECT_EQ(Text(GetDlgItem(wizard, kFolderField)), product);
  Shoot(L"setup_3_folder");
  // Back to the description page, to read its ninth line.
  ClickControl(back);
  {
    const std::wstring description = Text(GetDlgItem(wizard, kDescription));
    std::vector<std::wstring> lines;
    // Splits on CRLF: for "a\r\nb" the first pass finds the break at 1 and keeps "a", the next
    // starts at 3, finds none, keeps the rest "b" and ends the loop.
    for (size_t start = 0, end = 0; end != std::wstring::npos; start = end + 2) {
      end = description.find(L"\r\n", start);
      lines.push_back(description.substr(start, end - start));
    }
    ASSERT_GE(lines.size(), 9u);
    EXPECT_TRUE(lines[8].ends_with(L"Версия программы 3")) << ToUtf8(lines[8]);
  }
  // Two clicks: description to folder page, then folder page to drivers page.
  ClickControl(next);
  ClickControl(next);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(GetDlgItem(wizard, kWinlircBox)); }, 3000));
  const HWND winlirc = GetDlgItem(wizard, kWinlircBox);
  // The WinLIRC box is enabled and checked exactly when the archive carries WinLIRC.
  EXPECT_EQ(IsWindowEnabled(winlirc) != FALSE, winlirc_shipped);
  EXPECT_EQ(SendMessageW(winlirc, BM_GETCHECK, 0, 0), winlirc_shipped ? BST_CHECKED : BST_UNCHECKED);
  if (!winlirc_shipped) {
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(wizard, kWinlircMissing)));
    EXPECT_NE(Text(GetDlgItem(wizard, kWinlircMissing)).find(L"winlirc.sourceforge.net"),
              std::wstring::npos);
  }
  Shoot(L"setup_4_drivers");
  ClickControl(next);
  ASSERT_TRUE(Gone(wizard));
  ASSERT_NO_FATAL_FAILURE(WaitForFinish(/*shoot=*/true));

  // Every file of the archive below Program Files\Zorvik, of the size and CRC-32 its entry gives.
  std::set<std::wstring> extracted;
  for (const ZipEntry& entry : archive) {
    const std::wstring path = Below(program_files_, entry.name);
    extracted.insert(path);
    if (!fs::is_regular_file(path)) {
      ADD_FAILURE() << "missing " << ToUtf8(path);
      continue;
    }
    const std::string bytes = FileBytes(path);
    EXPECT_EQ(bytes.size(), entry.size) << ToUtf8(path);
    EXPECT_EQ(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())),
        entry.crc32)
        << ToUtf8(path);
  }
  // One file more than the archive holds: the uninstall.log setup writes.
  EXPECT_EQ(FilesBelow(product).size(), archive.size() + 1) << "the archive's files and the log";
  // The archive's working copy and the write-test file setup makes in the folder above the product
  // must both be gone at the end.
  EXPECT_FALSE(fs::exists(program_files_ + L"\\temp.zip"));
  EXPECT_FALSE(fs::exists(program_files_ + L"\\test.tmp"));

  // The registry, as another program reads it.
  const std::wstring run_key = L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
  EXPECT_EQ(ExportedValues(run_key)[Lower(run_key)][L"Zorvik"], product + L"\\Zorvik.exe");
  RegistryDump record = ExportedValues(L"HKLM\\SOFTWARE\\Zorvik");
  // ExportedValues lowers key names but not value names, hence lower-case keys and value names as
  // the suite writes them.
  const std::wstring ns = L"hkey_local_machine\\software\\zorvik\\ns\\";
  EXPECT_EQ(record[ns + L"ver"][L""], L"3");
  EXPECT_EQ(record[ns + L"patch"][L""], product);
  // A value named "NO" whose data is also "NO".
  EXPECT_EQ(record[ns + L"plug"][L"NO"], L"NO");
  EXPECT_EQ(record[ns + L"ustan"][L""], L"1");
  EXPECT_EQ(record[ns + L"ptrdriver"][L""], L"0");
  auto& param = record[L"hkey_local_machine\\software\\zorvik\\param"];
  EXPECT_EQ(param[L"Zagruz"], L"0");
  // With WinLIRC the path points into the product's Driver folder and both flags are -1; without
  // it the path is empty and the flags are 0.
  if (winlirc_shipped) {
    EXPECT_EQ(param[L"WLPath"], product + L"\\Driver\\winlirc_0_6_5\\winlirc.exe");
    EXPECT_EQ(param[L"WLA"], L"-1");
    EXPECT_EQ(param[L"WLD"], L"-1");
  } else {
    EXPECT_EQ(param[L"WLPath"], L"");
    EXPECT_EQ(param[L"WLA"], L"0");
    EXPECT_EQ(param[L"WLD"], L"0");
  }
  EXPECT_EQ(ExportedValues(L"HKCR\\.mca")[L"hkey_classes_root\\.mca"][L""], L"MakerZUL.MCA");
  RegistryDump type = ExportedValues(L"HKCR\\MakerZUL.MCA");
  const std::wstring maker = product + L"\\MakerZUL\\MakerZUL.exe";
  EXPECT_EQ(type[L"hkey_classes_root\\makerzul.mca"][L""], L"Проект Maker ZUL");
  EXPECT_EQ(type[L"hkey_classes_root\\makerzul.mca\\shell\\open\\command"][L""],
            L"\"" + maker + L"\" \"%1\"");
  EXPECT_EQ(type[L"hkey_classes_root\\makerzul.mca\\defaulticon"][L""], maker + L",0");
  const std::wstring exts =
      L"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.mca";
  auto user_type = ExportedValues(exts)[Lower(exts)];
  // L"" is the key's default value.
  for (const wchar_t* name : {L"Application", L"ProgID", L""}) {
    EXPECT_EQ(user_type[name], L"MakerZUL.MCA") << ToUtf8(name);
  }

  // The shortcuts, each started in its program's folder.
  struct Expected {
    fs::path link;
    std::wstring target;
  };
  // The shortcut targets may differ in case from the files, as Zorvik.EXE does; they are compared
  // in lower case.
  std::vector<Expected> links = {
      {fs::path(desktop_) / L"Zorvik.lnk", product + L"\\Zorvik.EXE"},
      {fs::path(group_) / L"Zorvik.lnk", product + L"\\Zorvik.EXE"},
      {fs::path(group_) / L"uninstall.lnk", product + L"\\uninstall.exe"},
      {fs::path(group_) / L"MakerZUL.lnk", maker},
  };
  if (winlirc_shipped) {
    links.push_back({fs::path(group_) / L"winlirc.lnk", param[L"WLPath"]});
  }
  for (const Expected& expected : links) {
    const auto link = ReadLink(expected.link);
    ASSERT_TRUE(link) << "no shortcut " << ToUtf8(expected.link.wstring());
    EXPECT_EQ(Lower(link->target), Lower(expected.target));
    EXPECT_EQ(Lower(link->working_folder),
              Lower(fs::path(expected.target).parent_path().wstring()));
  }
  // The group holds every shortcut but the desktop one.
  EXPECT_EQ(FilesBelow(group_).size(), links.size() - 1) << "shortcuts in the group";

  // uninstall.log: the extracted files, the shortcuts' desktop and group paths, itself last.
  const std::wstring log_path = product + L"\\uninstall.log";
  const auto log = ReadUninstallLog(log_path);
  ASSERT_TRUE(log);
  ASSERT_GE(log->size(), archive.size() + 1);
  // The first lines are the extracted files in any order, hence a set.
  EXPECT_EQ(std::set<std::wstring>(log->begin(), log->begin() + archive.size()), extracted);
  // Between the files and the log's last line: for each shortcut name, its desktop path and then
  // its group path, the desktop path listed even for shortcuts not made on the desktop.
  std::vector<std::wstring> link_lines(log->begin() + archive.size(), log->end() - 1);
  std::vector<std::wstring> expected_link_lines;
  for (const wchar_t* name : {L"Zorvik.lnk", L"uninstall.lnk", L"MakerZUL.lnk", L"winlirc.lnk"}) {
    if (std::wstring(name) == L"winlirc.lnk" && !winlirc_shipped) continue;
    expected_link_lines.push_back(desktop_ + L"\\" + name);
    expected_link_lines.push_back(group_ + L"\\" + name);
  }
  EXPECT_EQ(link_lines, expected_link_lines);
  EXPECT_EQ(log->back(), log_path);

  // The installed controller starts and keeps its data in its own SERVICE folder.
  {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION controller = {};
    // Started like a user would start it, from the installed folder, so its SERVICE folder is the
    // installed one.
    std::wstring command = L"\"" + product + L"\\Zorvik.exe\"";
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               work_.wstring().c_str(), &startup, &controller));
    HWND main = nullptr;
    PumpUntil(
        [&] {
          main = FindWindowW(L"TKV_P_D_ZIVA", nullptr);
          return main && IsWindowVisible(main);
        },
        15000);
    ASSERT_TRUE(main && IsWindowVisible(main)) << "the installed controller did not start";
    Shoot(L"setup_8_installed_controller");
    // The tray's exit command ends the controller normally, which must write its remotes to
    // PULT.PUL.
    PostMessageW(main, WM_COMMAND, kTrayExit, 0);
    EXPECT_EQ(WaitForSingleObject(controller.hProcess, 20000), WAIT_OBJECT_0);
    CloseHandle(controller.hProcess);
    CloseHandle(controller.hThread);
    EXPECT_TRUE(fs::exists(product + L"\\SERVICE\\PULT.PUL"));
  }

  // setup again: the installed version is found and its uninstaller offered; no wizard.
  ASSERT_NO_FATAL_FAILURE(StartSetup(setup));
  // A second setup must find the installed version 3 and offer its uninstaller instead of the
  // wizard.
  const HWND offer = WaitForMessageBox(L"STOP! ");
  ASSERT_NE(offer, nullptr) << "the old installation was not found";
  EXPECT_EQ(MessageText(offer),
            L"Прежде чем устанавливать Zorvik, необходимо удалить старую версию программы. "
            L"Версия ранее установленной программы - 3  Удалите программу и повторите "
            L"установку. Удалить ее сейчас ? ");
  EXPECT_EQ(FindWindowW(L"TForm2", nullptr), nullptr);
  Shoot(L"setup_9_old_version");
  Press(offer, IDYES);
  // Setup ends with code 0 once it has started the uninstaller.
  ASSERT_EQ(SetupExit(), 0u) << "setup did not end once the uninstaller was started";
  const HWND uninstaller = WaitFor(L"ZorvikUninstall", nullptr, 15000);
  ASSERT_NE(uninstaller, nullptr) << "setup did not start uninstall.exe";
  Shoot(L"uninstall_1_window");
  ASSERT_NO_FATAL_FAILURE(Uninstall(uninstaller, /*with_user_data=*/false));
  Shoot(L"uninstall_2_done");
  ClickControl(ChildWithText(uninstaller, L"Закрыть"));
  ASSERT_TRUE(Gone(uninstaller));

  // Nothing setup wrote remains, except the user's remotes, menu list and settings.
  EXPECT_TRUE(PumpUntil([&] { return !fs::exists(product + L"\\uninstall.exe"); }, 15000))
      << "uninstall.exe is still there after its end";
  // Answering "no" about the user's data keeps the remotes and the menu list; nothing else may
  // stay.
  const std::set<std::wstring> kept = {product + L"\\SERVICE\\PREPEAR.BKV",
                                       product + L"\\SERVICE\\PULT.PUL"};
  for (const std::wstring& file : FilesBelow(product)) {
    EXPECT_TRUE(kept.count(file)) << "left behind: " << ToUtf8(file);
  }
  EXPECT_FALSE(fs::exists(product + L"\\MakerZUL"));
  for (const Expected& expected : links) {
    EXPECT_FALSE(fs::exists(expected.link)) << ToUtf8(expected.link.wstring());
  }
  EXPECT_FALSE(fs::exists(group_));
  EXPECT_EQ(ExportedValues(run_key)[Lower(run_key)].count(L"Zorvik"), 0u);
  EXPECT_FALSE(KeyExists(L"HKLM\\SOFTWARE\\Zorvik\\ns"));
  // The settings under Param belong to the user's data and must outlive the uninstallation.
  EXPECT_TRUE(KeyExists(L"HKLM\\SOFTWARE\\Zorvik\\Param")) << "the settings were to be kept";
  EXPECT_FALSE(KeyExists(L"HKCR\\.mca"));
  EXPECT_FALSE(KeyExists(L"HKCR\\MakerZUL.MCA"));
  EXPECT_FALSE(KeyExists(exts));
}

TEST_F(SetupEndToEnd, FolderPageRefusesPlacesItCannotUseAndADriveRootTakesTheZorvikFolder) {
  // Carries WinLIRC, so the drivers page must offer it checked.
  const fs::path setup = MakeSmallSetup({
      {L"Zorvik.exe", "the controller"},
      {L"MakerZUL\\MakerZUL.exe", "the maker"},
      {L"Driver\\winlirc_0_6_5\\winlirc.exe", "the receiver"},
      {L"SERVICE\\PREPEAR.BKV", "menu"},
  });
  // A folder where the write test cannot make its file: test.tmp is taken by a folder.
  fs::create_directories(L"C:\\zorvik_refusing\\test.tmp");
  ASSERT_NO_FATAL_FAILURE(StartSetup(setup));
  const HWND wizard = WaitForWizard();
  ASSERT_NE(wizard, nullptr);

  // "Отмена" asks first; "Нет" keeps the wizard.
  ClickControl(ChildWithText(wizard, L"Отмена"));
  // Cancelling asks first in a window of its own.
  const HWND stop = WaitFor(L"TForm3", L"STOP", 5000);
  ASSERT_NE(stop, nullptr) << "no question before cancelling";
  EXPECT_NE(ChildWithText(stop, L"ПРЕКРАТИТЬ УСТАНОВКУ ?"), nullptr);
  Shoot(L"setup_stop_question");
  ClickControl(ChildWithText(stop, L"Нет"));
  ASSERT_TRUE(Gone(stop));
  EXPECT_TRUE(IsWindowVisible(wizard));

  ASSERT_NO_FATAL_FAILURE(ToFolderPage(wizard));
  // Remembered, to check that each refusal leaves the field as it was.
  const std::wstring default_field = Text(GetDlgItem(wizard, kFolderField));

  // The computer itself is no folder with a drive letter.
  HWND browser = OpenFolderBrowser(wizard);
  ASSERT_NE(browser, nullptr) << "no folder browser";
  EXPECT_NE(ChildWithText(browser, L"Выбор папки :"), nullptr);
  // CSIDL_DRIVES is the computer itself: a folder with no drive letter, which the wizard refuses
  // with error 300002.
  ASSERT_NO_FATAL_FAILURE(
      ChooseInBrowser(browser, ShellNamesDownTo(L"", CSIDL_DRIVES), L"setup_folder_browser"));
  // The two refusals use captions that differ only in their trailing spaces; each is matched
  // exactly.
  HWND refusal = WaitForMessageBox(L"УСТАНОВКА  ");
  ASSERT_NE(refusal, nullptr) << "a folder without a drive letter was taken";
  EXPECT_EQ(MessageText(refusal), L"ДОСТУП  ЗАПРЕЩЕН.ВЫБЕРЕТЕ ДРУГОЕ НАПРАВЛЕНИЕ. ERROR   300002  ");
  Shoot(L"setup_error_300002");
  Press(refusal, IDOK);
  ASSERT_TRUE(Gone(refusal));
  EXPECT_EQ(Text(GetDlgItem(wizard, kFolderField)), default_field);

  // A folder that does not take the test file.
  browser = OpenFolderBrowser(wizard);
  ASSERT_NE(browser, nullptr);
  // C:\zorvik_refusing holds a folder named test.tmp, so the write test cannot make its file there
  // and error 300001 follows.
  ASSERT_NO_FATAL_FAILURE(ChooseInBrowser(browser, ShellNamesDownTo(L"C:\\zorvik_refusing")));
  refusal = WaitForMessageBox(L"УСТАНОВКА ");
  ASSERT_NE(refusal, nullptr) << "a folder without the test file was taken";
  EXPECT_EQ(MessageText(refusal),
            L"УСТАНОВКА ПРОГРАММЫ В ЭТОМ НАПРАВЛЕНИИ НЕВОЗМОЖНА. ERROR   300001  ");
  Shoot(L"setup_error_300001");
  Press(refusal, IDOK);
  ASSERT_TRUE(Gone(refusal));
  EXPECT_EQ(Text(GetDlgItem(wizard, kFolderField)), default_field);

  // The drive's root: the product goes into C:\Zorvik, the test file into the root.
  browser = OpenFolderBrowser(wizard);
  ASSERT_NE(browser, nullptr);
  // A drive's root becomes C:\Zorvik in the field, while the write test leaves test.tmp in the
  // root itself until the installation ends.
  ASSERT_NO_FATAL_FAILURE(ChooseInBrowser(browser, ShellNamesDownTo(L"C:\\")));
  ASSERT_TRUE(PumpUntil([&] { return Text(GetDlgItem(wizard, kFolderField)) == L"C:\\Zorvik"; },
                        3000))
      << ToUtf8(Text(GetDlgItem(wizard, kFolderField)));
  EXPECT_TRUE(fs::exists(L"C:\\test.tmp"));
  ClickControl(ChildWithText(wizard, L"Далее>>"));
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(GetDlgItem(wizard, kWinlircBox)); }, 3000));
  const HWND winlirc = GetDlgItem(wizard, kWinlircBox);
  EXPECT_TRUE(IsWindowEnabled(winlirc));
  EXPECT_EQ(SendMessageW(winlirc, BM_GETCHECK, 0, 0), BST_CHECKED);
  Shoot(L"setup_4_drivers_with_winlirc");
  ClickControl(ChildWithText(wizard, L"Далее>>"));
  ASSERT_TRUE(Gone(wizard));
  ASSERT_NO_FATAL_FAILURE(WaitForFinish());

  // Sorted, as FilesBelow gives them: the four small files and uninstall.log, nothing more.
  EXPECT_EQ(FilesBelow(L"C:\\Zorvik"),
            (std::vector<std::wstring>{L"C:\\Zorvik\\Driver\\winlirc_0_6_5\\winlirc.exe",
                                       L"C:\\Zorvik\\MakerZUL\\MakerZUL.exe",
                                       L"C:\\Zorvik\\SERVICE\\PREPEAR.BKV",
                                       L"C:\\Zorvik\\Zorvik.exe", L"C:\\Zorvik\\uninstall.log"}));
  EXPECT_FALSE(fs::exists(L"C:\\temp.zip"));
  // The write-test file in the root is removed once the installation is done.
  EXPECT_FALSE(fs::exists(L"C:\\test.tmp"));
  RegistryDump record = ExportedValues(L"HKLM\\SOFTWARE\\Zorvik");
  EXPECT_EQ(record[L"hkey_local_machine\\software\\zorvik\\ns\\patch"][L""], L"C:\\Zorvik");
  auto& param = record[L"hkey_local_machine\\software\\zorvik\\param"];
  EXPECT_EQ(param[L"WLPath"], L"C:\\Zorvik\\Driver\\winlirc_0_6_5\\winlirc.exe");
  EXPECT_EQ(param[L"WLA"], L"-1");
  EXPECT_EQ(param[L"WLD"], L"-1");
  const auto link = ReadLink(fs::path(group_) / L"winlirc.lnk");
  ASSERT_TRUE(link) << "no WinLIRC shortcut";
  // The WinLIRC shortcut starts in WinLIRC's own folder.
  EXPECT_EQ(Lower(link->working_folder), Lower(L"C:\\Zorvik\\Driver\\winlirc_0_6_5"));
}

TEST_F(SetupEndToEnd, TheUninstallerRemovesTheUsersDataTooWhenAskedTo) {
  // Carries the real uninstaller, so that it can be started from the installed folder.
  const fs::path setup = MakeSmallSetup({
      {L"Zorvik.exe", "the controller"},
      {L"uninstall.exe", FileBytes(UNINSTALL_EXE)},
      {L"SERVICE\\PREPEAR.BKV", "menu"},
  });
  ASSERT_NO_FATAL_FAILURE(StartSetup(setup));
  const HWND wizard = WaitForWizard();
  ASSERT_NE(wizard, nullptr);
  ASSERT_NO_FATAL_FAILURE(ToFolderPage(wizard));
  ASSERT_NO_FATAL_FAILURE(FinishWizard(wizard));
  ASSERT_NO_FATAL_FAILURE(WaitForFinish());
  const std::wstring product = program_files_ + L"\\Zorvik";
  // The user's own data beside the installed files.
  std::ofstream(fs::path(product) / L"SERVICE" / L"PULT.PUL") << "remotes";
  // A value of the user's settings, to check that it goes when the user's data is to be removed.
  RunReg(L"add \"HKLM\\SOFTWARE\\Zorvik\\Param\" /v V1 /d -1 /f");

  // The uninstaller refuses while the controller runs: a window of the controller's class
  // stands in for it.
  WNDCLASSW wc = {};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"TKV_P_D_ZIVA";
  RegisterClassW(&wc);
  const HWND running = CreateWindowExW(0, L"TKV_P_D_ZIVA", L"", WS_POPUP, 0, 0, 1, 1, nullptr,
                                       nullptr, wc.hInstance, nullptr);
  ASSERT_NE(running, nullptr);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION uninstall = {};
  std::wstring command = L"\"" + product + L"\\uninstall.exe\"";
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             work_.wstring().c_str(), &startup, &uninstall));
  // Only the process handle is needed, to wait for its end.
  CloseHandle(uninstall.hThread);
  const HWND window = WaitFor(L"ZorvikUninstall", nullptr, 15000);
  ASSERT_NE(window, nullptr);
  // The uninstaller's window shows the folder it will remove.
  EXPECT_EQ(Text(GetDlgItem(window, 3002)), product);
  ClickControl(ChildWithText(window, L"Удалить"));
  const HWND refusal = WaitForMessageBox(kUninstallCaption);
  ASSERT_NE(refusal, nullptr);
  EXPECT_NE(MessageText(refusal).find(L"работает"), std::wstring::npos);
  Shoot(L"uninstall_refused_while_running");
  Press(refusal, IDOK);
  ASSERT_TRUE(Gone(refusal));
  // The refusal removed nothing.
  EXPECT_TRUE(fs::exists(product + L"\\Zorvik.exe"));
  // Without the window the next attempt can go on.
  DestroyWindow(running);

  ASSERT_NO_FATAL_FAILURE(Uninstall(window, /*with_user_data=*/true));
  ClickControl(ChildWithText(window, L"Закрыть"));
  EXPECT_EQ(WaitForSingleObject(uninstall.hProcess, 10000), WAIT_OBJECT_0);
  CloseHandle(uninstall.hProcess);
  // This time the whole product folder must go, the user's PULT.PUL and PREPEAR.BKV included.
  EXPECT_TRUE(PumpUntil([&] { return !fs::exists(product); }, 15000))
      << "left behind: " << (FilesBelow(product).empty() ? "" : ToUtf8(FilesBelow(product)[0]));
  EXPECT_FALSE(KeyExists(L"HKLM\\SOFTWARE\\Zorvik\\Param"));
  EXPECT_FALSE(KeyExists(L"HKLM\\SOFTWARE\\Zorvik\\ns"));
  EXPECT_FALSE(fs::exists(group_));
  EXPECT_FALSE(fs::exists(fs::path(desktop_) / L"Zorvik.lnk"));
}

// A setup program cut short or with a damaged trailer stops at the copy of its archive; one
// whose archive is damaged stops at the unpacking. Either way nothing is written outside the
// install folder: no registry entries, no shortcuts.
TEST_F(SetupEndToEnd, DamagedSetupProgramsStopWithTheirErrorAndWriteNothingOutside) {
  // The program's bytes do not compress: the archive holds them as they are, 200 kB.
  std::string program(200000, '\0');
  // A fixed seed gives the same bytes on every run. Each byte is the top eight bits of the state,
  // since the low bits of such a generator repeat after short periods.
  uint32_t state = 12345;
  for (char& byte : program) {
    state = state * 1103515245 + 12345;
    byte = static_cast<char>(state >> 24);
  }
  const std::string bytes = FileBytes(
      MakeSmallSetup({{L"Zorvik.exe", program}, {L"SERVICE\\PREPEAR.BKV", "menu"}}));
  // setup.exe is the setup program, the archive's length, the archive and the trailer.
  const size_t archive_begin = static_cast<size_t>(fs::file_size(SETUP_PROGRAM_EXE)) + 4;
  std::string bad_trailer = bytes;
  // The last four bytes, the trailer, are replaced.
  bad_trailer.replace(bad_trailer.size() - 4, 4, "\xF0\xFF\xFF\x7F");
  std::string bad_data = bytes;
  // The 200 bytes changed lie inside the 200 kB stored for Zorvik.exe, so the archive's headers
  // still read but that entry's content no longer matches it.
  for (size_t i = archive_begin + 100000; i < archive_begin + 100200; ++i) bad_data[i] ^= 0x5A;
  struct Case {
    const char* what;
    std::string bytes;
    const wchar_t* caption;
    const wchar_t* text_start;
    const wchar_t* shot;
  };
  // Cut short by 1000 bytes, so the archive and trailer no longer end where the file does.
  const Case cases[] = {
      {"cut short", bytes.substr(0, bytes.size() - 1000), L"STOP! ",
       L"ОШИБКА 300005 Возможно, вы устанавливаете программу через сеть", L"setup_error_300005"},
      {"damaged trailer", bad_trailer, L"STOP! ", L"ОШИБКА 300005 ", nullptr},
      {"damaged archive", bad_data, L"УСТАНОВКА  ",
       L"Произошла ошибка № 2 Установить программу неудалось.Попробуйте утановить программу "
       L"заново. ERROR   300003  Zorvik/Zorvik.exe",
       L"setup_error_300003"},
  };
  const std::wstring product = program_files_ + L"\\Zorvik";
  // Files already in Program Files before the cases ran are not held against them.
  const std::vector<std::wstring> before = FilesBelow(program_files_);
  for (const Case& test : cases) {
    // Each failure names the case it came from.
    SCOPED_TRACE(test.what);
    const fs::path setup = work_ / "damaged_setup.exe";
    // Overwritten for each case under the same name.
    std::ofstream(setup, std::ios::binary) << test.bytes;
    ASSERT_NO_FATAL_FAILURE(StartSetup(setup));
    const HWND wizard = WaitForWizard();
    ASSERT_NE(wizard, nullptr);
    ASSERT_NO_FATAL_FAILURE(ToFolderPage(wizard));
    ASSERT_NO_FATAL_FAILURE(FinishWizard(wizard));
    // Thirty seconds, since the damaged archive is found only while unpacking.
    const HWND error = WaitForMessageBox(test.caption, nullptr, 30000);
    ASSERT_NE(error, nullptr) << "no error";
    EXPECT_TRUE(MessageText(error).starts_with(test.text_start)) << ToUtf8(MessageText(error));
    // The finished window must not show together with the error.
    EXPECT_EQ(FindWindowW(L"TForm5", nullptr), nullptr) << "the finished window with the error";
    if (test.shot) Shoot(test.shot);
    Press(error, IDOK);
    // Setup ends with code 0 after the error too.
    EXPECT_EQ(SetupExit(), 0u) << "setup went on after the error, or did not end well";
    EXPECT_FALSE(KeyExists(L"HKLM\\SOFTWARE\\Zorvik"));
    EXPECT_FALSE(KeyExists(L"HKCR\\.mca"));
    EXPECT_FALSE(fs::exists(group_));
    EXPECT_FALSE(fs::exists(fs::path(desktop_) / L"Zorvik.lnk"));
    // What a stopped setup leaves lies in F: its copy of the archive and the files it began.
    for (const std::wstring& file : FilesBelow(program_files_)) {
      if (std::find(before.begin(), before.end(), file) != before.end()) continue;
      // Only files below the product folder and the archive copy beside it may be new.
      EXPECT_TRUE(file.starts_with(product + L"\\") || file == program_files_ + L"\\temp.zip")
          << ToUtf8(file);
    }
    std::error_code ignored;
    // Removed between cases, so each case begins without a product folder or an archive copy.
    fs::remove_all(product, ignored);
    fs::remove(program_files_ + L"\\temp.zip", ignored);
  }
}

}  // namespace
}  // namespace zorvik
