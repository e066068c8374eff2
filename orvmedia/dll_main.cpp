// OrvMedia.dll makes its process-wide state at load (the OID exports, which need no session,
// read the Windows version code from it) and does no work at unload.
#include <windows.h>

#include "orvmedia/library_state.h"

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        DisableThreadLibraryCalls(instance);
        orv::Library();
    }
    return TRUE;
}
