/*
 * Runs setup's installation as a step machine: Tick performs one step per call, SetupHost does all
 * window and shell work, and Registry does all registry access. Step 0 fixes the install base and
 * the WinLIRC choice, which every later step reads through base_ and Product(). Unpacking fills
 * log_ with the extracted files, shortcut creation appends their paths, and SaveLog writes log_
 * with its own path. A failing step shows a notice through Stop and ends setup without advancing.
 * The free functions build the shortcut list and its log lines, which the uninstaller reuses to
 * recognise shortcut names.
 */
#include "setup/core/setup_steps.h"

#include <filesystem>
#include <utility>

#include "common/file_paths.h"
#include "common/install_record.h"
#include "common/package/package_file.h"
#include "common/suite_contract.h"
#include "setup/core/install_folder.h"
#include "setup/core/setup_paths.h"
#include "setup/core/setup_payload.h"
#include "setup/core/setup_registry.h"
#include "setup/core/suite_extraction.h"
#include "setup/core/uninstall_log.h"

namespace zorvik {
namespace {

// Empty when `path` has no separator. "C:\F\Zorvik\Zorvik.EXE" gives "C:\F\Zorvik", which serves
// as a shortcut's working folder.
std::wstring FolderOf(const std::wstring& path) {
  const size_t separator = path.find_last_of(L"\\/");
  return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator);
}

// Errors are dropped, and nothing here checks that the folder exists afterwards.
void MakeFolder(const std::wstring& path) {
  std::error_code ignored;
  std::filesystem::create_directories(NativePath(DiskPath(path)), ignored);
}

void RemoveFile(const std::wstring& path) {
  std::error_code ignored;
  std::filesystem::remove(NativePath(DiskPath(path)), ignored);
}

Notice RemovalQuestion(const std::wstring& version) {
  return {L"Прежде чем устанавливать Zorvik, необходимо удалить старую версию программы. Версия "
          L"ранее установленной программы - " +
              version + L"  Удалите программу и повторите установку. Удалить ее сейчас ? ",
          kStopCaption, NoticeIcon::kQuestion};
}

// What the extended message of an extraction error says, by its kind.
std::wstring ExtractionDetail(ZipStatus status) {
  switch (status) {
    case ZipStatus::kCannotOpen: return L"Не удалось открыть архив.";
    case ZipStatus::kDataError: return L"Архив повреждён.";
    case ZipStatus::kUnsupported: return L"Формат архива не поддерживается.";
    case ZipStatus::kUnsafeName: return L"Недопустимое имя файла в архиве.";
    case ZipStatus::kWriteFailed: return L"Не удалось записать файл.";
    default: return L"";
  }
}

// The number shown is the ZipStatus value cast to int. It is followed by the failing entry's name
// and the detail for its kind, which is empty for kinds without one.
Notice ExtractionError(const ZipResult& result) {
  return {L"Произошла ошибка № " + std::to_wstring(static_cast<int>(result.status)) +
              L" Установить программу неудалось.Попробуйте утановить программу заново. ERROR   "
              L"300003  " +
              result.entry + L"  " + ExtractionDetail(result.status),
          kSetupCaption};
}

}  // namespace

// Only the first shortcut also goes on the desktop. The WinLIRC link is added last, and only when
// WinLIRC is being installed.
std::vector<Shortcut> SetupShortcuts(const std::wstring& product, bool with_winlirc) {
  std::vector<Shortcut> shortcuts = {
      {L"Zorvik.lnk", AppendPath(product, L"Zorvik.EXE"), true},
      {L"uninstall.lnk", UninstallerPath(product), false},
      {L"MakerZUL.lnk", MakerPath(product), false},
  };
  if (with_winlirc) shortcuts.push_back({L"winlirc.lnk", WinlircPath(product), false});
  return shortcuts;
}

std::wstring ProgramGroupFolder(const std::wstring& programs) {
  return AppendPath(programs, kProductName);
}

