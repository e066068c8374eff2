/*
 * Runs an EasyConfig exchange over two UDP sockets, a thread timer and a worker thread, leaving
 * the protocol to m_exchange. Start checks its input, opens the sockets, lets the exchange send
 * its first request and then starts the timer, whose procedure finds the exchange through
 * g_activeAutoconf. Incoming data is announced by a posted message, read in OnDatagram and passed
 * to the exchange, which calls back into Send and ConfirmFailed. Those callbacks run under the
 * exchange's lock, so the lock order is exchange first, socket second.
 */
#include <winsock2.h>

#include "current/pages/autoconf.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "current/engine/runtime/program_messages.h"
#include "current/pages/ez_config_settings.h"
#include "current/pages/ez_config_settings_ini.h"
#include "platform/mfc/win_app.h"
#include "platform/win/message_loop.h"
#include "svllib/netaddrlib.h"
#include "svllib/svllib.h"

std::atomic<CAutoconf*> g_activeAutoconf{nullptr};

namespace {

constexpr UINT_PTR kAutoconfTimerId = 1;
constexpr UINT kAutoconfTickMs = 1000;
constexpr unsigned kStartPauseMs = 1000;
// How long the end of the exchange's thread is awaited; it only has to leave its message loop.
constexpr DWORD kThreadEndWaitMs = 10000;
constexpr char kNoAddressText[] = "0.0.0.0"; // compared with its terminator: 8 bytes

void SleepWait(unsigned ms) {
    Sleep(ms);
}

AutoconfWaitFunction s_wait = SleepWait;
UINT s_tickPeriodMs = kAutoconfTickMs;

// SO_BROADCAST as a one-byte value.
BOOL EnableBroadcast(CAsyncSocket& socket) {
    const char on = 1;
    return socket.SetSockOpt(SO_BROADCAST, &on, sizeof on, SOL_SOCKET);
}

std::string Formatted(const char* format, int value) {
    char text[128];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

void SetAutoconfWaitFunction(AutoconfWaitFunction wait) {
    // Null puts the real sleep back.
    s_wait = wait ? wait : SleepWait;
}

void SetAutoconfTickPeriod(UINT ms) {
    s_tickPeriodMs = ms;
}

// Only posts a notice, so the read and any message box happen on the owner's thread and not inside
// the socket callback.
void CAutoconfSocket::OnReceive(int nErrorCode) {
    if (m_pOwner != nullptr)
        m_pOwner->PostThreadMessage(WM_AUTOCONF_DATAGRAM, 0, 0);
    CSocket::OnReceive(nErrorCode);
}

IMPLEMENT_DYNCREATE(CAutoconf, CWinThread)

CAutoconf::CAutoconf() : m_exchange(*this) {}

CAutoconf::~CAutoconf() {
    Stop();
}

// The common way out of Start: the same teardown as Stop, with a FALSE that Start can return
// directly. Null text means the boxes have already been shown.
BOOL CAutoconf::Fail(const char* text) {
    if (text != nullptr)
        AfxMessageBox(text);
    m_exchange.Stop();
    CloseSockets();
    KillAutoconfTimer();
    // compare_exchange_strong overwrites its expected value when it fails, so it gets a local copy
    // of the pointer.
    CAutoconf* self = this;
    g_activeAutoconf.compare_exchange_strong(self, nullptr);
    return FALSE;
}

BOOL CAutoconf::Start(int method, const BYTE* clientMac, const BYTE* apBssid, BYTE parameter,
                      const BYTE* digest) {
    // Must come before the copies below, which read both addresses without a null check of their
    // own.
    if (const char* refusal = CheckAutoconfStart(method, clientMac, apBssid, digest))
        return Fail(refusal);
    AutoconfSettings settings;
    settings.method = method;
    std::memcpy(settings.clientMac, clientMac, sizeof settings.clientMac);
    std::memcpy(settings.apBssid, apBssid, sizeof settings.apBssid);
    // For the push button method a given digest is ignored and the settings keep their zero bytes.
    if (digest != nullptr && method != kEzConfigPushButton)
        std::memcpy(settings.digest, digest, sizeof settings.digest);
    settings.parameter = parameter;

    // A malformed destination refuses the exchange; it never falls back to the broadcast.
    const std::string destination = ReadEzConfigDestinationText();
    uint32_t address = 0;
    if (!ParseEzConfigDestination(destination, &address)) {
        const std::string text = "Invalid EasyConfig destination address: " + destination.substr(0, 64);
        return Fail(text.c_str());
    }
    m_destination = destination;

    // The boxes wait until the socket lock is released.
    std::vector<std::string> boxes;
    {
        std::lock_guard<std::mutex> hold(m_socketLock);
        m_skRecv.reset(new CAutoconfSocket(this));
        // SO_REUSEADDR lets a local peer share the port.
        const int reuse = 1;
        m_skSend.reset(new CAutoconfSocket(nullptr));
        // The order matters: the socket must exist before an option can be set, and SO_REUSEADDR
        // has an effect only when set before the bind. The first step that fails ends the chain.
        if (!m_skRecv->Socket(SOCK_DGRAM, CAsyncSocket::kAllEvents) ||
            !m_skRecv->SetSockOpt(SO_REUSEADDR, &reuse, sizeof reuse, SOL_SOCKET) ||
            !m_skRecv->Bind(kEzConfigPort)) {
            // Saved at once, because later calls may change the thread's last error before it is
            // formatted.
            const int error = CAsyncSocket::GetLastError();
            boxes.push_back(Formatted("Cannot open socket on port: %d\n", kEzConfigPort));
            boxes.push_back(Formatted("m_skRecv->Create Error(%d)", error));
        } else if (!EnableBroadcast(*m_skRecv)) {
            boxes.push_back(Formatted("m_skRecv->SetSockOpt Error(%d)", CAsyncSocket::GetLastError()));
        } else if (!m_skSend->Create(0, SOCK_DGRAM)) {
            const int error = CAsyncSocket::GetLastError();
            boxes.push_back(Formatted("Cannot open socket on port: %d\n", 0));
            boxes.push_back(Formatted("m_skSend->Create Error(%d)", error));
        } else if (!EnableBroadcast(*m_skSend)) {
            boxes.push_back(Formatted("m_skSend->SetSockOpt Error(%d)!", CAsyncSocket::GetLastError()));
        }
    }
    if (!boxes.empty()) {
        for (const std::string& box : boxes)
            AfxMessageBox(box.c_str());
        return Fail(nullptr);
    }

    s_wait(kStartPauseMs);
    // Begin sends the first request through Send, which takes m_socketLock. That lock is not
    // recursive, so it has to be released before this point.
    m_exchange.Begin(settings);
    g_activeAutoconf = this;
    // A second Start would otherwise lose the id of the running timer and leave it ticking.
    KillAutoconfTimer();
    // Without a window SetTimer ignores the requested id and returns one of its own, so the
    // returned value is what KillTimer needs. The procedure runs from the message loop of the
    // thread that called Start.
    m_timerId = SetTimer(nullptr, kAutoconfTimerId, s_tickPeriodMs, AutoconfTimerProc);
    if (m_timerId == 0)
        return Fail(nullptr);
    return TRUE;
}

void CAutoconf::Stop() {
    m_exchange.Stop();
    CloseSockets();
    KillAutoconfTimer();
    CAutoconf* self = this;
    g_activeAutoconf.compare_exchange_strong(self, nullptr);
}

BOOL CAutoconf::GetResult(int* result, char* ssid, BYTE* key) {
    return m_exchange.GetResult(result, ssid, key) ? TRUE : FALSE;
}

// A message posted to a thread has no window, so DispatchMessage would deliver it nowhere; it is
// taken here, and TRUE ends its handling.
BOOL CAutoconf::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->hwnd == nullptr && pMsg->message == WM_AUTOCONF_DATAGRAM) {
        OnDatagram();
        return TRUE;
    }
    return CWinThread::PreTranslateMessage(pMsg);
}

