/*
 * Redirects import-table entries by comparing the address each one holds with the real function
 * addresses, which are resolved once and kept in atomics. ForceDpi96 resolves them and then walks
 * the loaded modules, swapping matching entries for the functions defined here. The loader
 * replacements call the real loader first and then repeat the walk, which is how newly loaded
 * modules get covered. The real addresses must be stored before the first entry is swapped, since
 * the replacements call through them.
 */
#include "current/engine/runtime/force_dpi.h"

#include <tlhelp32.h>

#include <atomic>

namespace {

using GetDeviceCapsFn = int(WINAPI*)(HDC, int);
using LoadLibraryAFn = HMODULE(WINAPI*)(LPCSTR);
using LoadLibraryWFn = HMODULE(WINAPI*)(LPCWSTR);
using LoadLibraryExAFn = HMODULE(WINAPI*)(LPCSTR, HANDLE, DWORD);
using LoadLibraryExWFn = HMODULE(WINAPI*)(LPCWSTR, HANDLE, DWORD);

// These hold the real entry points and serve twice: as the addresses to search for and as the
// functions the replacements forward to. They are atomic because any thread may call a patched
// entry.
std::atomic<GetDeviceCapsFn> s_realGetDeviceCaps{nullptr};
std::atomic<LoadLibraryAFn> s_realLoadLibraryA{nullptr};
std::atomic<LoadLibraryWFn> s_realLoadLibraryW{nullptr};
std::atomic<LoadLibraryExAFn> s_realLoadLibraryExA{nullptr};
std::atomic<LoadLibraryExWFn> s_realLoadLibraryExW{nullptr};

// One pair for the search: an entry holding target is made to hold replacement.
struct Replacement {
    FARPROC target;
    FARPROC replacement;
};

// Replaces every import-address entry of `module` that holds one of the targets.
int PatchImports(HMODULE module, const Replacement* replacements, int count) {
    // A module handle is the address where the image is mapped, so the offsets in its headers are
    // added to this base.
    auto* base = reinterpret_cast<BYTE*>(module);
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    if (dos->e_magic != IMAGE_DOS_SIGNATURE)
        return 0;
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    if (nt->Signature != IMAGE_NT_SIGNATURE)
        return 0;
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // A module without an import directory has nothing to replace.
    if (!directory.VirtualAddress || !directory.Size)
        return 0;
    int patched = 0;
    for (auto* import = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         import->Name; ++import) {
        // FirstThunk leads to the table the loader filled with resolved addresses; a zero entry
        // ends it. Matching by address also finds functions imported by ordinal. An entry already
        // swapped no longer equals a target, so a repeated walk neither changes nor counts it
        // again.
        for (auto* thunk = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->FirstThunk); thunk->u1.Function;
             ++thunk) {
            const Replacement* match = nullptr;
            for (int index = 0; index < count && !match; ++index) {
                if (reinterpret_cast<FARPROC>(thunk->u1.Function) == replacements[index].target)
                    match = &replacements[index];
            }
            if (!match)
                continue;
            DWORD oldProtect = 0;
            // The import table may be read-only. An entry that cannot be made writable is skipped
            // and the walk goes on.
            if (!VirtualProtect(&thunk->u1.Function, sizeof thunk->u1.Function, PAGE_READWRITE, &oldProtect))
                continue;
            // One aligned pointer store: a thread calling through it sees the old or the new.
            reinterpret_cast<std::atomic<ULONG_PTR>*>(&thunk->u1.Function)
                ->store(reinterpret_cast<ULONG_PTR>(match->replacement));
            // Puts the former protection back; the last argument must be a valid pointer, so the
            // same variable is reused.
            VirtualProtect(&thunk->u1.Function, sizeof thunk->u1.Function, oldProtect, &oldProtect);
            ++patched;
        }
    }
    return patched;
}

// Declared ahead because the loader replacements call it while its own table needs their
// addresses.
int PatchLoadedModules();

// Runs the real loader first, since the new module and its dependencies can only be found once
// they are mapped. A failed load changes no module list, so the walk is skipped and null is
// returned.
HMODULE WINAPI LoadLibraryAThen96(LPCSTR name) {
    HMODULE module = s_realLoadLibraryA.load()(name);
    if (module)
        PatchLoadedModules();
    return module;
}

HMODULE WINAPI LoadLibraryWThen96(LPCWSTR name) {
    HMODULE module = s_realLoadLibraryW.load()(name);
    if (module)
        PatchLoadedModules();
    return module;
}