std::vector<std::wstring> ShortcutLogLines(const std::vector<Shortcut>& shortcuts,
                                           const std::wstring& desktop,
                                           const std::wstring& programs) {
  std::vector<std::wstring> lines;
  // An empty desktop or programs path adds no line for any shortcut, so with both unknown the
  // result is empty.
  for (const Shortcut& shortcut : shortcuts) {
    if (!desktop.empty()) lines.push_back(AppendPath(desktop, shortcut.name));
    if (!programs.empty()) {
      lines.push_back(AppendPath(ProgramGroupFolder(programs), shortcut.name));
    }
  }
  return lines;
}

SetupSteps::SetupSteps(SetupHost& host, Registry& registry, std::wstring setup_file)
    : host_(host), registry_(registry), setup_file_(std::move(setup_file)) {}

// step_ advances only when the step returns true. Steps 3 to 7 cannot fail, so once unpacking
// succeeds the ticks run through to 8. There the default case shows the finished window and
// returns false without advancing, leaving step_ at kLastStep.
bool SetupSteps::Tick() {
  bool go_on = true;
  switch (step_) {
    case 0: go_on = CheckAndRunWizard(); break;
    case 1: go_on = CopyArchive(); break;
    case 2: go_on = Unpack(); break;
    case 3: Register(); break;
    case 4: MakeShortcuts(); break;
    case 5: SaveLog(); break;
    case 6: host_.ShowProgress(5, L"Удал-ие временных файлов"); break;
    case 7: RemoveTemporaryFiles(); break;
    default:
      host_.ShowProgress(7, L"Завершение");
      host_.ShowFinished();
      return false;
  }
  if (go_on) ++step_;
  return go_on;
}

bool SetupSteps::Stop(const Notice& message) {
  host_.Tell(message);
  return false;
}

std::wstring SetupSteps::Product() const { return AppendPath(base_, kProductName); }

bool SetupSteps::CheckAndRunWizard() {
  // An existing installation ends setup either way. Yes starts its uninstaller from the recorded
  // folder and No shows the stop notice; both return false, so step_ stays 0.
  if (const auto existing = FindExistingInstallation(registry_)) {
    if (host_.AskYesNo(RemovalQuestion(existing->version))) {
      host_.StartProgram(AppendPath(existing->folder, kUninstallerFile));
      return false;
    }
    return Stop({L"Дальнейшая установка невозможна!", kStopCaption});
  }
  // The option can end up on only when the archive holds the WinLIRC entry, whatever the wizard
  // reports.
  const bool winlirc_shipped = SetupArchiveHolds(setup_file_, WinlircArchiveEntry());
  const auto wizard = host_.RunWizard(DefaultFolderField(registry_), winlirc_shipped);
  if (!wizard) return false;
  // base_ is set only here. Product() and every later step depend on it, so no step after 0 may
  // run before the wizard returns a result.
  base_ = InstallBase(wizard->folder_field);
  with_winlirc_ = wizard->with_winlirc && winlirc_shipped;
  return true;
}

bool SetupSteps::CopyArchive() {
  host_.ShowProgressWindow();
  host_.ShowProgress(0, L"Процес подготовки...");
  // The temporary archive is written inside base_, the same folder the suite is unpacked into.
  // CheckNames refuses an entry with that name so extraction cannot overwrite the archive it
  // reads.
  switch (CopySetupArchive(setup_file_, DiskPath(AppendPath(base_, kTempArchiveName)))) {
    case ArchiveCopy::kSetupUnreadable:
      return Stop({L"ОШИБКА 300005 Возможно, вы устанавливаете программу через сеть, скопируйте "
                   L"ее на локальный диск и повторите установку",
                   kStopCaption});
    case ArchiveCopy::kCannotCreate:
      return Stop({L"ОШИБКА 300004 ", kStopCaption});
    case ArchiveCopy::kCopied:
      break;
  }
  host_.ShowProgress(1, L"Инсталляция, размещение...");
  return true;
}

