// The install folder page of the wizard: the folder field's first value, the check of a folder
// the user chose, and the folder F that the product is installed under (F\Zorvik).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/registry.h"
#include "setup/core/setup_messages.h"

namespace zorvik {

// The Program Files folder as Windows records it ("c:\" when it does not) + "\Zorvik".
std::wstring DefaultFolderField(Registry& registry);

struct FolderCheck {
  std::optional<std::wstring> field;     // the folder field's new text, when the folder is taken
  std::optional<Notice> refusal;   // shown when it is not
};

// Creates an empty file at `path` (a Windows path); false when it cannot be created.
bool CreateEmptyFile(const std::wstring& path);

// The folder `chosen` in the folder browser: it needs a drive letter ("X:" first) and must take
// the write-test file chosen\test.tmp (made through `create_file`); then the field becomes
// chosen\Zorvik. The test file stays until setup's last steps remove it.
FolderCheck CheckInstallFolder(const std::wstring& chosen,
                               const std::function<bool(const std::wstring&)>& create_file =
                                   CreateEmptyFile);

// F: the folder field without its final "\Zorvik".
std::wstring InstallBase(const std::wstring& folder_field);

}  // namespace zorvik
