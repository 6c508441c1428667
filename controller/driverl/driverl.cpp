// Port access of the controller's device bus. Only Windows 9x lets a program execute the in
// and out instructions; NT-family Windows (without a port driver) and Wine fault on them, so
// there the library answers as an idle bus instead of touching the port. Even on a system
// that says it is 9x (Wine can be set to) a faulting instruction is skipped rather than
// allowed to end the process.
#include "controller/driverl/driverl.h"

#include <windows.h>

namespace {

constexpr unsigned short kStatusPort = 0x379;
// The status register with every pin level high (the port inverts the Busy bit 7).
constexpr unsigned char kIdleStatus = 0x7F;
// What a read of an unanswered I/O address gives.
constexpr unsigned char kFloatingBus = 0xFF;

constexpr unsigned char kInAlDx = 0xEC;
constexpr unsigned char kOutDxAl = 0xEE;

volatile bool g_direct_access = false;
PVOID g_fault_handler = nullptr;

unsigned char IdleValue(unsigned short port) {
  return port == kStatusPort ? kIdleStatus : kFloatingBus;
}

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

using AddHandlerFunction = PVOID(WINAPI*)(ULONG, PVECTORED_EXCEPTION_HANDLER);
using RemoveHandlerFunction = ULONG(WINAPI*)(PVOID);

template <typename Function>
Function Kernel32Function(const char* name) {
  HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
  FARPROC address = kernel32 ? GetProcAddress(kernel32, name) : nullptr;
  // Through a plain function pointer type, which GCC accepts for any cast.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
}

void ChooseAccess() {
  const bool windows_9x = (GetVersion() & 0x80000000u) != 0;
#if defined(__i386__)
  g_direct_access = windows_9x;
#else
  (void)windows_9x;
#endif
  if (!g_direct_access) return;
  // Real 9x has no vectored handlers and needs none; a system that only claims to be 9x has.
  auto add = Kernel32Function<AddHandlerFunction>("AddVectoredExceptionHandler");
  if (add) g_fault_handler = add(1, SkipRefusedPortInstruction);
}

void ReleaseFaultHandler() {
  if (!g_fault_handler) return;
  auto remove = Kernel32Function<RemoveHandlerFunction>("RemoveVectoredExceptionHandler");
  if (remove) remove(g_fault_handler);
  g_fault_handler = nullptr;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) ChooseAccess();
  if (reason == DLL_PROCESS_DETACH) ReleaseFaultHandler();
  return TRUE;
}

extern "C" short __stdcall Inp32(short port) {
  const auto address = static_cast<unsigned short>(port);
  if (!g_direct_access) return IdleValue(address);
  const unsigned char value = PortIn(address);
  return g_direct_access ? value : IdleValue(address);
}

extern "C" void __stdcall Out32(short port, short data) {
  if (g_direct_access) {
    PortOut(static_cast<unsigned short>(port), static_cast<unsigned char>(data & 0xFF));
  }
}
