// The manifests built into the programs, read by the system's own manifest parser (an
// activation context made from each program's manifest resource): the Windows versions they
// declare, system DPI awareness, and the execution level: none for the programs a standard user
// runs, which would end the registry virtualisation that keeps their settings; an administrator
// for setup and the uninstaller.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0601  // QueryActCtxSettingsW
#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

struct Program {
  const char* name;
  const wchar_t* path;
  // Only the programs that write Program Files and the machine's registry ask for an
  // administrator; the others keep the registry virtualisation.
  ACTCTX_REQUESTED_RUN_LEVEL run_level = ACTCTX_RUN_LEVEL_UNSPECIFIED;
};

const Program kPrograms[] = {
    {"Zorvik", ZORVIK_EXE},
    {"MakerZUL", MAKERZUL_EXE},
    {"Buckup", BUCKUP_EXE},
    {"Installer1", INSTALLER1_EXE},
    {"setup", SETUP_EXE, ACTCTX_RUN_LEVEL_REQUIRE_ADMIN},
    {"uninstall", UNINSTALL_EXE, ACTCTX_RUN_LEVEL_REQUIRE_ADMIN},
};

// Windows Vista, 7, 8, 8.1 and 10 (which 11 shares).
const std::set<std::string> kSupportedOs = {
    "e2011457-1546-43c5-a5fe-008deee3d3f0", "35138b9a-5d96-4fbd-8e2d-a2440225f93a",
    "4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38", "1f676c76-80e1-4239-95bb-83d0f6d0da78",
    "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"};

std::string GuidText(const GUID& id) {
  char text[40];
  snprintf(text, sizeof(text), "%08lx-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x",
           static_cast<unsigned long>(id.Data1), id.Data2, id.Data3, id.Data4[0], id.Data4[1],
           id.Data4[2], id.Data4[3], id.Data4[4], id.Data4[5], id.Data4[6], id.Data4[7]);
  return text;
}

// The program's manifest resource (RT_MANIFEST 1) as text.
std::string ManifestText(const wchar_t* path) {
  HMODULE module =
      LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) return "";
  std::string text;
  if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST)) {
    if (HGLOBAL loaded = LoadResource(module, found)) {
      text.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
    }
  }
  FreeLibrary(module);
  return text;
}

class ActivationContext {
 public:
  explicit ActivationContext(const wchar_t* program) {
    ACTCTXW request = {};
    request.cbSize = sizeof(request);
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = program;
    request.lpResourceName = MAKEINTRESOURCEW(1);
    handle_ = CreateActCtxW(&request);
  }
  ~ActivationContext() {
    if (ok()) ReleaseActCtx(handle_);
  }
  bool ok() const { return handle_ != INVALID_HANDLE_VALUE; }

  std::wstring Setting(const wchar_t* name_space, const wchar_t* name) const {
    wchar_t value[64] = {};
    SIZE_T written = 0;
    if (!QueryActCtxSettingsW(0, handle_, name_space, name, value, 64, &written)) return L"?";
    return value;
  }

  int RunLevel() const {
    ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION info = {};
    if (!QueryActCtxW(0, handle_, nullptr, RunlevelInformationInActivationContext, &info,
                      sizeof(info), nullptr)) {
      return -1;
    }
    return info.RunLevel;
  }

  // The supportedOS ids. The elements carry a MaxVersionTested field on newer systems, so
  // their size is taken from the size of the answer.
  std::set<std::string> SupportedOs() const {
    std::vector<unsigned char> buffer(4096);
    SIZE_T size = 0;
    if (!QueryActCtxW(0, handle_, nullptr, CompatibilityInformationInActivationContext,
                      buffer.data(), buffer.size(), &size)) {
      return {"query failed"};
    }
    DWORD count = 0;
    std::memcpy(&count, buffer.data(), sizeof(count));
    if (count == 0) return {};
    size_t offset = 4, stride = 20;                       // GUID and type
    if (size == 8 + count * 32) offset = 8, stride = 32;  // and a 64-bit MaxVersionTested
    if (size < offset + count * stride) return {"unexpected size " + std::to_string(size)};
    std::set<std::string> ids;
    for (DWORD i = 0; i < count; ++i) {
      GUID id;
      DWORD type;
      std::memcpy(&id, buffer.data() + offset + i * stride, sizeof(id));
      std::memcpy(&type, buffer.data() + offset + i * stride + sizeof(id), sizeof(type));
      if (type == ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS) ids.insert(GuidText(id));
    }
    return ids;
  }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

TEST(ManifestsTest, EveryProgramDeclaresWindowsVersionsAndSystemDpiAwareness) {
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.name);
    const std::string text = ManifestText(program.path);
    ASSERT_FALSE(text.empty()) << "no manifest resource";
    if (program.run_level == ACTCTX_RUN_LEVEL_UNSPECIFIED) {
      EXPECT_EQ(text.find("requestedExecutionLevel"), std::string::npos);
    }
    EXPECT_NE(text.find("Microsoft.Windows.Common-Controls"), std::string::npos);

    ActivationContext context(program.path);
    ASSERT_TRUE(context.ok()) << "the system refused the manifest, error " << GetLastError();
    EXPECT_EQ(context.SupportedOs(), kSupportedOs);
    EXPECT_EQ(
        context.Setting(L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware"),
        L"true");
    EXPECT_EQ(context.RunLevel(), program.run_level);
  }
}

}  // namespace
