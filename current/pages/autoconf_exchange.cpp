/*
 * Carries one client exchange through a table of states and events. Begin sends the request and
 * sets the counters; Tick and Receive turn passing time and datagrams into events, and Dispatch
 * looks up the action and changes state only if the action accepts. GetResult delivers the outcome
 * once the machine is back in idle. Dispatch and the actions run with m_lock already held, so they
 * must not call the public methods, which would lock it again.
 */
#include "current/pages/autoconf_exchange.h"

#include <cstring>

#include "common/secure_wipe.h"

const char* CheckAutoconfStart(int method, const uint8_t* clientMac, const uint8_t* apBssid,
                               const uint8_t* digest) {
    if (clientMac == nullptr || apBssid == nullptr)
        return "Parameter error, no mac address!";
    if (method != kEzConfigPushButton && method != kEzConfigFirstQuestionAnswer &&
        method != kEzConfigQuestionAnswer)
        return "Parameter error, invalid mode!";
    if (method != kEzConfigPushButton && digest == nullptr)
        return "Parameter error, no digest!";
    return nullptr;
}

// Rows: states Idle, AwaitReply, AwaitResult, Confirmed; columns: events 1 to 4.
const AutoconfExchange::Transition AutoconfExchange::AutoconfTransitionTable[4][4] = {
    {{nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}},
    {{&AutoconfExchange::OnReplyReceived, kAutoconfAwaitResult},
     {nullptr, 0},
     {&AutoconfExchange::OnRetryTimeout, 0},
     {&AutoconfExchange::OnFinalTimeout, kAutoconfIdle}},
    {{nullptr, 0},
     {&AutoconfExchange::OnResultReceived, kAutoconfConfirmed},
     {&AutoconfExchange::OnFinalTimeout, kAutoconfIdle},
     {&AutoconfExchange::OnFinalTimeout, kAutoconfIdle}},
    {{nullptr, 0},
     {&AutoconfExchange::OnRepeatedResult, 0},
     {&AutoconfExchange::NoAction, kAutoconfIdle},
     {&AutoconfExchange::NoAction, kAutoconfIdle}},
};

AutoconfExchange::~AutoconfExchange() {
    WipeReceived();
}

void AutoconfExchange::WipeReceived() {
    WipeSecretBytes(&m_result, sizeof m_result);
    // Set after the wipe, which covers the code too. Until a result is parsed the outcome reads as
    // a timeout, for which GetResult copies neither SSID nor key.
    m_result.code = kEzConfigStatusTimeout;
}

void AutoconfExchange::Begin(const AutoconfSettings& settings) {
    std::lock_guard<std::mutex> hold(m_lock);
    m_settings = settings;
    WipeReceived();
    m_ended = false;
    m_state = kAutoconfAwaitReply;
    m_ticks = kAutoconfStartTicks;
    m_retries = kAutoconfStartRetries;
    // The outcome is not checked here: if nothing could be sent, the first timeout two ticks later
    // tries again.
    SendRequest();
    m_active = true;
}

// Leaves m_ended alone, so an exchange that had already ended can still be read after the stop.
void AutoconfExchange::Stop() {
    std::lock_guard<std::mutex> hold(m_lock);
    m_active = false;
    m_state = kAutoconfIdle;
}

void AutoconfExchange::Tick() {
    std::lock_guard<std::mutex> hold(m_lock);
    // A counter at zero has run out and stays quiet until an action sets it again.
    if (!m_active || m_ticks <= 0)
        return;
    if (--m_ticks > 0)
        return;
    // Compares the count before the decrement. From 3, the timeouts at ticks 2, 4 and 6 see 3, 2
    // and 1 and resend; the one at tick 8 sees 0 and ends the wait, after four requests in all.
    const int retriesBefore = m_retries--;
    Dispatch(retriesBefore <= 0 ? kAutoconfLastTicksOutEvent : kAutoconfTicksOutEvent);
}

