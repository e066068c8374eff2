// SvWlanDLL, the classic client's layout pack: per-language places of the controls of its
// three skinned windows. Each window passes itself (its object) and the language id from its
// creation handler, before its captions are loaded. Result: -1 for a null window, else 0.
#pragma once

#ifdef SVWLANDLL_BUILD
#define SVWLANDLL_API extern "C" __declspec(dllexport)
#else
#define SVWLANDLL_API extern "C" __declspec(dllimport)
#endif

SVWLANDLL_API int _ReinitializeMainForm(void* mainForm, int langId);
SVWLANDLL_API int _ReinitializeAboutPopPageForm(void* aboutForm, int langId);
SVWLANDLL_API int _ReinitializeDataRateForm(void* dataRateForm, int langId);
