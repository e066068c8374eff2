// COleMessageFilter: the message filter of an OLE (single-threaded apartment) thread. While a
// call to another program is refused as busy, or an outgoing call waits long, the filter may
// ask the user what to do (the busy and not-responding dialogs, through AfxMessageBox); either
// can be switched off, and the call is then retried, or waited for, without asking.
#pragma once

#include <objidl.h>
#include <windows.h>

class COleMessageFilter : public IMessageFilter {
public:
    COleMessageFilter() = default;
    virtual ~COleMessageFilter();
    COleMessageFilter(const COleMessageFilter&) = delete;
    COleMessageFilter& operator=(const COleMessageFilter&) = delete;

    // Installs the filter for the calling thread (OLE must be initialised on it).
    BOOL Register();
    void Revoke();
    void EnableBusyDialog(BOOL bEnable = TRUE) { m_bEnableBusy = bEnable; }
    void EnableNotRespondingDialog(BOOL bEnable = TRUE) { m_bEnableNotResponding = bEnable; }
    BOOL IsBusyDialogEnabled() const { return m_bEnableBusy; }
    BOOL IsNotRespondingDialogEnabled() const { return m_bEnableNotResponding; }

    // How long a refused or pending call goes on before the dialogs are shown, and how soon a
    // refused call is retried.
    DWORD m_nTimeout = 8000;
    DWORD m_nRetryReply = 100;

    // IMessageFilter.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD callType, HTASK caller, DWORD tickCount,
                                               LPINTERFACEINFO interfaceInfo) override;
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK callee, DWORD tickCount, DWORD rejectType) override;
    DWORD STDMETHODCALLTYPE MessagePending(HTASK callee, DWORD tickCount, DWORD pendingType) override;

private:
    BOOL m_bEnableBusy = TRUE;
    BOOL m_bEnableNotResponding = TRUE;
    bool m_registered = false;
    bool m_notRespondingShown = false;
    IMessageFilter* m_previous = nullptr;
};

// The filter of the application's main thread.
COleMessageFilter* AfxOleGetMessageFilter();
// Initialises OLE on the calling thread and installs AfxOleGetMessageFilter() there.
BOOL AfxOleInit();
// Removes the filter and ends OLE on the calling thread (when AfxOleInit succeeded).
void AfxOleTerm();
