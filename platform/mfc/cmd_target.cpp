/*
 * Finds the handler for a message or command in a chain of static message maps. OnCmdMsg turns a
 * command into a WM_COMMAND lookup, and DispatchMapMessage starts at the map from the virtual
 * GetMessageMap and follows the base links.
 */
#include "platform/mfc/cmd_target.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    // The null pfn ends the entry loop, and the null base link in messageMap ends the walk.
    static const AFX_MSGMAP_ENTRY noEntries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP messageMap = {nullptr, &noEntries[0]};
    return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    LRESULT ignored = 0;
    // pExtra (the CCmdUI of an update request) reaches the entry's thunk as lParam.
    return DispatchMapMessage(WM_COMMAND, static_cast<UINT>(nCode), nID, 0, reinterpret_cast<LPARAM>(pExtra),
                              &ignored);
}

BOOL CCmdTarget::DispatchMapMessage(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam,
                                    LRESULT* result) {
    bool byId = message == WM_COMMAND || message == WM_NOTIFY || message == WM_REFLECT_NOTIFY ||
                message == WM_REFLECT_COMMAND;
    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn; ++entry) {
            if (entry->nMessage != message)
                continue;
            // Both ends of the id range are inclusive: an entry for 100 to 103 takes 103 but not
            // 104.
            if (byId && (entry->nCode != code || id < entry->nID || id > entry->nLastID))
                continue;
            // An entry that returns false does not end the search; later entries and base maps
            // still get their turn.
            if (entry->pfn(this, message, id, wParam, lParam, result))
                return TRUE;
        }
    }
    return FALSE;
}
