/*
 * Wraps IPv4 Winsock sockets in objects whose events arrive as virtual calls. Socket enters the
 * handle in a shared map and AsyncSelect has Winsock post events to a hidden window of the calling
 * thread; SocketNotifyProc looks the handle up and calls OnReceive, OnSend or OnClose. That thread
 * must therefore pump messages. Failures leave their code in WSAGetLastError. winsock2.h comes
 * first because windows.h may otherwise bring in the older winsock.h, whose declarations clash
 * with it.
 */
#include <winsock2.h>

#include "platform/mfc/async_socket.h"

#include <cstdio>
#include <map>
#include <mutex>

#include "common/ipv4_text.h"

#include "platform/win/window_class.h"

namespace {

constexpr UINT WM_SOCKET_NOTIFY = WM_APP + 0x3A0;
constexpr char kNotifyClass[] = "SvSocketNotifyWindow";

// Sockets by handle, for the notification windows of every thread.
std::mutex g_socketsLock;
// Call only with g_socketsLock held. The map does not own the sockets; Close takes them out.
std::map<uintptr_t, CAsyncSocket*>& Sockets() {
    static std::map<uintptr_t, CAsyncSocket*> sockets;
    return sockets;
}

// One per thread, because a window's messages are delivered only to the thread that created it.
thread_local HWND t_notifyWindow = nullptr;

// The dotted address and the port of `address`.
void AddressOf(const sockaddr_in& address, CString& text, UINT& port) {
    const u_long host = ntohl(address.sin_addr.s_addr);
    char dotted[16] = {};
    std::snprintf(dotted, sizeof dotted, "%lu.%lu.%lu.%lu", (host >> 24) & 0xFF, (host >> 16) & 0xFF,
                  (host >> 8) & 0xFF, host & 0xFF);
    text = dotted;
    port = ntohs(address.sin_port);
}

// A dotted IPv4 address. inet_pton exists only from Windows Vista on, and inet_addr also takes
// octal, hexadecimal and short forms.
bool ParseDotted(LPCSTR text, in_addr* address) {
    uint32_t host = 0;
    if (text == nullptr || !ParseDottedIpv4(text, &host))
        return false;
    address->s_addr = htonl(host);
    return true;
}

// For binding, where null or empty means every local interface. SendTo calls ParseDotted directly,
// so there a missing address is an error.
bool ParseAddress(LPCSTR text, in_addr* address) {
    if (text == nullptr || *text == '\0') {
        address->s_addr = htonl(INADDR_ANY);
        return true;
    }
    return ParseDotted(text, address);
}

} // namespace

// wParam is the socket handle; lParam packs the event and its error code. The window comparison
// below rejects a stale message whose handle value now belongs to a socket served by another
// window. The socket is not touched after its handler returns, so a handler may close it.
LRESULT CALLBACK SocketNotifyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_SOCKET_NOTIFY)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    CAsyncSocket* socket = nullptr;
    {
        // Held for the lookup only: a handler that calls Close takes this same lock, and
        // std::mutex cannot be locked twice by one thread.
        std::lock_guard<std::mutex> hold(g_socketsLock);
        auto it = Sockets().find(uintptr_t(wParam));
        if (it != Sockets().end())
            socket = it->second;
    }
    // A socket closed since the event was posted is gone from the map.
    if (socket == nullptr || socket->m_notifyWindow != hwnd)
        return 0;
    const int error = WSAGETSELECTERROR(lParam);
    switch (WSAGETSELECTEVENT(lParam)) {
    case FD_READ:
        socket->OnReceive(error);
        break;
    case FD_WRITE:
        socket->OnSend(error);
        break;
    case FD_CLOSE:
        socket->OnClose(error);
        break;
    default:
        break;
    }
    return 0;
}

namespace {

// Reuses the thread's window while it exists and makes a new one if it was destroyed. HWND_MESSAGE
// makes it message-only: never visible and not reached by broadcasts.
HWND ThreadNotifyWindow() {
    if (t_notifyWindow != nullptr && IsWindow(t_notifyWindow))
        return t_notifyWindow;
    sv::win::WindowClassSpec spec;
    spec.name = kNotifyClass;
    spec.proc = SocketNotifyProc;
    if (sv::win::RegisterWindowClass(spec) == 0)
        return nullptr;
    t_notifyWindow = CreateWindowExA(0, kNotifyClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                     sv::win::CurrentModule(), nullptr);
    return t_notifyWindow;
}

} // namespace

// Winsock is started once, on the first call, even if several threads arrive together; a failure
// is remembered and not retried.
BOOL AfxSocketInit() {
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return started ? TRUE : FALSE;
}

CAsyncSocket::~CAsyncSocket() {
    Close();
}

