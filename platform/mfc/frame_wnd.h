// CFrameWnd: a top-level window with a menu, control bars and a client area of views.
//
// Commands reach the frame first (menu, accelerators, control bars) and are routed: the
// active view (and through it the document), then the frame itself, then the application.
#pragma once

#include "platform/mfc/create_context.h"
#include "platform/mfc/wnd.h"

#include <vector>

class CView;
class CDocument;

// Frame styles beyond the window's: add the document's title to the caption.
constexpr DWORD FWS_ADDTOTITLE = 0x00008000L;

class CFrameWnd : public CWnd {
    DECLARE_DYNAMIC(CFrameWnd)
public:
    CFrameWnd() = default;
    ~CFrameWnd() override;

    // Creates the frame with the menu and title of resource nIDResource (when they exist).
    // Frames live on the heap and own themselves: on failure the object is deleted.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // By default one view of the context's class with id AFX_IDW_PANE_FIRST.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    // Control bars along the edges, the pane (id AFX_IDW_PANE_FIRST) in what is left.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    // Picks the first pane as active view when there is none, sends WM_INITIALUPDATE to every
    // view of the frame (hidden ones too) and shows the frame when asked.
    virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    CDocument* GetActiveDocument() const;

    // Bars that RecalcLayout places (CDialogBar registers itself).
    void AddControlBar(CWnd* pBar, DWORD dwAlignStyle, int height);
    void RemoveControlBar(CWnd* pBar);
    // Runs the update handlers of every control of every bar (idle time).
    void UpdateControlBars();
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    HMENU m_hMenuDefault = nullptr;

protected:
    void PostNcDestroy() override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnInitMenuPopup(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdate(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    CView* m_pViewActive = nullptr;
    CCreateContext* m_pPendingContext = nullptr;
    bool* m_pDeletedWatch = nullptr;

private:
    struct ControlBar {
        CWnd* bar;
        DWORD align;
        int height;
    };
    std::vector<ControlBar> m_bars;
};

// Sent to a frame when the thread is idle: update the control bars' controls.
constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;
// Control bar alignment and behaviour.
constexpr DWORD CBRS_ALIGN_TOP = 0x1000L;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x4000L;
constexpr DWORD CBRS_TOOLTIPS = 0x0010L;
constexpr DWORD CBRS_FLYBY = 0x0020L;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM;