HMODULE WINAPI LoadLibraryExAThen96(LPCSTR name, HANDLE file, DWORD flags) {
    HMODULE module = s_realLoadLibraryExA.load()(name, file, flags);
    if (module)
        PatchLoadedModules();
    return module;
}

HMODULE WINAPI LoadLibraryExWThen96(LPCWSTR name, HANDLE file, DWORD flags) {
    HMODULE module = s_realLoadLibraryExW.load()(name, file, flags);
    if (module)
        PatchLoadedModules();
    return module;
}

// Every module of the process but the graphics library itself; a module that is unloaded
// meanwhile is held while it is patched.
int PatchLoadedModules() {
    // The graphics library is left out of the walk below, so its own imports stay as they are.
    HMODULE gdi = GetModuleHandleA("gdi32.dll");
    const Replacement replacements[] = {
        {reinterpret_cast<FARPROC>(s_realGetDeviceCaps.load()),
         reinterpret_cast<FARPROC>(&GetDeviceCapsAt96)},
        {reinterpret_cast<FARPROC>(s_realLoadLibraryA.load()),
         reinterpret_cast<FARPROC>(&LoadLibraryAThen96)},
        {reinterpret_cast<FARPROC>(s_realLoadLibraryW.load()),
         reinterpret_cast<FARPROC>(&LoadLibraryWThen96)},
        {reinterpret_cast<FARPROC>(s_realLoadLibraryExA.load()),
         reinterpret_cast<FARPROC>(&LoadLibraryExAThen96)},
        {reinterpret_cast<FARPROC>(s_realLoadLibraryExW.load()),
         reinterpret_cast<FARPROC>(&LoadLibraryExWThen96)},
    };
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, GetCurrentProcessId());
    if (snapshot == INVALID_HANDLE_VALUE)
        return 0;
    int patched = 0;
    // Module32First fails unless dwSize holds the structure size.
    MODULEENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Module32First(snapshot, &entry); more; more = Module32Next(snapshot, &entry)) {
        HMODULE held = nullptr;
        // With this flag the handle is taken as an address inside the module, and success adds a
        // reference. A module that has gone since the snapshot fails here and is skipped.
        if (entry.hModule == gdi || !GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                                                        reinterpret_cast<LPCSTR>(entry.hModule), &held))
            continue;
        patched += PatchImports(held, replacements, sizeof replacements / sizeof replacements[0]);
        // Gives back the reference taken above, once for each module that was patched.
        FreeLibrary(held);
    }
    CloseHandle(snapshot);
    return patched;
}

// Stores the address only when it was found, so a failed lookup leaves the slot as it was.
template <typename Fn> bool Resolve(std::atomic<Fn>& slot, HMODULE module, const char* name) {
    auto found = reinterpret_cast<Fn>(GetProcAddress(module, name));
    if (found)
        slot = found;
    return found != nullptr;
}

} // namespace

// Answers both resolution indexes without looking at the device context, so printers and memory
// contexts also report 96. Other indexes return 0 as long as the real function is not resolved.
int WINAPI GetDeviceCapsAt96(HDC hdc, int index) {
    if (index == LOGPIXELSX || index == LOGPIXELSY)
        return 96;
    GetDeviceCapsFn real = s_realGetDeviceCaps.load();
    return real ? real(hdc, index) : 0;
}

// May be called again: resolving is skipped and the walk counts only entries that still held a
// real address.
int ForceDpi96() {
    HMODULE gdi = GetModuleHandleA("gdi32.dll");
    if (!gdi)
        gdi = LoadLibraryA("gdi32.dll");
    HMODULE kernel = GetModuleHandleA("kernel32.dll");
    // Resolved once: later calls must not take the replacements for the real functions.
    if (!s_realGetDeviceCaps.load() && !(Resolve(s_realGetDeviceCaps, gdi, "GetDeviceCaps") &&
                                         Resolve(s_realLoadLibraryA, kernel, "LoadLibraryA") &&
                                         Resolve(s_realLoadLibraryW, kernel, "LoadLibraryW") &&
                                         Resolve(s_realLoadLibraryExA, kernel, "LoadLibraryExA") &&
                                         Resolve(s_realLoadLibraryExW, kernel, "LoadLibraryExW")))
        return 0;
    return PatchLoadedModules();
}
