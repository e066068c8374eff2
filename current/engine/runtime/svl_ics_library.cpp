/*
 * Forwards each sharing call to SvlICS.dll, which is loaded on the first call that needs it. Every
 * wrapper looks its function up once, keeps the pointer in a static, and answers 0 when there is
 * none.
 */
#include "current/engine/runtime/svl_ics_library.h"

#include <windows.h>

namespace {

HMODULE IcsModule() {
    // The handle is kept for the life of the process, so the bound pointers stay valid. A failed
    // load is kept too and is not tried again.
    static const HMODULE module = LoadLibraryA("SvlICS.dll");
    return module;
}

template <typename Fn> Fn Bind(const char* nameOrOrdinal) {
    const HMODULE module = IcsModule();
    if (!module)
        return nullptr;
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, nameOrOrdinal)));
}

template <typename Fn> Fn BindOrdinal(int ordinal) {
    // The ordinal travels in the low word of the pointer, which GetProcAddress tells apart from a
    // name.
    return Bind<Fn>(MAKEINTRESOURCEA(ordinal));
}

} // namespace

namespace svl_ics {

int Check() {
    // decltype only takes the signature from the declaration; nothing is called here.
    static const auto fn = Bind<decltype(&CheckICS)>("CheckICS");
    return fn ? fn() : 0;
}

int EnumConnections(const char* privateConnection, IcsConnectionEntry* table, int* count, int uiType) {
    static const auto fn = BindOrdinal<decltype(&EnumICSConnections)>(kIcsOrdinalEnumConnections);
    // Without the function, table and count stay as the caller set them.
    return fn ? fn(privateConnection, table, count, uiType) : 0;
}

int SetSharing(int enable, const char* privateConnection, const char* publicConnection) {
    static const auto fn = BindOrdinal<decltype(&SetICSSharing)>(kIcsOrdinalSetSharing);
    return fn ? fn(enable, privateConnection, publicConnection) : 0;
}

int GetSharing(int* enabled, char* privateConnection, char* publicConnection) {
    static const auto fn = BindOrdinal<decltype(&GetICSSharing)>(kIcsOrdinalGetSharing);
    return fn ? fn(enabled, privateConnection, publicConnection) : 0;
}

int GetDefaultPublic(char* publicConnection, int size) {
    static const auto fn = BindOrdinal<decltype(&GetICSDefaultPublic)>(kIcsOrdinalGetDefaultPublic);
    return fn ? fn(publicConnection, size) : 0;
}

int SetPublic(const char* publicConnection) {
    static const auto fn = BindOrdinal<decltype(&SetICSPublic)>(kIcsOrdinalSetPublic);
    return fn ? fn(publicConnection) : 0;
}

int Disable() {
    static const auto fn = BindOrdinal<decltype(&DisableICS)>(kIcsOrdinalDisable);
    return fn ? fn() : 0;
}

} // namespace svl_ics
