// CAsyncSocket and CSocket: datagram and stream sockets with MFC's shape. Network events arrive
// through WSAAsyncSelect on a message-only window of the thread that created the socket, so
// OnReceive and its siblings run on that thread while it pumps messages. Winsock is started
// once per process on the first socket.
#pragma once

#include <cstdint>

#include "platform/mfc/cstring.h"

#include <windows.h>

class CAsyncSocket {
public:
    // FD_READ | FD_WRITE | FD_OOB | FD_ACCEPT | FD_CONNECT | FD_CLOSE.
    static constexpr long kAllEvents = 0x3F;
    static constexpr uintptr_t kInvalidSocket = ~uintptr_t(0);

    CAsyncSocket() = default;
    virtual ~CAsyncSocket();
    CAsyncSocket(const CAsyncSocket&) = delete;
    CAsyncSocket& operator=(const CAsyncSocket&) = delete;

    // Socket, then Bind (port 0: any; address null: any local address), then AsyncSelect.
    BOOL Create(UINT nSocketPort = 0, int nSocketType = 1 /* SOCK_STREAM */, long lEvent = kAllEvents,
                LPCSTR lpszSocketAddress = nullptr);
    // The socket alone, with its event selection; options may be set before Bind.
    BOOL Socket(int nSocketType = 1 /* SOCK_STREAM */, long lEvent = kAllEvents);
    BOOL Bind(UINT nSocketPort, LPCSTR lpszSocketAddress = nullptr);
    BOOL AsyncSelect(long lEvent = kAllEvents);
    void Close();

    BOOL SetSockOpt(int nOptionName, const void* lpOptionValue, int nOptionLen, int nLevel = 0xFFFF);
    BOOL GetSockName(CString& rSocketAddress, UINT& rSocketPort);
    // SOCKET_ERROR (-1) on failure, else the bytes sent or received. The host address is a dotted
    // IPv4 address and must be given.
    int SendTo(const void* lpBuf, int nBufLen, UINT nHostPort, LPCSTR lpszHostAddress = nullptr,
               int nFlags = 0);
    int ReceiveFrom(void* lpBuf, int nBufLen, CString& rSocketAddress, UINT& rSocketPort, int nFlags = 0);

    static int GetLastError();

    uintptr_t m_hSocket = kInvalidSocket;

    // Network events, on the creating thread. nErrorCode is the event's Winsock error.
    virtual void OnReceive(int nErrorCode) { (void)nErrorCode; }
    virtual void OnSend(int nErrorCode) { (void)nErrorCode; }
    virtual void OnClose(int nErrorCode) { (void)nErrorCode; }

private:
    // Whose events the notification window routes, and where.
    HWND m_notifyWindow = nullptr;
    friend LRESULT CALLBACK SocketNotifyProc(HWND, UINT, WPARAM, LPARAM);
};

// The class library's blocking socket; here the same datagram and event handling.
class CSocket : public CAsyncSocket {};

// Starts Winsock for the process (again harmless); FALSE when it cannot start.
BOOL AfxSocketInit();
