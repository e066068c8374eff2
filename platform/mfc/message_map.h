// Message maps: tables of entries, each with a small typed thunk that casts the target to the
// class that declared the map and unpacks wParam and lParam for the handler. No member
// pointers are converted, so the tables do not depend on one compiler's member-pointer layout.
//
//   BEGIN_MESSAGE_MAP(CMyDialog, CDialog)
//       ON_BN_CLICKED(IDC_APPLY, OnApply)
//       ON_NOTIFY(NM_DBLCLK, IDC_LIST, OnListDblClk)
//       ON_WM_TIMER()
//   END_MESSAGE_MAP()
#pragma once

#include <windows.h>
#include <commctrl.h>

class CCmdTarget;

// The notification code of menu and accelerator commands.
constexpr int CN_COMMAND = 0;
// A message a control sent its parent (WM_NOTIFY, WM_COMMAND, WM_CTLCOLOR*, WM_DRAWITEM),
// offered back to that control under WM_REFLECT_BASE + message (its *_REFLECT entries) before
// the parent's own map sees it.
constexpr UINT WM_REFLECT_BASE = 0xBC00;
constexpr UINT WM_REFLECT_NOTIFY = WM_REFLECT_BASE + WM_NOTIFY;
constexpr UINT WM_REFLECT_COMMAND = WM_REFLECT_BASE + WM_COMMAND;

struct AFX_MSGMAP_ENTRY {
    using Thunk = BOOL (*)(CCmdTarget* target, UINT message, UINT id, WPARAM wParam, LPARAM lParam,
                           LRESULT* result);
    UINT nMessage; // WM_COMMAND, WM_NOTIFY, or the window or thread message handled
    UINT nCode;    // notification code, for WM_COMMAND and WM_NOTIFY
    UINT nID;      // first control or command id, for WM_COMMAND and WM_NOTIFY
    UINT nLastID;  // last id of the range
    Thunk pfn;     // nullptr ends the table; FALSE from a thunk lets the search go on
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP()                                                                                \
protected:                                                                                                   \
    static const AFX_MSGMAP* GetThisMessageMap();                                                            \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                               \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                                      \
        return GetThisMessageMap();                                                                          \
    }                                                                                                        \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                                        \
        typedef theClass ThisClass;                                                                          \
        typedef baseClass TheBaseClass;                                                                      \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {

#define END_MESSAGE_MAP()                                                                                    \
    { 0, 0, 0, 0, nullptr }                                                                                  \
    }                                                                                                        \
    ;                                                                                                        \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0]};             \
    return &messageMap;                                                                                      \
    }

// The thunk of one entry: `self` is the target as the class that declared the map; the body
// runs with the message's wParam and lParam and answers whether the entry handled it.
#define SV_MSG_THUNK_BODY(...)                                                                               \
    [](CCmdTarget* svTarget, UINT svMessage, UINT svId, WPARAM wParam, LPARAM lParam,                        \
       LRESULT* svResult) -> BOOL {                                                                          \
        ThisClass* self = static_cast<ThisClass*>(svTarget);                                                 \
        (void)self;                                                                                          \
        (void)svMessage;                                                                                     \
        (void)svId;                                                                                          \
        (void)wParam;                                                                                        \
        (void)lParam;                                                                                        \
        (void)svResult;                                                                                      \
        __VA_ARGS__                                                                                          \
    }
// An entry that always handles its message.
#define SV_MSG_THUNK(...) SV_MSG_THUNK_BODY(__VA_ARGS__; return TRUE;)
// An entry whose handler decides whether the message was handled: FALSE lets the search go on
// to later entries and the base maps (and, for a reflection, to the parent).
#define SV_MSG_THUNK_EX(...) SV_MSG_THUNK_BODY(return __VA_ARGS__;)

// Commands and control notifications (WM_COMMAND).
#define ON_COMMAND(id, memberFxn) {WM_COMMAND, CN_COMMAND, (id), (id), SV_MSG_THUNK(self->memberFxn())},
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                              \
    {WM_COMMAND, CN_COMMAND, (id), (idLast), SV_MSG_THUNK(self->memberFxn(svId))},
#define ON_CONTROL(code, id, memberFxn) {WM_COMMAND, (code), (id), (id), SV_MSG_THUNK(self->memberFxn())},
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn)                                                        \
    {WM_COMMAND, (code), (id), (idLast), SV_MSG_THUNK(self->memberFxn(svId))},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
// A notification of this control, reflected from its parent: void handler(). The parent's map
// does not see it.
#define ON_CONTROL_REFLECT(code, memberFxn)                                                                  \
    {WM_REFLECT_COMMAND, static_cast<UINT>(code), 0, 0, SV_MSG_THUNK(self->memberFxn())},

// Notifications (WM_NOTIFY): handler(NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, memberFxn)                                                                       \
    {WM_NOTIFY, static_cast<UINT>(code), (id), (id),                                                         \
     SV_MSG_THUNK(self->memberFxn(reinterpret_cast<NMHDR*>(lParam), svResult))},
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)                                                         \
    {WM_NOTIFY, static_cast<UINT>(code), (id), (idLast),                                                     \
     SV_MSG_THUNK(self->memberFxn(svId, reinterpret_cast<NMHDR*>(lParam), svResult))},
