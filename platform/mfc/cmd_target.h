// CCmdTarget: an object with a message map. Dispatch walks the map of the most derived class
// first, then each base map, and runs the first entry that matches.
#pragma once

#include "platform/mfc/message_map.h"
#include "platform/mfc/object.h"

#define afx_msg

struct AFX_CMDHANDLERINFO;

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // Routes a command (nCode CN_COMMAND or a control notification code) to this object's map.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    // Runs the first matching entry of the map chain; FALSE when none matches. Ids and codes
    // are compared only for WM_COMMAND and WM_NOTIFY (reflected notifications: the code, id 0).
    BOOL DispatchMapMessage(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam, LRESULT* result);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};
