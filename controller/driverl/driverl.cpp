// Port access of the controller's device bus, by the first way that works:
//   - the modem lines of a serial port (a USB adapter), when the controller names one;
//   - on Windows 9x the in and out instructions themselves;
//   - the InpOut32 driver, when the user has installed it (inpout32.dll beside DriverL.DLL or
//     where Windows finds libraries), loaded at run time;
//   - otherwise none: the library answers as an idle bus.
// NT-family Windows (without a port driver) and Wine fault on the port instructions; even on a
// system that says it is 9x (Wine can be set to) a faulting instruction is skipped rather than
// allowed to end the process.
#include "controller/driverl/driverl.h"

#include <windows.h>

#include <optional>
#include <string>

#include "controller/core/devices/bus_access.h"
#include "controller/core/devices/serial_bus_port.h"

namespace {

using zorvik::BusAccess;

constexpr unsigned short kStatusPort = 0x379;
// The status register with every pin level high (the port inverts the Busy bit 7).
constexpr unsigned char kIdleStatus = 0x7F;
// What a read of an unanswered I/O address gives.
constexpr unsigned char kFloatingBus = 0xFF;

constexpr unsigned char kInAlDx = 0xEC;
constexpr unsigned char kOutDxAl = 0xEE;

HMODULE g_this_library = nullptr;
volatile bool g_direct_access = false;
PVOID g_fault_handler = nullptr;

unsigned char IdleValue(unsigned short port) {
  return port == kStatusPort ? kIdleStatus : kFloatingBus;
}

// ---- Windows 9x: the port instructions.

// A port instruction the system refused: from now on answer as an idle bus, and go on after
// the instruction (both forms are one byte long).
LONG CALLBACK SkipRefusedPortInstruction(EXCEPTION_POINTERS* info) {
  const DWORD code = info->ExceptionRecord->ExceptionCode;
  if (!g_direct_access ||
      (code != EXCEPTION_PRIV_INSTRUCTION && code != EXCEPTION_ACCESS_VIOLATION)) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
#if defined(__i386__)
  CONTEXT* context = info->ContextRecord;
  const auto* instruction = reinterpret_cast<const unsigned char*>(context->Eip);
  if (*instruction != kInAlDx && *instruction != kOutDxAl) return EXCEPTION_CONTINUE_SEARCH;
  g_direct_access = false;
  context->Eip += 1;
  return EXCEPTION_CONTINUE_EXECUTION;
#else
  return EXCEPTION_CONTINUE_SEARCH;
#endif
}

#if defined(__i386__)
unsigned char PortIn(unsigned short port) {
  unsigned char value = kFloatingBus;
  asm volatile("inb %w1, %b0" : "+a"(value) : "d"(port));
  return value;
}
void PortOut(unsigned short port, unsigned char value) {
  asm volatile("outb %b0, %w1" : : "a"(value), "d"(port));
}
#else
unsigned char PortIn(unsigned short) { return kFloatingBus; }
void PortOut(unsigned short, unsigned char) {}
#endif

// Through a plain function pointer type, which GCC accepts for any cast.
template <typename Function>
Function FunctionOf(HMODULE module, const char* name) {
  FARPROC address = module ? GetProcAddress(module, name) : nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
}

using AddHandlerFunction = PVOID(WINAPI*)(ULONG, PVECTORED_EXCEPTION_HANDLER);
using RemoveHandlerFunction = ULONG(WINAPI*)(PVOID);

void ChooseDirectAccess() {
  const bool windows_9x = (GetVersion() & 0x80000000u) != 0;
#if defined(__i386__)
  g_direct_access = windows_9x;
#else
  (void)windows_9x;
#endif
  if (!g_direct_access) return;
  // Real 9x has no vectored handlers and needs none; a system that only claims to be 9x has.
  auto add = FunctionOf<AddHandlerFunction>(GetModuleHandleW(L"kernel32.dll"),
                                            "AddVectoredExceptionHandler");
  if (add) g_fault_handler = add(1, SkipRefusedPortInstruction);
}

void ReleaseFaultHandler() {
  if (!g_fault_handler) return;
  auto remove = FunctionOf<RemoveHandlerFunction>(GetModuleHandleW(L"kernel32.dll"),
                                                  "RemoveVectoredExceptionHandler");
  if (remove) remove(g_fault_handler);
  g_fault_handler = nullptr;
}

// ---- The InpOut32 driver.

struct InpOut32 {
  using InpFunction = short(__stdcall*)(short);
  using OutFunction = void(__stdcall*)(short, short);
  using IsOpenFunction = BOOL(__stdcall*)();

