/*
 * Creates a modeless dialog window from a template in the resource module and binds it to a window
 * object supplied by the caller.
 */
#include "platform/mfc/child_dialog.h"

#include "platform/mfc/win_app.h"

namespace {

// The window is routed through its object; DefDlgProc does the rest.
INT_PTR CALLBACK PassiveChildProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

} // namespace

HWND CreateChildDialog(sv::win::WindowObject& object, LPCSTR templateName, HWND parent) {
    HINSTANCE instance = AfxGetResourceHandle();
    HRSRC resource = ::FindResourceA(instance, templateName, MAKEINTRESOURCEA(5) /* RT_DIALOG */);
    HGLOBAL loaded = resource ? ::LoadResource(instance, resource) : nullptr;
    auto* dialogTemplate = loaded ? static_cast<LPCDLGTEMPLATE>(::LockResource(loaded)) : nullptr;
    // A failed find, load or lock ends up as null here.
    if (!dialogTemplate)
        return nullptr;
    AfxInitCommonControls();
    // Must stay alive across the create call, so the window made there is attached to object.
    sv::win::AttachNextWindow attach(object);
    return ::CreateDialogIndirectParamA(instance, dialogTemplate, parent, &PassiveChildProc, 0);
}
