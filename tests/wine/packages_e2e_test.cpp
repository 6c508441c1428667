// The package programs for real: a module installer made with zorvik-data from a compiled
// module, run as a user would (its window's buttons clicked, its messages answered), and damaged
// packages that must end with the data-error message and write nothing.
#include <cstring>
#include <map>

#include "common/package/package_file.h"
#include "common/package/package_payloads.h"
#include "common/zip/zip_writer.h"
#include "tests/wine/authoring_fixture.h"

namespace zorvik {
namespace {

constexpr RegistryRoot kMachine = RegistryRoot::kLocalMachine;
constexpr wchar_t kInstallerClass[] = L"TKV_ZUL_I_1";
constexpr wchar_t kDataErrorCaption[] = L"Менеджер инсталяции";
constexpr wchar_t kDataError[] = L"Ошибка данных или сбивка данных. ";
constexpr wchar_t kSearchCaption[] = L"Менеджер поиска программы";
constexpr wchar_t kModulesSection[] = L"Команды для управления приложениями (внешние модули Zul)";

std::string FileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Every file below `folder` with its bytes.
std::map<fs::path, std::string> Snapshot(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path()] = FileBytes(entry.path());
  }
  return files;
}

class PackagesEndToEnd : public AuthoringEndToEnd {
 protected:
  void SetUp() override {
    AuthoringEndToEnd::SetUp();
    work_ = fs::temp_directory_path() / "zorvik_e2e_work";
    fs::remove_all(work_);
    fs::create_directories(work_);
    fs::create_directories(Library());
  }
  void TearDown() override {
    if (package_.hProcess) {
      TerminateProcess(package_.hProcess, 1);
      CloseHandle(package_.hProcess);
      CloseHandle(package_.hThread);
    }
    AuthoringEndToEnd::TearDown();
  }

  fs::path Library() const { return folder_ / "SERVICE" / "CmdModule"; }

  // The installation record setup writes, pointing at the program folder.
  void RecordInstallation(const wchar_t* version = nullptr) {
    registry_.WriteString(kMachine, L"Software\\Zorvik\\ns\\patch", L"", folder_.wstring());
    registry_.WriteString(kMachine, L"Software\\Zorvik\\ns\\ustan", L"", L"1");
    if (version) registry_.WriteString(kMachine, L"Software\\Zorvik\\ns\\ver", L"", version);
  }

  // zorvik-data with `arguments`; its exit code.
  static DWORD RunZorvikData(const std::wstring& arguments) {
    std::wstring command = std::wstring(L"\"") + ZORVIK_DATA_EXE + L"\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                        nullptr, nullptr, &startup, &process)) {
      return 99;
    }
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 99;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return code;
  }

  // The sample project compiled, then packed on the real Installer1.
  fs::path MakeModuleInstaller() {
    module_ = work_ / "Winamp.ZUL";
    EXPECT_EQ(RunZorvikData(L"--decimal=, compile \"" + std::wstring(SAMPLE_PROJECT) + L"\" \"" +
                            module_.wstring() + L"\""),
              0u);
    const fs::path package = work_ / "Winamp module.exe";
    EXPECT_EQ(RunZorvikData(L"--decimal=, pack-module \"" + module_.wstring() + L"\" \"" +
                            INSTALLER1_EXE + L"\" \"" + package.wstring() + L"\""),
              0u);
    return package;
  }

  void StartPackage(const fs::path& package) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    std::wstring command = L"\"" + package.wstring() + L"\"";
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               work_.wstring().c_str(), &startup, &package_));
  }

  bool PackageEnded(int milliseconds = 10000) {
    return WaitForSingleObject(package_.hProcess, milliseconds) == WAIT_OBJECT_0;
  }

  // Presses the start button and waits for "Готово".
  static HWND StartAndWaitForDone(HWND window, const wchar_t* start) {
    const HWND button = ChildWithText(window, start);
    EXPECT_NE(button, nullptr);
    if (!button) return nullptr;
    ClickControl(button);
    HWND done = nullptr;
    PumpUntil([&] { return (done = ChildWithText(window, L"Готово")) != nullptr; }, 10000);
    return done;
  }

  static std::wstring Label(HWND window, int id) { return Text(GetDlgItem(window, id)); }

  fs::path work_, module_;
  PROCESS_INFORMATION package_ = {};
};

// Control ids of the package windows (stubs/common/stub_res.h).
constexpr int kInfoValue1 = 1012, kInfoValue2 = 1014, kInfoValue3 = 1016;
constexpr int kStepLabel = 1021, kStepText = 1022, kFinalNote = 1023, kProgress = 1031;