  HMODULE library = nullptr;
  InpFunction inp = nullptr;
  OutFunction out = nullptr;
  bool open = false;  // its driver answered: the port is reached through it
};
InpOut32 g_inpout;
bool g_searched = false;  // InpOut32 looked for once before the first port access

std::wstring BesideThisLibrary(const wchar_t* file) {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(g_this_library, path, MAX_PATH);
  std::wstring folder(path, length < MAX_PATH ? length : 0);
  return folder.substr(0, folder.find_last_of(L'\\') + 1) + file;
}

// Loads inpout32.dll, beside this library first, and asks whether its driver is open. A
// library without IsInpOutDriverOpen is an InpOut32 older than that question: taken as open.
void FindInpOut32() {
  g_searched = true;
  if (g_inpout.open) return;
  if (!g_inpout.library) {
    // No "cannot find" box from Windows while looking.
    const UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    g_inpout.library = LoadLibraryW(BesideThisLibrary(L"inpout32.dll").c_str());
    if (!g_inpout.library) g_inpout.library = LoadLibraryW(L"inpout32.dll");
    SetErrorMode(previous);
  }
  g_inpout.inp = FunctionOf<InpOut32::InpFunction>(g_inpout.library, "Inp32");
  g_inpout.out = FunctionOf<InpOut32::OutFunction>(g_inpout.library, "Out32");
  if (!g_inpout.inp || !g_inpout.out) {
    if (g_inpout.library) FreeLibrary(g_inpout.library);
    g_inpout = {};
    return;
  }
  const auto is_open =
      FunctionOf<InpOut32::IsOpenFunction>(g_inpout.library, "IsInpOutDriverOpen");
  g_inpout.open = !is_open || is_open();
}

// ---- A serial adapter's modem lines.

class Win32ModemLines : public zorvik::ModemLines {
 public:
  bool Open(const std::wstring& path);
  void Close();
  bool Escape(uint32_t function) override { return EscapeCommFunction(handle_, function); }
  uint32_t ModemStatus() override {
    DWORD status = 0;
    return GetCommModemStatus(handle_, &status) ? status : 0;
  }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

static_assert(zorvik::kSetRts == SETRTS && zorvik::kClearRts == CLRRTS &&
              zorvik::kSetDtr == SETDTR && zorvik::kClearDtr == CLRDTR &&
              zorvik::kSetBreak == SETBREAK && zorvik::kClearBreak == CLRBREAK &&
              zorvik::kCtsOn == MS_CTS_ON && zorvik::kDsrOn == MS_DSR_ON);

bool Win32ModemLines::Open(const std::wstring& path) {
  handle_ = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0,
                        nullptr);
  if (handle_ == INVALID_HANDLE_VALUE) return false;
  DCB state = {};
  state.DCBlength = sizeof state;
  if (!GetCommState(handle_, &state)) {  // not a serial port
    Close();
    return false;
  }
  // The lines are the bus's: no handshake of the port's own may drive or watch them.
  state.fOutxCtsFlow = FALSE;
  state.fOutxDsrFlow = FALSE;
  state.fDsrSensitivity = FALSE;
  state.fDtrControl = DTR_CONTROL_DISABLE;
  state.fRtsControl = RTS_CONTROL_DISABLE;
  state.fOutX = FALSE;
  state.fInX = FALSE;
  SetCommState(handle_, &state);
  return true;
}

void Win32ModemLines::Close() {
  if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  handle_ = INVALID_HANDLE_VALUE;
}

struct SerialAdapter {
  std::wstring setting;  // the port as the controller named it
  Win32ModemLines lines;
  std::optional<zorvik::SerialBusPort> port;  // while the port is open
};
SerialAdapter g_serial;

void UseSerialPort(const std::wstring& setting) {
  if (setting == g_serial.setting && g_serial.port) return;  // already open
  g_serial.port.reset();
  g_serial.lines.Close();
  g_serial.setting = setting;
  const std::wstring path = zorvik::SerialPortPath(setting);
  if (!path.empty() && g_serial.lines.Open(path)) g_serial.port.emplace(g_serial.lines);
}

// ---- The way in use.

// InpOut32 is looked for at the first access, not while the loader holds its lock.
void SearchOnce() {
  if (!g_searched && !g_direct_access) FindInpOut32();
  g_searched = true;
}

BusAccess CurrentAccess() {
  if (g_serial.port) return BusAccess::kSerialAdapter;
  if (g_direct_access) return BusAccess::kDirectPort;
  if (g_inpout.open) return BusAccess::kInpOut32;
  return g_inpout.library ? BusAccess::kInpOut32Closed : BusAccess::kNone;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    g_this_library = instance;
    ChooseDirectAccess();
  }
  if (reason == DLL_PROCESS_DETACH) {
    ReleaseFaultHandler();
    g_serial.lines.Close();
  }
  return TRUE;
}

extern "C" short __stdcall Inp32(short port) {
  SearchOnce();
  const auto address = static_cast<unsigned short>(port);
  if (g_serial.port) return g_serial.port->Read(address);
  if (g_direct_access) {
    const unsigned char value = PortIn(address);
    return g_direct_access ? value : IdleValue(address);
  }
  if (g_inpout.open) return static_cast<short>(g_inpout.inp(port) & 0xFF);
  return IdleValue(address);
}

extern "C" void __stdcall Out32(short port, short data) {
  SearchOnce();
  const auto value = static_cast<unsigned char>(data & 0xFF);
  if (g_serial.port) {
    g_serial.port->Write(static_cast<unsigned short>(port), value);
  } else if (g_direct_access) {
    PortOut(static_cast<unsigned short>(port), value);
  } else if (g_inpout.open) {
    g_inpout.out(port, value);
  }
}

extern "C" int __stdcall GetBusAccess() {
  SearchOnce();
  return static_cast<int>(CurrentAccess());
}

extern "C" int __stdcall SetSerialAdapter(const wchar_t* port) {
  UseSerialPort(port ? port : L"");
  // Looked for again: the user may have installed InpOut32 meanwhile.
  if (!g_direct_access) FindInpOut32();
  return static_cast<int>(CurrentAccess());
}
