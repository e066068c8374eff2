// The library's one export besides its resources: the adapter model it belongs to.
#include <windows.h>

#include <cstring>

#include "brennic_ids.h"

// C++ linkage on purpose: the export carries its decorated name, not a plain C one.
__declspec(dllexport) void GetImgDescription(char** text) {
    // The caller owns a buffer of at least sizeof(BRENNICIMG_MODEL_TEXT) bytes.
    if (text == nullptr || *text == nullptr)
        return;
    std::memcpy(*text, BRENNICIMG_MODEL_TEXT, sizeof(BRENNICIMG_MODEL_TEXT));
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
