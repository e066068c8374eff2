// The layout pack's entries: each applies its window's table for the language. The pack
// keeps no state; a language without a layout changes nothing.
#include "svwlandll/svwlandll.h"

#include "classic/shell/about_pop_page.h"
#include "classic/shell/data_rate.h"
#include "classic/shell/main_form.h"
#include "svwlandll/layout_tables.h"

#include <windows.h>

namespace {

constexpr int kNoWindow = -1;
constexpr int kApplied = 0;

template <class Form> int Reinitialize(void* window, const LayoutRow<Form>* rows, size_t count, int langId) {
    if (!window)
        return kNoWindow;
    ApplyLayout(*static_cast<Form*>(window), rows, count, langId);
    return kApplied;
}

} // namespace

SVWLANDLL_API int _ReinitializeMainForm(void* mainForm, int langId) {
    return Reinitialize<TMain_Form>(mainForm, kMainFormLayout, kMainFormLayoutCount, langId);
}

SVWLANDLL_API int _ReinitializeAboutPopPageForm(void* aboutForm, int langId) {
    return Reinitialize<TAbout_Pop_Page>(aboutForm, kAboutLayout, kAboutLayoutCount, langId);
}

SVWLANDLL_API int _ReinitializeDataRateForm(void* dataRateForm, int langId) {
    return Reinitialize<TData_Rate>(dataRateForm, kDataRateLayout, kDataRateLayoutCount, langId);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