TEST_F(PackagesEndToEnd, ModuleInstallerPutsTheModuleWhereTheControllerListsIt) {
  RecordInstallation();  // no version value: goes ahead
  WriteBytes(Library() / "Winamp.ZUL", "an older module of the same name");
  ASSERT_NO_FATAL_FAILURE(StartPackage(MakeModuleInstaller()));

  const HWND window = WaitForWindow(kInstallerClass);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Text(window), L"Установка - модуля команд ZUL для программы Zorvik");
  EXPECT_EQ(Label(window, kInfoValue1), L"Winamp");
  EXPECT_EQ(Label(window, kInfoValue2), L"Автор примера");
  EXPECT_EQ(Label(window, kInfoValue3), L"1,20ver");
  EXPECT_EQ(ChildWithText(window, L"Готово"), nullptr);
  Shoot(L"installer_start");

  ASSERT_NE(StartAndWaitForDone(window, L"Установить"), nullptr);
  EXPECT_EQ(Label(window, kStepLabel), L"ШАГ 5");
  EXPECT_EQ(Label(window, kStepText), L"Модуль команд был установлен. Ищите его в списках программы");
  EXPECT_EQ(Label(window, kFinalNote), L"Zorvik \"Команды для управления приложениями\"");
  EXPECT_EQ(SendMessageW(GetDlgItem(window, kProgress), PBM_GETPOS, 0, 0), 4);
  EXPECT_EQ(ChildWithText(window, L"Установить"), nullptr);
  EXPECT_EQ(ChildWithText(window, L"Отмена"), nullptr);
  Shoot(L"installer_done");
  ClickControl(ChildWithText(window, L"Готово"));
  EXPECT_TRUE(PackageEnded());

  EXPECT_EQ(FileBytes(Library() / "Winamp.ZUL"), FileBytes(module_));
  EXPECT_FALSE(fs::exists(Library() / "temp.zip"));

  // The controller's tree lists it at its next scan.
  ASSERT_NO_FATAL_FAILURE(StartWith());
  const HWND tree = FindControl(main_, kCommandTree);
  const HTREEITEM node = FindTreeNode(tree, L"Winamp");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(TreeView_GetParent(tree, node), FindTreeNode(tree, kModulesSection));
}

TEST_F(PackagesEndToEnd, ModuleInstallerRefusesAnOldVersionAndCancels) {
  RecordInstallation(L"1");
  const fs::path package = MakeModuleInstaller();
  const auto before = Snapshot(folder_);

  // "Отмена" with No keeps the window; then "Установить" meets the old version.
  ASSERT_NO_FATAL_FAILURE(StartPackage(package));
  HWND window = WaitForWindow(kInstallerClass);
  ASSERT_NE(window, nullptr);
  ClickControl(ChildWithText(window, L"Отмена"));
  EXPECT_EQ(Answer(L"Подтверждение", IDNO), L"Выйти из программы установки ? ");
  EXPECT_FALSE(PackageEnded(300));
  ClickControl(ChildWithText(window, L"Установить"));
  EXPECT_EQ(Answer(kSearchCaption, IDOK),
            L"Обнаружена программа Zorvik версии 1. Данная версия программы не поддерживает "
            L"внешние модули ZUL. Скачайте на сайте программы https://zorvik.invalid/ новую "
            L"версию Zorvik.  ");
  EXPECT_TRUE(PackageEnded());
  CloseHandle(package_.hProcess);
  CloseHandle(package_.hThread);
  package_ = {};

  // "Отмена" with Yes ends it.
  ASSERT_NO_FATAL_FAILURE(StartPackage(package));
  window = WaitForWindow(kInstallerClass);
  ASSERT_NE(window, nullptr);
  ClickControl(ChildWithText(window, L"Отмена"));
  Answer(L"Подтверждение", IDYES);
  EXPECT_TRUE(PackageEnded());
  EXPECT_EQ(Snapshot(folder_), before);
}

// A package cut short, one whose trailer points beyond its end, and one whose archive holds
// "..\evil.txt": each ends with the data-error message and writes nothing.
TEST_F(PackagesEndToEnd, DamagedPackagesEndWithTheDataError) {
  RecordInstallation();
  const std::string sound = FileBytes(MakeModuleInstaller());

  std::string outside = sound;
  const uint32_t beyond = static_cast<uint32_t>(sound.size() + 100);
  std::memcpy(&outside[outside.size() - 4], &beyond, 4);

  MemoryStream archive;
  {
    ZipWriter writer(archive);
    MemoryStream evil(std::string("evil"));
    ASSERT_TRUE(writer.Add(L"ab_evil.txt", evil, ZipMethod::kDeflated, 1700000000).ok());
    ASSERT_TRUE(writer.Finish().ok());
  }
  std::string renamed = archive.Bytes();
  for (size_t at = renamed.find("ab_evil"); at != std::string::npos;
       at = renamed.find("ab_evil", at + 1)) {
    renamed.replace(at, 7, "..\\evil");
  }
  MemoryStream evil_archive(renamed);
  const fs::path evil = work_ / "evil.exe";
  ASSERT_TRUE(WritePackage(evil.wstring(), INSTALLER1_EXE, [&](ByteStream& out) {
    WriteInstallerPayload(out, {L"Evil", L"Нет", L"1,00ver"}, evil_archive);
    return true;
  }));

  WriteBytes(work_ / "short.exe", sound.substr(0, sound.size() - 300));
  WriteBytes(work_ / "outside.exe", outside);
  const auto before = Snapshot(folder_);
  for (const char* name : {"short.exe", "outside.exe", "evil.exe"}) {
    SCOPED_TRACE(name);
    ASSERT_NO_FATAL_FAILURE(StartPackage(work_ / name));
    // A header that does not read ends it at once; otherwise at the third step.
    if (const HWND window = WaitForWindow(kInstallerClass)) {
      EXPECT_EQ(std::string(name), "evil.exe");
      ClickControl(ChildWithText(window, L"Установить"));
    }
    EXPECT_EQ(Answer(kDataErrorCaption, IDOK), kDataError);
    EXPECT_TRUE(PackageEnded());
    CloseHandle(package_.hProcess);
    CloseHandle(package_.hThread);
    package_ = {};
    EXPECT_EQ(Snapshot(folder_), before);
    EXPECT_FALSE(fs::exists(folder_ / "SERVICE" / "evil.txt"));
    EXPECT_FALSE(fs::exists(work_ / "evil.txt"));
  }
}

}  // namespace
}  // namespace zorvik
