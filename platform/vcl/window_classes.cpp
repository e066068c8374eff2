/*
 * Registers a window class under a VCL name, copying procedure, style, extra bytes, cursor and
 * background from a system class if one is given. That class must already be registered, or the
 * lookup fails.
 */
#include "platform/vcl/window_classes.h"

#include "platform/win/window_class.h"

namespace sv::vcl {

bool RegisterVclClass(const char* className, const char* systemClass) {
    sv::win::WindowClassSpec windowClass;
    windowClass.name = className;
    if (systemClass) {
        WNDCLASSEXA system{};
        system.cbSize = sizeof system;
        if (!GetClassInfoExA(nullptr, systemClass, &system))
            return false;
        // Without CS_GLOBALCLASS the copy stays local to the module that registers it.
        windowClass.style = system.style & ~CS_GLOBALCLASS;
        windowClass.proc = system.lpfnWndProc;
        windowClass.windowExtra = system.cbWndExtra;
        windowClass.cursor = system.hCursor;
        windowClass.background = system.hbrBackground;
    }
    return sv::win::RegisterWindowClass(windowClass) != 0;
}

} // namespace sv::vcl
