// The program's icon file "SvWLan.ico" in the program folder, as the About box and the
// no-adapter view draw it.
#pragma once

#include <windows.h>

// nullptr when the file is missing or not an icon; the caller destroys it.
HICON LoadProgramIcon();
// The icon's own size (32 x 32 when it cannot be read).
SIZE ProgramIconSize(HICON icon);
