// The package programs for real: a module installer made with zorvik-data from a compiled
// module, run as a user would (its window's buttons clicked, its messages answered), and damaged
// packages that must end with the data-error message and write nothing.
#include <cstring>
#include <map>

#include "common/data/lists_file.h"
#include "common/package/package_file.h"
#include "common/package/package_payloads.h"
#include "common/ui/testing/file_chooser.h"
#include "common/zip/zip_writer.h"
#include "tests/wine/authoring_fixture.h"
#include "tests/wine/running_programs.h"

namespace zorvik {
namespace {

constexpr RegistryRoot kMachine = RegistryRoot::kLocalMachine;
constexpr wchar_t kInstallerClass[] = L"TKV_ZUL_I_1";
constexpr wchar_t kRestoreClass[] = L"TKV_BUCKUP";
constexpr wchar_t kParamKey[] = L"SOFTWARE\\Zorvik\\Param";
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
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &startup, &process)) {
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

  // Every value of the settings key, by name.
  std::map<std::wstring, std::wstring> Params() {
    std::map<std::wstring, std::wstring> values;
    for (const auto& name :
         registry_.ValueNames(kMachine, kParamKey).value_or(std::vector<std::wstring>{})) {
      values[name] = registry_.ReadString(kMachine, kParamKey, name).value_or(L"<not a string>");
    }
    return values;
  }

  fs::path Service(const char* name) const { return folder_ / "SERVICE" / name; }

  // A menu program list with one program, and the restore program where the controller
  // looks for it.
  void PrepareBackupSources() {
    ProgramAndDeviceLists tables;
    tables.programs.SetCell(0, 0, L"C:\\Program Files\\Player\\player.exe");
    tables.programs.SetCell(1, 0, L"Плеер");
    ASSERT_TRUE(SaveListsFile(Service("PREPEAR.BKV").wstring(), tables));
    fs::create_directories(folder_ / "SERVICE" / "Buckup");
    fs::copy_file(BUCKUP_EXE, folder_ / "SERVICE" / "Buckup" / "Buckup.plu");
  }

  // A backup package of these files and the present settings, made here on the real stub.
  fs::path WriteBackup(const std::map<std::wstring, std::string>& files) {
    MemoryStream archive;
    ZipWriter writer(archive);
    for (const auto& [name, bytes] : files) {
      MemoryStream data(bytes);
      EXPECT_TRUE(writer.Add(name, data, ZipMethod::kDeflated, 1700000000).ok());
    }
    EXPECT_TRUE(writer.Finish().ok());
    const SettingsRecord settings =
        CaptureSettingsRecord(registry_, kMachine, L"SOFTWARE\\Zorvik", L"Param");
    const fs::path package = work_ / "made.EXE";
    EXPECT_TRUE(WritePackage(package.wstring(), BUCKUP_EXE, [&](ByteStream& out) {
      WriteBackupPayload(out, {L"01.02.2026 10:00:00", L"ZORVIK - 3  ZE-Rareviza"}, archive,
                         settings);
      return true;
    }));
    return package;
  }

  // Expects the package program to end and lets go of it; one that does not end is ended, so
  // that it holds no file of the test folders and the next can start.
  void ExpectPackageEnds() {
    EXPECT_TRUE(PackageEnded()) << "the package program did not end";
    TerminateProcess(package_.hProcess, 1);
    CloseHandle(package_.hProcess);
    CloseHandle(package_.hThread);
    package_ = {};
  }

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
  // Dragged by its title strip, the top 34 pixels.
  RECT place;
  GetWindowRect(window, &place);
  const auto hit = [&](int y) {
    return SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(place.left + 200, place.top + y));
  };
  EXPECT_EQ(hit(5), HTCAPTION);
  EXPECT_EQ(hit(30), HTCAPTION);
  EXPECT_NE(hit(40), HTCAPTION);
  Shoot(L"installer_start");

  ASSERT_NE(StartAndWaitForDone(window, L"Установить"), nullptr);
  EXPECT_EQ(Label(window, kStepLabel), L"ШАГ 5");
  EXPECT_EQ(Label(window, kStepText),
            L"Модуль команд был установлен. Ищите его в списках программы");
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
  EXPECT_TRUE(SettleProgram(window)) << "the window went";
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_FALSE(PackageEnded(0));
  ClickControl(ChildWithText(window, L"Установить"));
  EXPECT_EQ(Answer(kSearchCaption, IDOK),
            L"Обнаружена программа Zorvik версии 1. Данная версия программы не поддерживает "
            L"внешние модули ZUL. Скачайте на сайте программы https://zorvik.invalid/ новую "
            L"версию Zorvik.  ");
  ExpectPackageEnds();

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
  // A header that does not read ends it at once, before its window shows; otherwise at the
  // third step.
  const std::pair<const char*, bool> packages[] = {
      {"short.exe", false}, {"outside.exe", false}, {"evil.exe", true}};
  for (const auto& [name, shows_window] : packages) {
    SCOPED_TRACE(name);
    ASSERT_NO_FATAL_FAILURE(StartPackage(work_ / name));
    HWND window = nullptr, error = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&] {
          window = FindWindowW(kInstallerClass, nullptr);
          error = FindWindowW(L"#32770", kDataErrorCaption);
          return (window && IsWindowVisible(window)) || (error && IsWindowVisible(error));
        },
        10000))
        << "neither its window nor the error showed";
    EXPECT_EQ(window && IsWindowVisible(window), shows_window);
    EXPECT_EQ(error && IsWindowVisible(error), !shows_window);
    if (shows_window) {
      ASSERT_TRUE(ClickWhenReady(ChildWithText(window, L"Установить")));
    }
    EXPECT_EQ(Answer(kDataErrorCaption, IDOK), kDataError);
    ExpectPackageEnds();
    EXPECT_EQ(Snapshot(folder_), before);
    EXPECT_FALSE(fs::exists(folder_ / "SERVICE" / "evil.txt"));
    EXPECT_FALSE(fs::exists(work_ / "evil.txt"));
  }
}

