#include "current/engine/runtime/force_dpi.h"

#include <tlhelp32.h>

#include <atomic>

namespace {

using GetDeviceCapsFn = int(WINAPI*)(HDC, int);

std::atomic<GetDeviceCapsFn> s_realGetDeviceCaps{nullptr};

// Replaces every import-address entry of `module` that holds `target`.
int PatchImports(HMODULE module, FARPROC target, FARPROC replacement) {
    auto* base = reinterpret_cast<BYTE*>(module);
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    if (dos->e_magic != IMAGE_DOS_SIGNATURE)
        return 0;
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    if (nt->Signature != IMAGE_NT_SIGNATURE)
        return 0;
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!directory.VirtualAddress || !directory.Size)
        return 0;
    int patched = 0;
    for (auto* import = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         import->Name; ++import) {
        for (auto* thunk = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->FirstThunk); thunk->u1.Function;
             ++thunk) {
            if (reinterpret_cast<FARPROC>(thunk->u1.Function) != target)
                continue;
            DWORD oldProtect = 0;
            if (!VirtualProtect(&thunk->u1.Function, sizeof thunk->u1.Function, PAGE_READWRITE, &oldProtect))
                continue;
            // One aligned pointer store: a thread calling through it sees the old or the new.
            reinterpret_cast<std::atomic<ULONG_PTR>*>(&thunk->u1.Function)
                ->store(reinterpret_cast<ULONG_PTR>(replacement));
            VirtualProtect(&thunk->u1.Function, sizeof thunk->u1.Function, oldProtect, &oldProtect);
            ++patched;
        }
    }
    return patched;
}

} // namespace

int WINAPI GetDeviceCapsAt96(HDC hdc, int index) {
    if (index == LOGPIXELSX || index == LOGPIXELSY)
        return 96;
    GetDeviceCapsFn real = s_realGetDeviceCaps.load();
    return real ? real(hdc, index) : 0;
}

int ForceDpi96() {
    HMODULE gdi = GetModuleHandleA("gdi32.dll");
    if (!gdi)
        gdi = LoadLibraryA("gdi32.dll");
    auto real = reinterpret_cast<GetDeviceCapsFn>(GetProcAddress(gdi, "GetDeviceCaps"));
    if (!real)
        return 0;
    s_realGetDeviceCaps = real;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, GetCurrentProcessId());
    if (snapshot == INVALID_HANDLE_VALUE)
        return 0;
    int patched = 0;
    MODULEENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Module32First(snapshot, &entry); more; more = Module32Next(snapshot, &entry)) {
        if (entry.hModule == gdi)
            continue;
        patched += PatchImports(entry.hModule, reinterpret_cast<FARPROC>(real),
                                reinterpret_cast<FARPROC>(&GetDeviceCapsAt96));
    }
    CloseHandle(snapshot);
    return patched;
}
