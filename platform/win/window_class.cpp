/*
 * Registers window classes on demand, so callers can ask for a class before each use without
 * tracking whether it exists. A lookup by module and name comes first, and registration follows if
 * nothing is found. Empty fields of the request are filled in here, among them the procedure that
 * routes messages to window objects.
 */
#include "platform/win/window_class.h"

#include "platform/win/window_object.h"

namespace sv::win {

// The module this code is in: the base of the allocation that holds it (GetModuleHandleEx,
// which says the same, exists only from Windows XP on).
HINSTANCE CurrentModule() {
    MEMORY_BASIC_INFORMATION region{};
    if (!VirtualQuery(reinterpret_cast<const void*>(&CurrentModule), &region, sizeof region))
        return nullptr;
    return static_cast<HINSTANCE>(region.AllocationBase);
}

ATOM RegisterWindowClass(const WindowClassSpec& windowClass) {
    HINSTANCE instance = windowClass.instance ? windowClass.instance : CurrentModule();
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    // An existing class is returned as it stands; the other fields of the request are not compared
    // or applied.
    if (ATOM atom = static_cast<ATOM>(GetClassInfoExA(instance, windowClass.name, &existing)))
        return atom;

    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = windowClass.style;
    wc.lpfnWndProc = windowClass.proc ? windowClass.proc : &ObjectWindowProc;
    wc.cbWndExtra = windowClass.windowExtra;
    wc.hInstance = instance;
    wc.hIcon = windowClass.icon;
    wc.hIconSm = windowClass.smallIcon;
    wc.hCursor =
        windowClass.cursor ? windowClass.cursor : LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = windowClass.background;
    wc.lpszClassName = windowClass.name;
    ATOM atom = RegisterClassExA(&wc);
    // Another thread may have registered the name since the lookup above, in which case its atom
    // is the answer.
    if (!atom && GetLastError() == ERROR_CLASS_ALREADY_EXISTS)
        atom = static_cast<ATOM>(GetClassInfoExA(instance, windowClass.name, &existing));
    return atom;
}

} // namespace sv::win
