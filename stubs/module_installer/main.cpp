// Installer1: the stub of module-installer packages. It shows the enclosed command module's
// application, author and version, and on "Установить" puts the module into the installed
// controller's SERVICE\CmdModule.
#include <windows.h>
#include <commctrl.h>

#include "common/package/package_payloads.h"
#include "common/site_address.h"
#include "common/win32/program_file.h"
#include "common/win32/win32_registry.h"
#include "stubs/common/stub_res.h"
#include "stubs/common/stub_window.h"

namespace zorvik {
namespace {

// The look handed to StubWindow for this stub, with the question it asks before the installer is
// left.
constexpr StubLook kLook = {IDD_MODULE_INSTALLER, L"TKV_ZUL_I_1", 520, 370,
                            L"Выйти из программы установки ? "};

class ModuleInstallerWindow : public StubWindow {
 public:
  ModuleInstallerWindow(PackageSteps& steps, InstallerHeader header)
      : StubWindow(kLook, steps), header_(std::move(header)) {}

 private:
  // Fills the three info values from the package header in the order application, author, version.
  void ShowHeader() override {
    SetControlText(IDC_INFO_VALUE_1, header_.application);
    SetControlText(IDC_INFO_VALUE_2, header_.author);
    SetControlText(IDC_INFO_VALUE_3, header_.version);
  }

  InstallerHeader header_;
};

// The header is read from the program's own file first; when it can't be read, a data error is
// told and 1 is returned before any registry or window is made. Otherwise the steps get the
// package path, the registry and the site address, and the window runs until it closes, giving 0.
int Run() {
  const std::wstring package = OwnProgramFile();
  const auto header = ReadInstallerHeader(package);
  if (!header) {
    Win32Notices().Tell(DataErrorMessage());
    return 1;
  }
  Win32Registry registry;
  PackageSteps steps(PackageProgram::kModuleInstaller, registry, package, kSiteAddress);
  ModuleInstallerWindow window(steps, *header);
  window.Run();
  return 0;
}

}  // namespace
}  // namespace zorvik

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // The progress and standard control classes are registered before Run creates the stub's window.
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  return zorvik::Run();
}