void AutoconfExchange::Receive(const uint8_t* data, size_t length) {
    std::lock_guard<std::mutex> hold(m_lock);
    if (!m_active)
        return;
    const EzConfigInbound kind = ClassifyEzConfigDatagram(data, length, m_settings.clientMac);
    if (kind == EzConfigInbound::Ignored)
        return;
    // Borrowed from the caller for the length of Dispatch only, and cleared afterwards so that no
    // stale pointer remains.
    m_datagram = data;
    m_datagramLength = length;
    Dispatch(kind == EzConfigInbound::Reply ? kAutoconfReplyEvent : kAutoconfResultEvent);
    m_datagram = nullptr;
    m_datagramLength = 0;
}

bool AutoconfExchange::GetResult(int* result, char* ssid, uint8_t* key) {
    std::lock_guard<std::mutex> hold(m_lock);
    // Idle alone is not enough, since it is also the state before the first Begin and after a
    // Stop.
    if (m_state != kAutoconfIdle || !m_ended)
        return false;
    if (result)
        *result = m_result.code;
    if (m_result.code == kEzConfigStatusSuccess) {
        if (ssid)
            std::memcpy(ssid, m_result.ssid, sizeof m_result.ssid);
        if (key)
            std::memcpy(key, m_result.key, sizeof m_result.key);
    }
    return true;
}

bool AutoconfExchange::Active() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_active;
}

AutoconfState AutoconfExchange::State() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_state;
}

int AutoconfExchange::TickCount() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_ticks;
}

int AutoconfExchange::RetryCount() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_retries;
}

void AutoconfExchange::Dispatch(AutoconfEvent event) {
    // States and events count from 1, the table from 0. An empty cell drops the event, such as a
    // result arriving while the reply is still awaited.
    const Transition& t = AutoconfTransitionTable[m_state - 1][event - 1];
    if (t.action == nullptr)
        return;
    // A negative return rejects the event: the state stays and the wait goes on.
    if ((this->*t.action)() < 0)
        return;
    if (t.next != 0) {
        m_state = AutoconfState(t.next);
        if (m_state == kAutoconfIdle)
            m_ended = true;
    }
}

// False covers both a missing address and a failed send; OnRetryTimeout gives the retry back in
// either case.
bool AutoconfExchange::SendRequest() {
    if (!m_port.HasAddress())
        return false;
    const std::vector<uint8_t> request = BuildEzConfigRequest(
        m_settings.method, m_settings.clientMac, m_settings.apBssid, m_settings.parameter, m_settings.digest);
    return m_port.Send(request.data(), request.size());
}

void AutoconfExchange::SendConfirm() {
    const std::vector<uint8_t> confirm = BuildEzConfigConfirm(m_settings.clientMac, m_settings.apBssid);
    if (!m_port.Send(confirm.data(), confirm.size()))
        m_port.ConfirmFailed();
}

// A reply from another access point leaves the tick counter untouched, so it cannot prolong the
// wait.
int AutoconfExchange::OnReplyReceived() {
    if (std::memcmp(EzConfigSourceMac(m_datagram), m_settings.apBssid, 6) != 0)
        return -1;
    m_ticks = kAutoconfReplyWaitTicks;
    return 0;
}

int AutoconfExchange::OnRetryTimeout() {
    const bool sent = SendRequest();
    m_ticks = kAutoconfStartTicks;
    // An attempt without an address does not use up a retry.
    if (!sent)
        ++m_retries;
    return 0;
}

int AutoconfExchange::OnFinalTimeout() {
    m_result.code = kEzConfigStatusTimeout;
    return 0;
}

int AutoconfExchange::OnResultReceived() {
    if (std::memcmp(EzConfigSourceMac(m_datagram), m_settings.apBssid, 6) != 0)
        return -1;
    // The confirm goes out whatever the result says, and a failed send does not stop the result
    // from being stored.
    SendConfirm();
    WipeReceived();
    m_result = ParseEzConfigResult(m_datagram, m_datagramLength);
    // Keeps the exchange open for three more ticks to answer repeats; GetResult returns false
    // until they have passed.
    m_ticks = kAutoconfConfirmedTicks;
    return 0;
}

int AutoconfExchange::OnRepeatedResult() {
    // Only the chosen access point's notices are answered.
    if (std::memcmp(EzConfigSourceMac(m_datagram), m_settings.apBssid, 6) != 0)
        return -1;
    // Confirms again without parsing or resetting the ticks, so repeats neither change the stored
    // result nor delay the end.
    SendConfirm();
    return 0;
}
