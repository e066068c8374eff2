// CCmdUI and ON_UPDATE_COMMAND_UI: a handler decides whether a menu item or a control bar's
// control is enabled, checked or what it says. The update is routed like the command itself.
#pragma once

#include "platform/mfc/cmd_target.h"

class CWnd;

// The notification code of update requests (CCmdTarget::OnCmdMsg with the CCmdUI as pExtra).
constexpr int CN_UPDATE_COMMAND_UI = -1;

class CCmdUI {
public:
    UINT m_nID = 0;
    UINT m_nIndex = 0;
    HMENU m_hMenu = nullptr;  // the menu of the item, or nullptr for a control
    CWnd* m_pOther = nullptr; // the control, or nullptr for a menu item

    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    virtual void SetText(LPCSTR lpszText);

    // Offers the update to target's routing; TRUE when a handler took it.
    BOOL DoUpdate(CCmdTarget* target);
    BOOL m_bEnableChanged = FALSE;
};

#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                                  \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), (id), (id),                                        \
     SV_MSG_THUNK(self->memberFxn(reinterpret_cast<CCmdUI*>(lParam)))},
