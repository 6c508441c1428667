/*
 * Walks the desktop's process snapshot once, skipping spared entries, and terminates each entry
 * whose bare file name or whole snapshot text matches `name` without regard to case.
 */
#include "controller/core/platform/processes.h"

#include "common/file_paths.h"
#include "common/letter_case.h"

namespace zorvik {

bool EndProcessesNamed(Desktop& desktop, std::wstring_view name,
                       bool (*spare)(const ProcessEntry&)) {
  bool ended = false;
  for (const ProcessEntry& process : desktop.Processes()) {
    if (spare && spare(process)) continue;
    // The bare-file-name test lets "notepad.exe" match a full path, and the whole-text test lets a
    // full path match itself.
    if (EqualIgnoringCase(FileName(process.program_file), name) ||
        EqualIgnoringCase(process.program_file, name)) {
      desktop.TerminateProcess(process.id);
      ended = true;
    }
  }
  return ended;
}

}  // namespace zorvik