void CAutoconf::OnDatagram() {
    if (!m_exchange.Active())
        return;
    uint8_t buffer[kEzConfigReceiveBufferSize];
    int length = SOCKET_ERROR;
    {
        // Held for the read only. Receive may answer with a confirm through Send, which takes this
        // same lock and would deadlock if it were still held.
        std::lock_guard<std::mutex> hold(m_socketLock);
        if (!m_skRecv)
            return;
        CString from;
        UINT port = 0;
        length = m_skRecv->ReceiveFrom(buffer, int(sizeof buffer), from, port);
    }
    // A datagram longer than the buffer fails to read and is dropped.
    if (length < 0)
        return;
    m_exchange.Receive(buffer, size_t(length));
    // Reads and clears the flag in one step, so a failure is shown once. The box opens after
    // Receive has returned and released the exchange's lock.
    if (m_confirmFailed.exchange(false))
        AfxMessageBox(Formatted("Send CONFIRM failed [%d]!", m_confirmError.load()).c_str());
}

bool CAutoconf::HasAddress() {
    unsigned char mac[kSvMacTextSize] = {};
    SV_GetMacAddress(mac);
    IpInfoRecord info;
    std::memset(&info, 0, sizeof info);
    if ((GetIpInformation(mac, &info) & 0xFF) == 0)
        return false;
    return std::memcmp(info.Entry[0].IpAddressText, kNoAddressText, sizeof kNoAddressText) != 0;
}