constexpr wchar_t kStopText[] =
    L"ZORVIK В данный момент запущен. Закройте программу (в области трэя где часы белый "
    L"квадрат) и повторите процесс восстановления! ";

// A backup made with the controller's button and the save dialog, then restored by running it
// after the database and the settings changed: everything is back as it was at the backup.
TEST_F(PackagesEndToEnd, BackupMadeInTheControllerRestoresDatabaseAndSettings) {
  ASSERT_NO_FATAL_FAILURE(PrepareBackupSources());
  ASSERT_NO_FATAL_FAILURE(StartWith());
  registry_.WriteString(kMachine, kParamKey, L"Extra", L"до бэкапа");
  // The third scenario chosen, which only a save of the settings writes ("Sloy").
  ASSERT_EQ(Param(L"Sloy"), L"?") << "no settings saved yet";
  const HWND tabs = FindControl(main_, kScenarioTabs);
  ASSERT_TRUE(ClickWhenReady(tabs, Centre(TabOnScreen(tabs, 2))));
  ASSERT_TRUE(Reads([&] { return SendMessageW(tabs, TCM_GETCURSEL, 0, 0); }, LRESULT{2}));

  // Shift+Z in the button list opens the save dialog too; cancelled, nothing is written.
  ChooseButton(0);
  keybd_event(VK_SHIFT, 0, 0, 0);
  keybd_event('Z', 0, 0, 0);
  keybd_event('Z', 0, KEYEVENTF_KEYUP, 0);
  keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
  HWND chooser = WaitForFileChooser(main_);
  ASSERT_NE(chooser, nullptr) << "Shift+Z opened no save dialog";
  PostMessageW(chooser, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(chooser); }));

  const HWND backup_button = ChildWithText(main_, L"Бэкап команд ");
  ASSERT_NE(backup_button, nullptr);
  Shoot(L"backup_button");
  ClickControl(backup_button);
  chooser = WaitForFileChooser(main_);
  ASSERT_NE(chooser, nullptr) << "no save dialog";
  Shoot(L"backup_save_dialog");
  ASSERT_TRUE(ChooseFile(chooser, (work_ / "backup").wstring()));
  const fs::path package = work_ / "backup.EXE";
  ASSERT_TRUE(PumpUntil([&] { return fs::exists(package); }, 10000));
  EXPECT_FALSE(fs::exists(work_ / "backup"));
  // The controller saved its data just before it archived it: the database has a new save
  // time, the settings hold the scenario chosen. (The restore below shows that the package
  // holds what was saved.)
  const std::string database = FileBytes(Service("PULT.PUL"));
  const std::string programs = FileBytes(Service("PREPEAR.BKV"));
  const auto params = Params();
  EXPECT_NEAR(SecondsSinceDatabaseSave(), 0, 60);
  EXPECT_EQ(Param(L"Sloy"), L"2");
  ASSERT_NO_FATAL_FAILURE(Close());

  // Everything changes afterwards.
  RemoteDatabase other;
  other.AppendRemote(L"Другой");
  SaveDatabase(other);
  WriteBytes(Service("PREPEAR.BKV"), "changed");
  for (const auto& [name, value] : params) {
    registry_.WriteString(kMachine, kParamKey, name, L"изменено");
  }
  registry_.DeleteValue(kMachine, kParamKey, L"Extra");
  ASSERT_NE(Params(), params);

  RecordInstallation();
  ASSERT_NO_FATAL_FAILURE(StartPackage(package));
  const HWND window = WaitForWindow(kRestoreClass);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Text(window), L"Восстановление данных Zorvik");
  const auto header = ReadBackupHeader(package.wstring());
  ASSERT_TRUE(header);
  EXPECT_EQ(Label(window, kInfoValue1), header->date);
  EXPECT_NE(header->date, L"Null");
  EXPECT_EQ(header->title, L"ZORVIK - 3  ZE-Rareviza");
  Shoot(L"restore_start");

  ASSERT_NE(StartAndWaitForDone(window, L"Восстановить"), nullptr);
  EXPECT_EQ(Label(window, kStepLabel), L"ШАГ 5");
  EXPECT_EQ(Label(window, kStepText), L"Данные восстановлены, запустите программу.");
  Shoot(L"restore_done");
  ClickControl(ChildWithText(window, L"Готово"));
  EXPECT_TRUE(PackageEnded());

  EXPECT_EQ(FileBytes(Service("PULT.PUL")), database);
  EXPECT_EQ(FileBytes(Service("PREPEAR.BKV")), programs);
  EXPECT_EQ(Params(), params);
  EXPECT_FALSE(fs::exists(Service("temp.zip")));
}