bool SetupSteps::Unpack() {
  host_.BeginUnpacking();
  // log_ receives each file's path as its extraction starts, and the callback passes each file
  // entry on to the unpacking window.
  const ZipResult result = ExtractSuiteArchive(
      AppendPath(base_, kTempArchiveName), base_, log_,
      [&](const std::wstring& name, size_t index, size_t count) {
        host_.UnpackingFile(name, index, count);
      });
  // EndUnpacking runs before the result is checked, so the unpacking window also closes on
  // failure.
  host_.EndUnpacking();
  if (!result.ok()) return Stop(ExtractionError(result));
  host_.ShowProgress(2, L"Регистрация в системе ...");
  return true;
}

// A refused autostart value or installation record is reported once; setup goes on.
void SetupSteps::Register() {
  // Both registry writes are attempted before anything is reported, so a refused autostart value
  // does not stop the installation record being written. The file type's writes are not checked.
  const bool autostart = WriteAutostart(registry_, Product());
  RegisterProjectFileType(registry_, Product());
  host_.RefreshDesktop();
  const bool record = WriteInstallRecord(registry_, Product());
  if (!autostart || !record) {
    host_.Tell({L"ОШИБКА УСТАНОВКИ. ВОЗМОЖНО У ВАС НЕТ ПРАВ УСТАНАВЛИВАТЬ ПРОГРАММЫ."
                       L"ПРОГРАММА ПРИ ЭТОМ СООБЩЕНИИ УСТАНОВИТЬСЯ НЕ КОРРЕКТНО.  ERROR 300007 ",
                       kStopCaption});
  }
  host_.ShowProgress(3, L"Set LN...");
}

void SetupSteps::MakeShortcuts() {
  const std::wstring programs = host_.ShellFolderPath(ShellFolder::kPrograms);
  const std::wstring desktop = host_.ShellFolderPath(ShellFolder::kDesktop);
  const std::vector<Shortcut> shortcuts = SetupShortcuts(Product(), with_winlirc_);
  if (!programs.empty()) MakeFolder(ProgramGroupFolder(programs));
  for (const Shortcut& shortcut : shortcuts) {
    const std::wstring working_folder = FolderOf(shortcut.target);
    // A desktop link is made only for on_desktop shortcuts, while a program-group link is made for
    // every shortcut; each starts in its target's folder. CreateShellLink's result is not checked.
    if (shortcut.on_desktop && !desktop.empty()) {
      host_.CreateShellLink(AppendPath(desktop, shortcut.name), shortcut.target, working_folder);
    }
    if (!programs.empty()) {
      host_.CreateShellLink(AppendPath(ProgramGroupFolder(programs), shortcut.name),
                            shortcut.target, working_folder);
    }
  }
  // The logged paths come from ShortcutLogLines, not from the links actually made.
  const std::vector<std::wstring> lines = ShortcutLogLines(shortcuts, desktop, programs);
  log_.insert(log_.end(), lines.begin(), lines.end());
  // The first settings are written after the shortcuts, using with_winlirc_ from the wizard.
  WriteFirstSettings(registry_, Product(), with_winlirc_);
  host_.ShowProgress(4, L"Создание UNINSTALL...");
}

void SetupSteps::SaveLog() {
  const std::wstring path = AppendPath(Product(), kUninstallLogFile);
  // The log lists its own path last, so the uninstaller removes it along with the rest.
  log_.push_back(path);
  SaveUninstallLog(path, log_);
  host_.ShowProgress(5, L"Запрос доп функций Win XP...");
}

void SetupSteps::RemoveTemporaryFiles() {
  // Both removals ignore errors, so a missing or locked temporary file does not stop setup.
  RemoveFile(AppendPath(base_, kTempArchiveName));
  RemoveFile(AppendPath(base_, kWriteTestFileName));
  host_.ShowProgress(6, L"Завершение");
}

}  // namespace zorvik
