// The VCL name of a control's window, kept in the window property "SvVclName" as a global
// atom, so that any process (a test, a second program) finds controls by name.
#pragma once

#include <windows.h>

#include <string>

namespace sv::vcl {

constexpr const char* kControlNameProperty = "SvVclName";

// Attaches `name` to the window (replacing an earlier one); an empty name removes it.
void AttachControlName(HWND hwnd, const std::string& name);
void DetachControlName(HWND hwnd);
// The name attached to a window; empty when it has none.
std::string ControlName(HWND hwnd);
// The first window below `root` (children, grandchildren ...) with that name, without regard
// to case; nullptr when there is none.
HWND FindControlByName(HWND root, const std::string& name);

} // namespace sv::vcl
