#include "platform/vcl/window_classes.h"

#include "platform/win/window_class.h"

namespace sv::vcl {

bool RegisterVclClass(const char* className, const char* systemClass) {
    sv::win::WindowClassSpec spec;
    spec.name = className;
    if (systemClass) {
        WNDCLASSEXA system{};
        system.cbSize = sizeof system;
        if (!GetClassInfoExA(nullptr, systemClass, &system))
            return false;
        spec.style = system.style & ~CS_GLOBALCLASS;
        spec.proc = system.lpfnWndProc;
        spec.windowExtra = system.cbWndExtra;
        spec.cursor = system.hCursor;
        spec.background = system.hbrBackground;
    }
    return sv::win::RegisterWindowClass(spec) != 0;
}

} // namespace sv::vcl