// BOOL handler(UINT id, NMHDR*, LRESULT*): FALSE lets later entries and the base maps see it.
#define ON_NOTIFY_EX_RANGE(code, id, idLast, memberFxn)                                                      \
    {WM_NOTIFY, static_cast<UINT>(code), (id), (idLast),                                                     \
     SV_MSG_THUNK_EX(self->memberFxn(svId, reinterpret_cast<NMHDR*>(lParam), svResult))},

// A notification of this control, reflected from its parent: handler(NMHDR*, LRESULT*). The
// parent's map does not see a notification the control handled.
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                                   \
    {WM_REFLECT_NOTIFY, static_cast<UINT>(code), 0, 0,                                                       \
     SV_MSG_THUNK(self->memberFxn(reinterpret_cast<NMHDR*>(lParam), svResult))},
// BOOL handler(NMHDR*, LRESULT*): FALSE lets the parent's map see the notification too.
#define ON_NOTIFY_REFLECT_EX(code, memberFxn)                                                                \
    {WM_REFLECT_NOTIFY, static_cast<UINT>(code), 0, 0,                                                       \
     SV_MSG_THUNK_EX(self->memberFxn(reinterpret_cast<NMHDR*>(lParam), svResult))},

// Any window message: LRESULT handler(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn)                                                                       \
    {(message), 0, 0, 0, SV_MSG_THUNK(*svResult = self->memberFxn(wParam, lParam))},
// A thread message (no window) of a CWinThread: void handler(WPARAM, LPARAM).
#define ON_THREAD_MESSAGE(message, memberFxn)                                                                \
    {(message), 0, 0, 0, SV_MSG_THUNK(self->memberFxn(wParam, lParam))},

// Standard window messages, to the handlers CWnd declares.
#define ON_WM_TIMER() {WM_TIMER, 0, 0, 0, SV_MSG_THUNK(self->OnTimer(static_cast<UINT_PTR>(wParam)))},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, SV_MSG_THUNK(self->OnPaint())},
#define ON_WM_CREATE()                                                                                       \
    {WM_CREATE, 0, 0, 0, SV_MSG_THUNK(*svResult = self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)))},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, SV_MSG_THUNK(self->OnDestroy())},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, 0, SV_MSG_THUNK(self->OnClose())},
#define ON_WM_SIZE()                                                                                         \
    {WM_SIZE, 0, 0, 0,                                                                                       \
     SV_MSG_THUNK(self->OnSize(static_cast<UINT>(wParam), static_cast<short>(LOWORD(lParam)),                \
                               static_cast<short>(HIWORD(lParam))))},
#define ON_WM_SHOWWINDOW()                                                                                   \
    {WM_SHOWWINDOW, 0, 0, 0,                                                                                 \
     SV_MSG_THUNK(self->OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)))},
#define ON_WM_ERASEBKGND()                                                                                   \
    {                                                                                                        \
        WM_ERASEBKGND, 0, 0, 0,                                                                              \
            SV_MSG_THUNK(CDC svDc; svDc.Attach(reinterpret_cast<HDC>(wParam));                               \
                         *svResult = self->OnEraseBkgnd(&svDc); svDc.Detach())                               \
    }                                                                                                        \
    ,
#define SV_CTLCOLOR_ENTRY(message)                                                                           \
    {                                                                                                        \
        (message), 0, 0, 0,                                                                                  \
            SV_MSG_THUNK(CDC svDc; svDc.Attach(reinterpret_cast<HDC>(wParam));                               \
                         *svResult = reinterpret_cast<LRESULT>(                                              \
                             self->OnCtlColor(&svDc, CWnd::FromHandle(reinterpret_cast<HWND>(lParam)),       \
                                              svMessage - WM_CTLCOLORMSGBOX));                               \
                         svDc.Detach())                                                                      \
    }                                                                                                        \
    ,
// One entry a line, as in a message map; the formatter would fold them.
// clang-format off
#define ON_WM_CTLCOLOR()                                                                                     \
    SV_CTLCOLOR_ENTRY(WM_CTLCOLORMSGBOX)                                                                     \
    SV_CTLCOLOR_ENTRY(WM_CTLCOLOREDIT)                                                                       \
    SV_CTLCOLOR_ENTRY(WM_CTLCOLORLISTBOX)                                                                    \
    SV_CTLCOLOR_ENTRY(WM_CTLCOLORBTN)                                                                        \
    SV_CTLCOLOR_ENTRY(WM_CTLCOLORDLG)                                                                        \
    SV_CTLCOLOR_ENTRY(WM_CTLCOLORSCROLLBAR)                                                                  \
    SV_CTLCOLOR_ENTRY(WM_CTLCOLORSTATIC)
