// Text values of the program under HKEY_LOCAL_MACHINE: "Software\SvWLan" looks first in its
// subkey named after the program's folder (g_installFolder), then in the key itself.
#pragma once

#include <windows.h>

constexpr char kUtilityRegKey[] = "Software\\SvWLan";

// Reads the value into buffer; *size is the buffer's size on entry and on return the bytes
// given back with the terminator (0 when nothing was read). The text is always terminated (a value that fills
// the buffer is cut by one byte); a missing value or one that is not text gives an empty text. Errors are not
// reported.
void ReadUtilityRegValue(const char* subKey, const char* valueName, char* buffer, DWORD* size);
// Writes REG_SZ with its terminator, only into a key that exists (the subkey first).
void WriteUtilityRegValue(const char* subKey, const char* valueName, const char* text);