// Fails if the object already has a socket. The map entry is made before AsyncSelect so that the
// first event finds it.
BOOL CAsyncSocket::Socket(int nSocketType, long lEvent) {
    if (!AfxSocketInit() || m_hSocket != kInvalidSocket)
        return FALSE;
    SOCKET s = ::socket(AF_INET, nSocketType, 0);
    if (s == INVALID_SOCKET)
        return FALSE;
    m_hSocket = uintptr_t(s);
    {
        std::lock_guard<std::mutex> hold(g_socketsLock);
        Sockets()[m_hSocket] = this;
    }
    if (lEvent != 0 && !AsyncSelect(lEvent)) {
        // Saved because Close calls Winsock again and could replace the code the caller needs.
        const int error = WSAGetLastError();
        Close();
        WSASetLastError(error);
        return FALSE;
    }
    return TRUE;
}

BOOL CAsyncSocket::Bind(UINT nSocketPort, LPCSTR lpszSocketAddress) {
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(u_short(nSocketPort));
    if (!ParseAddress(lpszSocketAddress, &address.sin_addr)) {
        WSASetLastError(WSAEINVAL);
        return FALSE;
    }
    return ::bind(SOCKET(m_hSocket), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

// When binding fails the socket is closed again, so the object is empty and Create can be retried.
BOOL CAsyncSocket::Create(UINT nSocketPort, int nSocketType, long lEvent, LPCSTR lpszSocketAddress) {
    if (!Socket(nSocketType, lEvent))
        return FALSE;
    if (!Bind(nSocketPort, lpszSocketAddress)) {
        const int error = WSAGetLastError();
        Close();
        WSASetLastError(error);
        return FALSE;
    }
    return TRUE;
}

BOOL CAsyncSocket::AsyncSelect(long lEvent) {
    HWND window = ThreadNotifyWindow();
    if (window == nullptr)
        return FALSE;
    // Set before events are requested, since SocketNotifyProc drops messages whose window does not
    // match. WSAAsyncSelect also makes the socket nonblocking.
    m_notifyWindow = window;
    return WSAAsyncSelect(SOCKET(m_hSocket), window, WM_SOCKET_NOTIFY, lEvent) == 0;
}

// The entry is erased before closesocket, because from then on the system may give the same handle
// value to a new socket on another thread, whose entry would be lost. A second call does nothing.
void CAsyncSocket::Close() {
    if (m_hSocket == kInvalidSocket)
        return;
    {
        std::lock_guard<std::mutex> hold(g_socketsLock);
        Sockets().erase(m_hSocket);
    }
    ::closesocket(SOCKET(m_hSocket));
    m_hSocket = kInvalidSocket;
    m_notifyWindow = nullptr;
}

BOOL CAsyncSocket::SetSockOpt(int nOptionName, const void* lpOptionValue, int nOptionLen, int nLevel) {
    return ::setsockopt(SOCKET(m_hSocket), nLevel, nOptionName, static_cast<const char*>(lpOptionValue),
                        nOptionLen) == 0;
}

BOOL CAsyncSocket::GetSockName(CString& rSocketAddress, UINT& rSocketPort) {
    sockaddr_in address = {};
    int length = sizeof address;
    if (::getsockname(SOCKET(m_hSocket), reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return FALSE;
    AddressOf(address, rSocketAddress, rSocketPort);
    return TRUE;
}

int CAsyncSocket::SendTo(const void* lpBuf, int nBufLen, UINT nHostPort, LPCSTR lpszHostAddress, int nFlags) {
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(u_short(nHostPort));
    // No address is no destination: nothing is sent to the broadcast address unasked.
    if (!ParseDotted(lpszHostAddress, &address.sin_addr)) {
        WSASetLastError(WSAEINVAL);
        return SOCKET_ERROR;
    }
    return ::sendto(SOCKET(m_hSocket), static_cast<const char*>(lpBuf), nBufLen, nFlags,
                    reinterpret_cast<sockaddr*>(&address), sizeof address);
}

// The sender's address and port are written only on success. On a nonblocking socket an empty
// queue also returns SOCKET_ERROR, with WSAEWOULDBLOCK; a datagram longer than nBufLen fails with
// WSAEMSGSIZE and its excess is lost.
int CAsyncSocket::ReceiveFrom(void* lpBuf, int nBufLen, CString& rSocketAddress, UINT& rSocketPort,
                              int nFlags) {
    sockaddr_in address = {};
    int length = sizeof address;
    const int received = ::recvfrom(SOCKET(m_hSocket), static_cast<char*>(lpBuf), nBufLen, nFlags,
                                    reinterpret_cast<sockaddr*>(&address), &length);
    if (received == SOCKET_ERROR)
        return SOCKET_ERROR;
    AddressOf(address, rSocketAddress, rSocketPort);
    return received;
}

// The code is kept per thread and later calls may change it, so read it right after the failure,
// on the same thread.
int CAsyncSocket::GetLastError() {
    return WSAGetLastError();
}
