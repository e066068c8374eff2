// Window classes of the VCL-shaped layer: each VCL class has a window class of its own name
// ("TButton", "TForm1"), either a superclass of the system control it wraps or a class of
// ours that dispatches to the window's object.
#pragma once

#include <windows.h>

namespace sv::vcl {

// Registers `className` once per module; with a system class, as its superclass (same
// procedure, styles and extra bytes). Returns false on failure.
bool RegisterVclClass(const char* className, const char* systemClass);

} // namespace sv::vcl
