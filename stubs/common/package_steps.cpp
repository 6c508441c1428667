/*
 * Runs the package programs' steps one timer tick at a time. Tick dispatches on counter_ to a step
 * method, and each step returns a StepView for the window. FindSuite fills record_ and target_ on
 * the first tick, and every later step reads them, so the steps have to run in this order. A step
 * that ends the program leaves counter_ where it is. After counter 3, every further tick lands in
 * Finish.
 */
#include "stubs/common/package_steps.h"

#include <filesystem>
#include <utility>

#include "common/file_paths.h"
#include "common/package/package_file.h"
#include "common/package/package_payloads.h"
#include "common/suite_contract.h"

namespace zorvik {
namespace {

// The caption of every refusal in CheckSuite.
constexpr wchar_t kSearchCaption[] = L"Менеджер поиска программы";

bool IsFolder(const std::wstring& path) {
  // A relative "folder" (the record's "Не уст.") would be looked for beside the program.
  std::error_code error;
  const auto native = NativePath(path);
  // The error_code overload turns a missing or unreadable folder into false instead of an
  // exception.
  return native.is_absolute() && std::filesystem::is_directory(native, error);
}

// end_program stops Tick from advancing counter_; step stays 0, so the window shows no step.
StepView EndWith(Notice message) {
  StepView view;
  view.message = std::move(message);
  view.end_program = true;
  return view;
}

StepView Show(int step, std::wstring description) {
  StepView view;
  view.step = step;
  view.description = std::move(description);
  return view;
}

}  // namespace

Notice DataErrorMessage() {
  return {L"Ошибка данных или сбивка данных. ", L"Менеджер инсталяции", NoticeIcon::kQuestion};
}

std::wstring StepLabel(int step) { return L"ШАГ " + std::to_wstring(step); }

PackageSteps::PackageSteps(PackageProgram program, Registry& registry, std::wstring package,
                           std::wstring site_address)
    : program_(program),
      registry_(registry),
      package_(std::move(package)),
      site_address_(std::move(site_address)) {}

// Example: calls 1 to 4 run FindSuite through Extract with steps 1 to 4, leaving counter_ at 4.
// Call 5 takes the default branch, and Finish returns step 5 without changing the counter.
StepView PackageSteps::Tick() {
  StepView view;
  switch (counter_) {
    case 0:
      view = FindSuite();
      break;
    case 1:
      view = CheckSuite();
      break;
    case 2:
      view = ReadPackage();
      break;
    case 3:
      view = Extract();
      break;
    default:
      return Finish();
  }
  if (!view.end_program) ++counter_;
  return view;
}

StepView PackageSteps::FindSuite() {
  record_ = ReadInstallRecord(registry_);
  // Without a recorded folder, the placeholder keeps the path relative, so IsFolder refuses it on
  // the next tick.
  target_ = JoinPath(record_.folder.value_or(L"Не уст."), kDataFolderName);
  if (program_ == PackageProgram::kModuleInstaller) target_ = JoinPath(target_, kModuleFolderName);
  return Show(1, L"Проверка наличия Zorvik");
}

StepView PackageSteps::CheckSuite() {
  const bool restore = program_ == PackageProgram::kRestore;
  // A missing installed value counts the same as "0".
  if (record_.installed.value_or(L"0") == L"0") {
    return EndWith({restore ? L"Zorvik не обнаружен на компьютере. Установите программу и "
                              L"повторите процесс восстановления. "
                            : L"Zorvik не обнаружен на компьютере. Установите программу и "
                              L"повторите инсталляцию модуля команд заново. ",
                    kSearchCaption, NoticeIcon::kQuestion});
  }
  // A missing version becomes "Нет", which passes: only "1" and "0" are refused, and only for the
  // module installer.
  const std::wstring version = record_.version.value_or(L"Нет");
  if (!restore && (version == L"1" || version == L"0")) {
    return EndWith({L"Обнаружена программа Zorvik версии " + version +
                        L". Данная версия программы не поддерживает внешние модули ZUL. Скачайте "
                        L"на сайте программы " +
                        site_address_ + L" новую версию Zorvik.  ",
                    kSearchCaption, NoticeIcon::kQuestion});
  }
  if (!IsFolder(target_)) {
    return EndWith({L"Zorvik ,был обнаружен, однако путь к программе не найден. ", kSearchCaption,
                    NoticeIcon::kQuestion});
  }
  return Show(2, restore ? L"Подготовка к восстановлению" : L"Подготовка к инсталяции");
}

// The whole payload is read and its archive checked before temp.zip is written or a setting
// changes: a damaged package writes nothing.
StepView PackageSteps::ReadPackage() {
  if (program_ == PackageProgram::kRestore) {
    auto payload = ReadBackupPayload(package_);
    if (!payload || ArchiveProblem(payload->archive) ||
        !SaveTempArchive(payload->archive, target_)) {
      return EndWith(DataErrorMessage());
    }
    // Settings are applied only after the archive passed its check and was saved, so a bad payload
    // changes no registry value.
    ApplySettingsRecord(registry_, RegistryRoot::kLocalMachine, kProductKey, payload->settings);
    return Show(3, L"Восстановление");
  }
  auto payload = ReadInstallerPayload(package_);
  if (!payload || ArchiveProblem(payload->archive) || !SaveTempArchive(payload->archive, target_)) {
    return EndWith(DataErrorMessage());
  }
  return Show(3, L"Инсталяция");
}

StepView PackageSteps::Extract() {
  if (!ExtractTempArchive(target_).ok()) {
    // The temp archive is removed before the program ends on a failed extraction too.
    DeleteTempArchive(target_);
    return EndWith(DataErrorMessage());
  }
  return Show(4, L"Удаление временных файлов. ");
}

// The window moves the bar once for step 5 and again for advance_progress; it clamps at
// kLastCounter, so the bar simply ends full.
StepView PackageSteps::Finish() {
  DeleteTempArchive(target_);
  StepView view;
  view.step = 5;
  view.finished = true;
  if (program_ == PackageProgram::kRestore) {
    view.description = L"Данные восстановлены, запустите программу.";
  } else {
    view.description = L"Модуль команд был установлен. Ищите его в списках программы";
    view.final_note = L"Zorvik \"Команды для управления приложениями\"";
    view.advance_progress = true;
  }
  return view;
}

}  // namespace zorvik