bool CAutoconf::Send(const uint8_t* bytes, size_t length) {
    std::lock_guard<std::mutex> hold(m_socketLock);
    // CloseSockets may have run on the other thread in the meantime; the send then counts as
    // failed.
    if (!m_skSend)
        return false;
    return m_skSend->SendTo(bytes, int(length), kEzConfigPort, m_destination.c_str()) != SOCKET_ERROR;
}

void CAutoconf::ConfirmFailed() {
    // Called under the exchange's lock: the box waits until the datagram is dispatched.
    m_confirmError = CAsyncSocket::GetLastError();
    m_confirmFailed = true;
}

void CAutoconf::CloseSockets() {
    std::lock_guard<std::mutex> hold(m_socketLock);
    m_skRecv.reset();
    m_skSend.reset();
}

void CAutoconf::KillAutoconfTimer() {
    if (m_timerId != 0)
        KillTimer(nullptr, m_timerId);
    // Zero marks that no timer runs, which lets Stop, Fail and Start call this repeatedly.
    m_timerId = 0;
}

// A timer procedure gets no user pointer, so the exchange comes from the global; a tick still
// queued after Stop finds null and does nothing.
void CALLBACK AutoconfTimerProc(HWND, UINT, UINT_PTR, DWORD) {
    if (CAutoconf* active = g_activeAutoconf.load())
        active->OnTick();
}

CAutoconf* StartAutoconfThread() {
    CWinThread* thread =
        AfxBeginThread(RUNTIME_CLASS(CAutoconf), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    auto* autoconf = dynamic_cast<CAutoconf*>(thread);
    if (autoconf == nullptr)
        return nullptr;
    // Cleared while the thread is still suspended. Once running, it could end and delete its own
    // object, leaving the caller with a dangling pointer.
    autoconf->m_bAutoDelete = FALSE;
    autoconf->ResumeThread();
    return autoconf;
}

void EndAutoconfThread(CAutoconf*& autoconf) {
    if (autoconf == nullptr)
        return;
    // Stop comes first so that no socket or timer produces further work while the thread is
    // leaving its loop.
    autoconf->Stop();
    autoconf->PostThreadMessage(WM_QUIT, 0, 0);
    // The thread runs on this object, so it may be deleted only after the handle is signaled. The
    // destructor's second Stop finds nothing left to close.
    if (sv::win::WaitWithMessages(autoconf->m_hThread, kThreadEndWaitMs) == sv::win::WaitResult::Signaled)
        delete autoconf;
    autoconf = nullptr;
}
