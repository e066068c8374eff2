// The layout pack's entries. The per-language tables come later; until then every language
// keeps the design places.
#include "svwlandll/svwlandll.h"

#include <windows.h>

namespace {

constexpr int kNoWindow = -1;
constexpr int kApplied = 0;

int Reinitialize(void* form, int /*langId*/) {
    return form ? kApplied : kNoWindow;
}

} // namespace

SVWLANDLL_API int _ReinitializeMainForm(void* mainForm, int langId) {
    return Reinitialize(mainForm, langId);
}

SVWLANDLL_API int _ReinitializeAboutPopPageForm(void* aboutForm, int langId) {
    return Reinitialize(aboutForm, langId);
}

SVWLANDLL_API int _ReinitializeDataRateForm(void* dataRateForm, int langId) {
    return Reinitialize(dataRateForm, langId);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
