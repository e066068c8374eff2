#include <winsock2.h>

#include "sim/svllib/easy_config_worker.h"

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "sim/svllib/sim_context.h"
#include "sim/world/easy_config_ap.h"

namespace {

constexpr size_t kLargestDatagram = 2048;
// How often the worker looks at its stop flag and its pending leave.
constexpr long kPollMs = 20;
// Bounded waits for the worker to bind and to end.
constexpr DWORD kStopWaitMs = 5000;
constexpr char kJournalName[] = "EasyConfigAP";

std::mutex s_lock;
HANDLE s_thread = nullptr;
std::atomic<bool> s_stop{false};
// Set once the worker's socket is bound, so that the first request cannot come before it.
HANDLE s_bound = nullptr;

struct Outgoing {
    std::vector<std::vector<uint8_t>> datagrams;
    uint32_t replyAddress = 0;
};

// The worker's own state; touched only on its thread.
struct ServedNetworks {
    unsigned generation = 0;
    std::map<size_t, EasyConfigResponder> responders;
    std::optional<size_t> leaving;
    ULONGLONG leaveAt = 0;
};

std::optional<uint32_t> BindAddressOfWorld() {
    SimLock lock;
    for (const NetworkSpec& n : lock.world().Networks())
        if (n.easyConfig.method != 0 && n.easyConfig.responder)
            return n.easyConfig.bindAddress;
    return std::nullopt;
}

Outgoing Answer(ServedNetworks& served, const uint8_t* data, size_t length) {
    Outgoing out;
    SimLock lock;
    World& w = lock.world();
    w.Update();
    if (served.generation != lock.sim().generation) {
        served = ServedNetworks{};
        served.generation = lock.sim().generation;
    }
    const std::optional<size_t> linked = w.LinkedNetwork();
    if (!linked)
        return out;
    const NetworkSpec& network = w.Networks()[*linked];
    if (network.easyConfig.method == 0 || !network.easyConfig.responder)
        return out;
    auto it = served.responders.find(*linked);
    if (it == served.responders.end())
        it = served.responders.emplace(*linked, EasyConfigResponder(network.easyConfig, network.bssid)).first;
    lock.sim().Record(kJournalName, "in " + EasyConfigJournalHex(data, length), "");
    EasyConfigApAnswer answer = it->second.Answer(data, length);
    for (const auto& datagram : answer.datagrams)
        lock.sim().Record(kJournalName, "out " + EasyConfigJournalHex(datagram.data(), datagram.size()), "");
    if (answer.confirm && !served.leaving) {
        served.leaving = *linked;
        served.leaveAt = GetTickCount64() + ULONGLONG(network.easyConfig.leaveMs);
    }
    out.datagrams = std::move(answer.datagrams);
    out.replyAddress = network.easyConfig.replyAddress;
    return out;
}

// After its delay the access point leaves the configuration network; the network it handed out
// is the one to link from then on.
void LeaveWhenDue(ServedNetworks& served) {
    if (!served.leaving || GetTickCount64() < served.leaveAt)
        return;
    SimLock lock;
    if (lock.sim().generation == served.generation && lock.world().LinkedNetwork() == served.leaving) {
        lock.world().Disassociate();
        lock.sim().Record(kJournalName, "leave", "");
    }
    served.leaving.reset();
}

sockaddr_in LoopbackAddress(uint32_t address) {
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_port = htons(kEasyConfigApPort);
    a.sin_addr.s_addr = htonl(address);
    return a;
}

DWORD Serve(uint32_t bindAddress) {
    const sockaddr_in bindTo = LoopbackAddress(bindAddress);
    WSADATA wsa;
    if (WSAStartup(MAKEWORD(2, 2), &wsa) != 0)
        return 1;
    SOCKET s = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    const int reuse = 1;
    if (s == INVALID_SOCKET ||
        setsockopt(s, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&reuse), sizeof reuse) != 0 ||
        bind(s, reinterpret_cast<const sockaddr*>(&bindTo), sizeof bindTo) != 0) {
        if (s != INVALID_SOCKET)
            closesocket(s);
        WSACleanup();
        return 1;
    }
    SetEvent(s_bound);
    ServedNetworks served;
    std::vector<uint8_t> buffer(kLargestDatagram);
    while (!s_stop) {
        LeaveWhenDue(served);
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(s, &readable);
        timeval wait = {0, kPollMs * 1000};
        if (select(0, &readable, nullptr, nullptr, &wait) <= 0)
            continue;
        const int n = recv(s, reinterpret_cast<char*>(buffer.data()), int(buffer.size()), 0);
        if (n <= 0)
            continue; // a datagram larger than any the access point reads is dropped
        // The world lock is released before any socket call.
        const Outgoing out = Answer(served, buffer.data(), size_t(n));
        const sockaddr_in to = LoopbackAddress(out.replyAddress);
        for (const auto& datagram : out.datagrams)
            sendto(s, reinterpret_cast<const char*>(datagram.data()), int(datagram.size()), 0,
                   reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    closesocket(s);
    WSACleanup();
    return 0;
}

// The worker keeps the library loaded while it runs, so an unload cannot pull its code away.
DWORD WINAPI EasyConfigWorker(void* parameter) {
    HMODULE self = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCSTR>(&EasyConfigWorker),
                       &self);
    const DWORD code = Serve(uint32_t(reinterpret_cast<uintptr_t>(parameter)));
    if (self != nullptr)
        FreeLibraryAndExitThread(self, code);
    return code;
}

} // namespace

void StartEasyConfigWorker() {
    std::lock_guard<std::mutex> hold(s_lock);
    if (s_thread != nullptr)
        return;
    const std::optional<uint32_t> bindAddress = BindAddressOfWorld();
    if (!bindAddress)
        return;
    s_stop = false;
    if (s_bound == nullptr)
        s_bound = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ResetEvent(s_bound);
    s_thread = CreateThread(nullptr, 0, EasyConfigWorker, reinterpret_cast<void*>(uintptr_t(*bindAddress)), 0,
                            nullptr);
    if (s_thread == nullptr)
        return;
    // Bound, or failed to bind and ended.
    const HANDLE waitFor[2] = {s_bound, s_thread};
    WaitForMultipleObjects(2, waitFor, FALSE, kStopWaitMs);
}

void StopEasyConfigWorker() {
    std::lock_guard<std::mutex> hold(s_lock);
    if (s_thread == nullptr)
        return;
    s_stop = true;
    if (WaitForSingleObject(s_thread, kStopWaitMs) == WAIT_OBJECT_0) {
        CloseHandle(s_thread);
        s_thread = nullptr;
    }
}
