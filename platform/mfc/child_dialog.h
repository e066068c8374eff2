// A child dialog window from a template in the resource module, routed through its object
// from the first message on (form views and dialog bars).
#pragma once

#include "platform/win/window_object.h"

#include <windows.h>

// The new window, or nullptr when the template is missing or creation fails.
HWND CreateChildDialog(sv::win::WindowObject& object, LPCSTR templateName, HWND parent);
