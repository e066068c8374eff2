#include "platform/win/window_class.h"

#include "platform/win/window_object.h"

namespace sv::win {

HINSTANCE CurrentModule() {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<const char*>(&CurrentModule), &module);
    return module;
}

ATOM RegisterWindowClass(const WindowClassSpec& spec) {
    HINSTANCE instance = spec.instance ? spec.instance : CurrentModule();
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    if (ATOM atom = static_cast<ATOM>(GetClassInfoExA(instance, spec.name, &existing)))
        return atom;

    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = spec.style;
    wc.lpfnWndProc = spec.proc ? spec.proc : &ObjectWindowProc;
    wc.cbWndExtra = spec.windowExtra;
    wc.hInstance = instance;
    wc.hIcon = spec.icon;
    wc.hIconSm = spec.smallIcon;
    wc.hCursor = spec.cursor ? spec.cursor : LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = spec.background;
    wc.lpszClassName = spec.name;
    ATOM atom = RegisterClassExA(&wc);
    if (!atom && GetLastError() == ERROR_CLASS_ALREADY_EXISTS)
        atom = static_cast<ATOM>(GetClassInfoExA(instance, spec.name, &existing));
    return atom;
}

} // namespace sv::win
