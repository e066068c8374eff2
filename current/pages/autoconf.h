// CAutoconf: one EasyConfig exchange with its sockets, its one-second thread timer and its own
// user-interface thread, over the portable AutoconfExchange. Start, Stop, GetResult and the
// timer run on the window thread; the receive socket's notices reach the exchange's thread as
// WM_AUTOCONF_DATAGRAM, where the datagram is read and dispatched.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "current/pages/autoconf_exchange.h"
#include "platform/mfc/async_socket.h"
#include "platform/mfc/win_thread.h"

class CAutoconf;

// A datagram socket of an exchange; the receive socket has the exchange as owner and tells its
// thread of each datagram, the send socket has none.
class CAutoconfSocket : public CSocket {
public:
    explicit CAutoconfSocket(CAutoconf* owner) : m_pOwner(owner) {}
    void OnReceive(int nErrorCode) override;

    CAutoconf* m_pOwner;
};

class CAutoconf : public CWinThread, private AutoconfPort {
    DECLARE_DYNCREATE(CAutoconf)
public:
    CAutoconf();
    ~CAutoconf() override;

    // Opens the sockets, sends the first request after a one-second pause and starts the timer;
    // every refusal shows its box and leaves no socket or timer behind.
    BOOL Start(int method, const BYTE* clientMac, const BYTE* apBssid, BYTE parameter, const BYTE* digest);
    void Stop();
    // FALSE until an exchange has ended; then the code and, for code 0, the SSID (33 bytes,
    // terminated) and the 32 key bytes.
    BOOL GetResult(int* result, char* ssid, BYTE* key);

    BOOL InitInstance() override { return TRUE; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Reads one datagram from the receive socket and hands it to the exchange.
    void OnDatagram();
    // One tick of the one-second timer.
    void OnTick() { m_exchange.Tick(); }

    const AutoconfExchange& Exchange() const { return m_exchange; }

private:
    bool HasAddress() override;
    bool Send(const uint8_t* bytes, size_t length) override;
    void ConfirmFailed() override;
    BOOL Fail(const char* text);
    void CloseSockets();
    void KillAutoconfTimer();

    AutoconfExchange m_exchange;
    // Guards the socket pointers: the exchange's thread reads and sends while the window thread
    // may stop. Never held while the exchange's lock is taken.
    std::mutex m_socketLock;
    std::unique_ptr<CAutoconfSocket> m_skRecv;
    std::unique_ptr<CAutoconfSocket> m_skSend;
    std::string m_destination;
    UINT_PTR m_timerId = 0;
    // A confirm that could not be sent, shown once the exchange's lock is released.
    std::atomic<int> m_confirmError{0};
    std::atomic<bool> m_confirmFailed{false};
};

// The exchange AutoconfTimerProc drives; Start sets it, Stop and the destructor clear it when it
// points to that exchange.
extern std::atomic<CAutoconf*> g_activeAutoconf;

void CALLBACK AutoconfTimerProc(HWND hwnd, UINT message, UINT_PTR id, DWORD time);

// The one-second pause before the first request; tests replace it.
using AutoconfWaitFunction = void (*)(unsigned ms);
void SetAutoconfWaitFunction(AutoconfWaitFunction wait);
// The timer's period (default 1000 ms); tests lengthen it and call AutoconfTimerProc themselves.
void SetAutoconfTickPeriod(UINT ms);

// The exchange's thread, created suspended and owned by the caller (no auto-delete), then
// resumed; null when it cannot start.
CAutoconf* StartAutoconfThread();
// Stops the exchange, ends its thread with WM_QUIT, waits for it (pumping, bounded) and deletes
// it; clears the pointer. A thread that does not end in time is left running and not deleted.
void EndAutoconfThread(CAutoconf*& autoconf);
