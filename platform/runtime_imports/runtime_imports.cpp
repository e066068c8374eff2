// The static runtime's thread library (winpthreads) imports GetTickCount64 (Windows Vista) and
// AddVectoredExceptionHandler / RemoveVectoredExceptionHandler (Windows XP); its thread_local
// support imports GetModuleHandleExW (Windows XP). A program that imports a function its
// system lacks does not start at all. So the programs define these import slots themselves:
// the linker takes a slot defined in the program's own objects and never imports the function.
// Each slot calls the system's function where it exists, and otherwise does what its caller
// copes with.
#include <windows.h>

#include <atomic>

#include "platform/win/tick_clock.h"

namespace {

int g_missing; // the cached answer "the system has no such function"

// A kernel32 function, looked up once (a race only repeats the look-up); null where the system
// lacks it. No guarded static: the runtime's own locks may be what is starting up.
template <typename Fn> Fn Kernel32(const char* name, std::atomic<void*>& cache) {
    void* found = cache.load(std::memory_order_acquire);
    if (!found) {
        found = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), name));
        cache.store(found ? found : &g_missing, std::memory_order_release);
    }
    return found == &g_missing || !found ? nullptr : reinterpret_cast<Fn>(found);
}

std::atomic<void*> g_tickCount64{nullptr};
std::atomic<void*> g_addVectored{nullptr};
std::atomic<void*> g_removeVectored{nullptr};
std::atomic<void*> g_moduleHandleExW{nullptr};

ULONGLONG WINAPI TickCount64() {
    using Fn = ULONGLONG(WINAPI*)();
    if (Fn system = Kernel32<Fn>("GetTickCount64", g_tickCount64))
        return system();
    return sv::win::TickCountMs();
}

// Without vectored handlers the thread library names no threads (it checks for a null handle).
PVOID WINAPI AddVectoredHandler(ULONG first, PVECTORED_EXCEPTION_HANDLER handler) {
    using Fn = PVOID(WINAPI*)(ULONG, PVECTORED_EXCEPTION_HANDLER);
    const Fn system = Kernel32<Fn>("AddVectoredExceptionHandler", g_addVectored);
    return system ? system(first, handler) : nullptr;
}

ULONG WINAPI RemoveVectoredHandler(PVOID handle) {
    using Fn = ULONG(WINAPI*)(PVOID);
    const Fn system = Kernel32<Fn>("RemoveVectoredExceptionHandler", g_removeVectored);
    return system && handle ? system(handle) : 0;
}

// Without it no module is pinned for a thread's thread_local destructors: the programs unload
// none of their own modules while threads run.
BOOL WINAPI ModuleHandleExW(DWORD flags, LPCWSTR name, HMODULE* module) {
    using Fn = BOOL(WINAPI*)(DWORD, LPCWSTR, HMODULE*);
    const Fn system = Kernel32<Fn>("GetModuleHandleExW", g_moduleHandleExW);
    if (system)
        return system(flags, name, module);
    if (module)
        *module = nullptr;
    SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
    return FALSE;
}

} // namespace

// The slots, under the names the import libraries give them (decorated with the argument bytes
// in 32-bit programs).
#if defined(__i386__)
#define SV_IMPORT_SLOT(name, bytes) __asm__("__imp__" #name "@" #bytes)
#else
#define SV_IMPORT_SLOT(name, bytes) __asm__("__imp_" #name)
#endif

extern "C" {
extern ULONGLONG(WINAPI* svSlotGetTickCount64)() SV_IMPORT_SLOT(GetTickCount64, 0);
extern PVOID(WINAPI* svSlotAddVectored)(ULONG, PVECTORED_EXCEPTION_HANDLER)
    SV_IMPORT_SLOT(AddVectoredExceptionHandler, 8);
extern ULONG(WINAPI* svSlotRemoveVectored)(PVOID) SV_IMPORT_SLOT(RemoveVectoredExceptionHandler, 4);
extern BOOL(WINAPI* svSlotModuleHandleExW)(DWORD, LPCWSTR, HMODULE*) SV_IMPORT_SLOT(GetModuleHandleExW, 12);

ULONGLONG(WINAPI* svSlotGetTickCount64)() = &TickCount64;
PVOID(WINAPI* svSlotAddVectored)(ULONG, PVECTORED_EXCEPTION_HANDLER) = &AddVectoredHandler;
ULONG(WINAPI* svSlotRemoveVectored)(PVOID) = &RemoveVectoredHandler;
BOOL(WINAPI* svSlotModuleHandleExW)(DWORD, LPCWSTR, HMODULE*) = &ModuleHandleExW;
}