// With the controller running "Восстановить" stops; with the suite not installed the program
// ends; "Отмена" then Yes ends it: none of them changes anything.
TEST_F(PackagesEndToEnd, RestoreRefusesAndCancelsWithoutChanges) {
  ASSERT_NO_FATAL_FAILURE(StartWith());
  RecordInstallation();
  const fs::path package = WriteBackup({{L"PULT.PUL", "restored"}, {L"PREPEAR.BKV", "list"}});
  const auto params = Params();
  const auto before = Snapshot(folder_ / "SERVICE");

  ASSERT_NO_FATAL_FAILURE(StartPackage(package));
  HWND window = WaitForWindow(kRestoreClass);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Label(window, kInfoValue1), L"01.02.2026 10:00:00");
  ClickControl(ChildWithText(window, L"Восстановить"));
  EXPECT_EQ(Answer(L"STOP! ", IDOK), kStopText);
  // No step ran: the window waits as it was.
  EXPECT_TRUE(SettleProgram(window)) << "the window went";
  EXPECT_FALSE(PackageEnded(0));
  EXPECT_NE(ChildWithText(window, L"Восстановить"), nullptr);
  EXPECT_EQ(Label(window, kStepLabel), L"");

  // "Отмена", then Yes.
  ClickControl(ChildWithText(window, L"Отмена"));
  EXPECT_EQ(Answer(L"Подтверждение", IDYES), L"Выйти из программы восстановления данных ? ");
  ExpectPackageEnds();
  EXPECT_EQ(Snapshot(folder_ / "SERVICE"), before);
  EXPECT_EQ(Params(), params);
  ASSERT_NO_FATAL_FAILURE(Close());
  // The controller saved its data and settings on its way out.
  const auto saved = Snapshot(folder_ / "SERVICE");
  const auto saved_params = Params();

  // Not installed: the ustan value missing.
  registry_.DeleteValue(kMachine, L"Software\\Zorvik\\ns\\ustan", L"");
  ASSERT_NO_FATAL_FAILURE(StartPackage(package));
  window = WaitForWindow(kRestoreClass);
  ASSERT_NE(window, nullptr);
  ClickControl(ChildWithText(window, L"Восстановить"));
  EXPECT_EQ(Answer(kSearchCaption, IDOK),
            L"Zorvik не обнаружен на компьютере. Установите программу и повторите процесс "
            L"восстановления. ");
  EXPECT_TRUE(PackageEnded());
  EXPECT_EQ(Snapshot(folder_ / "SERVICE"), saved);
  EXPECT_NE(FileBytes(Service("PULT.PUL")), "restored");
  EXPECT_EQ(Params(), saved_params);
}

}  // namespace
}  // namespace zorvik
