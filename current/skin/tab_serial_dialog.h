// CTabSerialDialog: hosts the skinned pages inside the skinned main window. Every page is a
// modeless dialog made a hidden child of the owner on one frame rectangle; one page is shown
// at a time, and the wizard sequences' Next and Back buttons walk a back-stack.
#pragma once

#include "current/skin/page_host_core.h"
#include "platform/mfc/wnd.h"

struct CRuntimeClass;

class CTabSerialDialog {
public:
    CTabSerialDialog() = default;
    CTabSerialDialog(const CTabSerialDialog&) = delete;
    CTabSerialDialog& operator=(const CTabSerialDialog&) = delete;
    virtual ~CTabSerialDialog();

    void SetOwner(CWnd* owner) { m_pOwner = owner; }
    void SetFrameRect(int left, int top, int right, int bottom);

    // Creates one page from its class and template (looked up through the current resource
    // handle) and reports it through ppPage; FALSE, with a null page, when no object was made.
    BOOL AddPage(CWnd** ppPage, UINT nIDTemplate, CRuntimeClass* pPageClass);
    // Shows that page, hides all others and repaints the owner; TRUE when the page is hosted.
    BOOL ShowPage(CWnd* pPage);
    void PushPage(CWnd* pPage) { m_core.Push(pPage); }
    CWnd* PopPage() { return m_core.Pop(); }
    CWnd* PopAllPages() { return m_core.PopAll(); }
    CWnd* FirstPushedPage() const { return m_core.Bottom(); }
    // Destroys and deletes every page and empties the list and the back-stack.
    void DestroyPages();

private:
    CWnd* m_pOwner = nullptr;
    PageHostCore<CWnd> m_core;
    RECT m_frame = {0, 0, 100, 100};
};
