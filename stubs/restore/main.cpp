// Buckup: the stub of backup packages. It shows when the backup was made, and on
// "Восстановить" puts the backed-up PULT.PUL and PREPEAR.BKV into the installed suite's SERVICE
// folder and writes the saved settings back into the registry.
#include <windows.h>

#include "common/package/package_payloads.h"
#include "common/suite_contract.h"
#include "stubs/common/stub_res.h"
#include "stubs/common/stub_runner.h"

namespace zorvik {
namespace {

constexpr StubLook kLook = {IDD_RESTORE, kRestoreWindowClass, 440, 260,
                            L"Выйти из программы восстановления данных ? "};

class RestoreWindow : public StubWindow {
 public:
  RestoreWindow(PackageSteps& steps, BackupHeader header)
      : StubWindow(kLook, steps), header_(std::move(header)) {}

 private:
  // The title is carried in the package but not shown.
  void ShowHeader() override { SetControlText(IDC_INFO_VALUE_1, header_.date); }

  // The controller keeps PULT.PUL and the settings in memory and saves them when it ends, over
  // what would be restored now.
  bool MayStart() override {
    if (!FindWindowW(kControllerWindowClass, nullptr)) return true;
    notices().Tell({L"ZORVIK В данный момент запущен. Закройте программу (в области трэя где часы "
                    L"белый квадрат) и повторите процесс восстановления! ",
                    L"STOP! ", NoticeIcon::kError});
    return false;
  }

  BackupHeader header_;
};

}  // namespace
}  // namespace zorvik

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  return zorvik::RunPackageProgram<zorvik::RestoreWindow>(zorvik::PackageProgram::kRestore,
                                                          &zorvik::ReadBackupHeader, L"");
}
