// The timed steps of the two package programs, apart from their windows: the restore program
// puts a backup's database files into the installed suite's SERVICE folder and writes its
// settings back; the module installer puts a command module into SERVICE\CmdModule. Each timer
// tick runs one step and says what the window shows next.
//
// The payload is checked whole (every field, every archive entry's name, data and CRC-32) before
// anything is written, so a damaged or foreign package ends with the data-error message and
// leaves the disk and the registry as they were.
#pragma once

#include <optional>
#include <string>

#include "common/byte_stream.h"
#include "common/install_record.h"
#include "common/notices.h"
#include "common/registry.h"

namespace zorvik {

enum class PackageProgram { kRestore, kModuleInstaller };

// The message of a payload that cannot be read or an archive that fails.
Notice DataErrorMessage();

// What the window does after one tick.
struct StepView {
  int step = 0;  // shows "ШАГ " + step with `description` and moves the bar on; 0 none
  std::wstring description;       // also set without a step (the installer's last tick)
  std::wstring final_note;        // the installer's closing line, when not empty
  bool advance_progress = false;  // moves the bar on without a step (the installer's last tick)
  std::optional<Notice> message;  // shown with OK before the program ends
  bool end_program = false;
  bool finished = false;  // the steps are done: hide nothing more, show "Готово"
};

// "ШАГ 3": the step label's text.
std::wstring StepLabel(int step);

class PackageSteps {
 public:
  static constexpr int kLastCounter = 4;

  // `package`: the running program's own file, which holds the payload.
  PackageSteps(PackageProgram program, Registry& registry, std::wstring package,
               std::wstring site_address);

  // The step of the current counter; the counter moves on unless it was the last step or the
  // program ends. The window restarts its timer unless `finished` or `end_program`.
  StepView Tick();
  int counter() const { return counter_; }
  // The folder the package is extracted into (known after the first tick).
  const std::wstring& target() const { return target_; }

 private:
  StepView FindSuite();
  StepView CheckSuite();
  StepView ReadPackage();
  StepView Extract();
  StepView Finish();

  PackageProgram program_;
  Registry& registry_;
  std::wstring package_;
  std::wstring site_address_;
  InstallRecord record_;
  std::wstring target_;
  int counter_ = 0;
};

}  // namespace zorvik