// clang-format on
// The colours of this control, reflected from its parent: HBRUSH CtlColor(CDC*, UINT nCtlColor).
// A null brush leaves the message to the parent.
#define SV_CTLCOLOR_REFLECT_ENTRY(message)                                                                   \
    {WM_REFLECT_BASE + (message), 0, 0, 0, SV_MSG_THUNK_EX([&] {                                             \
         CDC svDc;                                                                                           \
         svDc.Attach(reinterpret_cast<HDC>(wParam));                                                         \
         HBRUSH svBrush = self->CtlColor(&svDc, (message)-WM_CTLCOLORMSGBOX);                                \
         svDc.Detach();                                                                                      \
         *svResult = reinterpret_cast<LRESULT>(svBrush);                                                     \
         return svBrush ? TRUE : FALSE;                                                                      \
     }())},
// clang-format off
#define ON_WM_CTLCOLOR_REFLECT()                                                                             \
    SV_CTLCOLOR_REFLECT_ENTRY(WM_CTLCOLORMSGBOX)                                                             \
    SV_CTLCOLOR_REFLECT_ENTRY(WM_CTLCOLOREDIT)                                                               \
    SV_CTLCOLOR_REFLECT_ENTRY(WM_CTLCOLORLISTBOX)                                                            \
    SV_CTLCOLOR_REFLECT_ENTRY(WM_CTLCOLORBTN)                                                                \
    SV_CTLCOLOR_REFLECT_ENTRY(WM_CTLCOLORDLG)                                                                \
    SV_CTLCOLOR_REFLECT_ENTRY(WM_CTLCOLORSCROLLBAR)                                                          \
    SV_CTLCOLOR_REFLECT_ENTRY(WM_CTLCOLORSTATIC)
// clang-format on
#define SV_MOUSE_ENTRY(message, memberFxn)                                                                   \
    {(message), 0, 0, 0, SV_MSG_THUNK(self->memberFxn(static_cast<UINT>(wParam), CPoint(lParam)))},
#define ON_WM_LBUTTONDOWN() SV_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() SV_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() SV_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() SV_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() SV_MOUSE_ENTRY(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_MOUSEMOVE() SV_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
#define SV_KEY_ENTRY(message, memberFxn)                                                                     \
    {(message), 0, 0, 0,                                                                                     \
     SV_MSG_THUNK(self->memberFxn(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)))},
#define ON_WM_KEYDOWN() SV_KEY_ENTRY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() SV_KEY_ENTRY(WM_KEYUP, OnKeyUp)
#define ON_WM_CHAR() SV_KEY_ENTRY(WM_CHAR, OnChar)
#define ON_WM_SETFOCUS()                                                                                     \
    {WM_SETFOCUS, 0, 0, 0, SV_MSG_THUNK(self->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))))},
#define ON_WM_KILLFOCUS()                                                                                    \
    {WM_KILLFOCUS, 0, 0, 0,                                                                                  \
     SV_MSG_THUNK(self->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))))},
#define ON_WM_GETDLGCODE() {WM_GETDLGCODE, 0, 0, 0, SV_MSG_THUNK(*svResult = self->OnGetDlgCode())},
#define ON_WM_MOUSELEAVE() {WM_MOUSELEAVE, 0, 0, 0, SV_MSG_THUNK(self->OnMouseLeave())},
// The point in screen coordinates, as the message carries it.
#define ON_WM_NCHITTEST()                                                                                    \
    {WM_NCHITTEST, 0, 0, 0, SV_MSG_THUNK(*svResult = self->OnNcHitTest(CPoint(lParam)))},
#define ON_WM_SETCURSOR()                                                                                    \
    {WM_SETCURSOR, 0, 0, 0,                                                                                  \
     SV_MSG_THUNK(*svResult = self->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)),            \
                                                LOWORD(lParam), HIWORD(lParam)))},
#define ON_WM_MOUSEWHEEL()                                                                                   \
    {WM_MOUSEWHEEL, 0, 0, 0,                                                                                 \
     SV_MSG_THUNK(*svResult = self->OnMouseWheel(GET_KEYSTATE_WPARAM(wParam),                                \
                                                 GET_WHEEL_DELTA_WPARAM(wParam), CPoint(lParam)))},
#define SV_SCROLL_ENTRY(message, memberFxn)                                                                  \
    {(message), 0, 0, 0,                                                                                     \
     SV_MSG_THUNK(                                                                                           \
         self->memberFxn(LOWORD(wParam), HIWORD(wParam),                                                     \
                         static_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)))))},
#define ON_WM_HSCROLL() SV_SCROLL_ENTRY(WM_HSCROLL, OnHScroll)
#define ON_WM_VSCROLL() SV_SCROLL_ENTRY(WM_VSCROLL, OnVScroll)
#define ON_WM_SYSCOMMAND()                                                                                   \
    {WM_SYSCOMMAND, 0, 0, 0, SV_MSG_THUNK(self->OnSysCommand(static_cast<UINT>(wParam), lParam))},
#define ON_WM_DRAWITEM()                                                                                     \
    {                                                                                                        \
        WM_DRAWITEM, 0, 0, 0,                                                                                \
            SV_MSG_THUNK(                                                                                    \
                self->OnDrawItem(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));      \
                *svResult = TRUE)                                                                            \
    }                                                                                                        \
    ,
