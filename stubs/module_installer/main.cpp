// Installer1: the stub of module-installer packages. It shows the enclosed command module's
// application, author and version, and on "Установить" puts the module into the installed
// controller's SERVICE\CmdModule.
#include <windows.h>

#include "common/package/package_payloads.h"
#include "common/site_address.h"
#include "common/suite_contract.h"
#include "stubs/common/stub_res.h"
#include "stubs/common/stub_runner.h"

namespace zorvik {
namespace {

constexpr StubLook kLook = {IDD_MODULE_INSTALLER, kModuleInstallerWindowClass, 520, 370,
                            L"Выйти из программы установки ? "};

class ModuleInstallerWindow : public StubWindow {
 public:
  ModuleInstallerWindow(PackageSteps& steps, InstallerHeader header)
      : StubWindow(kLook, steps), header_(std::move(header)) {}

 private:
  void ShowHeader() override {
    SetControlText(IDC_INFO_VALUE_1, header_.application);
    SetControlText(IDC_INFO_VALUE_2, header_.author);
    SetControlText(IDC_INFO_VALUE_3, header_.version);
  }

  InstallerHeader header_;
};

}  // namespace
}  // namespace zorvik

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  return zorvik::RunPackageProgram<zorvik::ModuleInstallerWindow>(
      zorvik::PackageProgram::kModuleInstaller, &zorvik::ReadInstallerHeader, zorvik::kSiteAddress);
}
