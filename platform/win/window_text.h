// Texts of windows and string resources as std::string (ANSI).
#pragma once

#include <windows.h>

#include <string>

namespace sv::win {

std::string GetWindowTextString(HWND hwnd);
std::string GetClassNameString(HWND hwnd);
// The text of a control of a dialog or any parent window by its id.
std::string GetItemTextString(HWND parent, int id);
// A string-table entry of a module; empty when it has none.
std::string LoadStringResource(HINSTANCE module, UINT id);

} // namespace sv::win
