// CCreateContext: what a frame needs to build its views (the view class and the document).
#pragma once

struct CRuntimeClass;
class CDocument;
class CSingleDocTemplate;
class CView;
class CFrameWnd;

struct CCreateContext {
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CSingleDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

// Window ids the frame gives its parts: the first pane of the client area and its control bars.
constexpr unsigned AFX_IDW_PANE_FIRST = 0xE900;
constexpr unsigned AFX_IDW_PANE_LAST = 0xE9FF;
// Sent to every view of a frame once its document is ready (CView::OnInitialUpdate).
constexpr unsigned WM_INITIALUPDATE = 0x0364;
