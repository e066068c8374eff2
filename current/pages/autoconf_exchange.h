// One EasyConfig exchange without sockets or timers: the state machine of the client, driven by
// the datagrams it receives and by a one-second tick. The Win32 side (CAutoconf) owns the
// sockets and the timer and calls in here; tests drive it with a fake port and their own clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>

#include "current/pages/ez_config_protocol.h"

// What the exchange needs of the outside.
class AutoconfPort {
public:
    virtual ~AutoconfPort() = default;
    // Whether the adapter has an IP address; without one no request is sent.
    virtual bool HasAddress() = 0;
    // Sends one datagram to the configured destination; false when the send failed.
    virtual bool Send(const uint8_t* bytes, size_t length) = 0;
    // A confirm could not be sent.
    virtual void ConfirmFailed() = 0;
};

enum AutoconfState : int {
    kAutoconfIdle = 1,
    kAutoconfAwaitReply = 2,
    kAutoconfAwaitResult = 3,
    kAutoconfConfirmed = 4,
};

enum AutoconfEvent : int {
    kAutoconfReplyEvent = 1,
    kAutoconfResultEvent = 2,
    kAutoconfTicksOutEvent = 3,
    kAutoconfLastTicksOutEvent = 4,
};

struct AutoconfSettings {
    int method = kEzConfigPushButton;
    uint8_t clientMac[6] = {};
    uint8_t apBssid[6] = {};
    uint8_t parameter = kEzConfigParameterByte;
    uint8_t digest[kEzConfigDigestSize] = {};
};

// The message of a start that cannot go ahead, or null. The pointers stand for the caller's
// arguments (null = missing).
const char* CheckAutoconfStart(int method, const uint8_t* clientMac, const uint8_t* apBssid,
                               const uint8_t* digest);

// Start values and waits, in ticks of one second.
constexpr int kAutoconfStartTicks = 2;
constexpr int kAutoconfStartRetries = 3;
constexpr int kAutoconfReplyWaitTicks = 10;
constexpr int kAutoconfConfirmedTicks = 3;

// Every public call takes one lock, so datagrams (worker thread) and ticks and result reads
// (window thread) reach the state machine one at a time. The port is called under that lock.
class AutoconfExchange {
public:
    explicit AutoconfExchange(AutoconfPort& port) : m_port(port) {}
    ~AutoconfExchange();
    AutoconfExchange(const AutoconfExchange&) = delete;
    AutoconfExchange& operator=(const AutoconfExchange&) = delete;

    // Sends the first request and waits for the reply (the one-second pause before it is the
    // caller's). A new begin forgets the last exchange.
    void Begin(const AutoconfSettings& settings);
    // Ends the exchange where it stands; an exchange stopped before its end reports no result.
    void Stop();
    // The one-second tick.
    void Tick();
    // One datagram as read from the receive socket.
    void Receive(const uint8_t* data, size_t length);
    // False until an exchange has ended; then the code and, for code 0, the SSID (terminated,
    // 33 bytes) and the 32 key bytes.
    bool GetResult(int* result, char* ssid, uint8_t* key);

    bool Active() const;
    AutoconfState State() const;
    int TickCount() const;
    int RetryCount() const;

private:
    using Action = int (AutoconfExchange::*)();
    struct Transition {
        Action action;
        int next; // 0: stay
    };
    static const Transition AutoconfTransitionTable[4][4];

    void Dispatch(AutoconfEvent event);
    bool SendRequest();
    void SendConfirm();
    int OnReplyReceived();
    int OnRetryTimeout();
    int OnFinalTimeout();
    int OnResultReceived();
    int OnRepeatedResult();
    int NoAction() { return 0; }
    void WipeReceived();

    AutoconfPort& m_port;
    mutable std::mutex m_lock;
    AutoconfSettings m_settings;
    bool m_active = false;
    bool m_ended = false;
    AutoconfState m_state = kAutoconfIdle;
    int m_ticks = 0;
    int m_retries = 0;
    // The datagram being dispatched.
    const uint8_t* m_datagram = nullptr;
    size_t m_datagramLength = 0;
    EzConfigResult m_result{kEzConfigStatusTimeout};
};
