/*
 * Loads the icon from the program folder and measures it through its bitmaps.
 */
#include "current/engine/runtime/program_icon.h"

#include "current/engine/runtime/program_folder.h"

#include <string>

HICON LoadProgramIcon() {
    std::string path = GetProgramFolder() + "SvWLan.ico";
    return static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
}

SIZE ProgramIconSize(HICON icon) {
    SIZE size{32, 32};
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info))
        return size;
    BITMAP bitmap{};
    // An icon without a colour bitmap stacks two masks in hbmMask, so a 32 x 64 bitmap means a 32
    // x 32 icon.
    if (GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap))
        size = {bitmap.bmWidth, info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2};
    // GetIconInfo creates both bitmaps for the caller, who must delete them.
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    if (info.hbmMask)
        DeleteObject(info.hbmMask);
    return size;
}
