/*
 * Runs the process-wide service behind the client handles: it delivers notifications, runs delayed
 * actions and keeps profile documents as hex text in the world's shared store. Broadcast posts to
 * each open client, whose own thread takes the item off its queue and calls the callback. The
 * world lock, taken through Lock(), covers the connection and the documents, while clientsLock_
 * and timerLock_ cover the client list and the timers. A client's lock_ is taken inside
 * clientsLock_, not the other way round.
 */
#include "sim/wlanapi/stand_in_service.h"

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "common/hex_text.h"
#include "sim/env/sim_env.h"
#include "sim/wlanapi/wlan_records.h"

namespace {

constexpr char kOrderKey[] = "wlanapi.order";
constexpr char kXmlPrefix[] = "wlanapi.xml.";
constexpr char kUserPrefix[] = "wlanapi.user.";
constexpr char kFlagsPrefix[] = "wlanapi.flags.";

std::string Hex(const std::string& bytes) {
    return BytesToHex(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Decodes pairs of digits, so "4142" gives AB. The end pointer must have passed both characters,
// which turns down "4g", where strtoul stops early. Empty input decodes to an empty string, not to
// none.
std::optional<std::string> FromHex(const std::string& hex) {
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        char* end = nullptr;
        const std::string pair = hex.substr(i, 2);
        const unsigned long value = std::strtoul(pair.c_str(), &end, 16);
        if (end != pair.c_str() + 2) {
            return std::nullopt;
        }
        out += static_cast<char>(value);
    }
    return out;
}

// Scans into wider locals because %x writes a full unsigned, more than the short and byte fields
// of GUID hold. All 11 parts must match before guid is written, so a failure leaves it unchanged.
bool ParseGuid(const std::string& text, GUID& guid) {
    unsigned long d1;
    unsigned d2, d3, b[8];
    if (std::sscanf(text.c_str(), "{%8lx-%4x-%4x-%2x%2x-%2x%2x%2x%2x%2x%2x}", &d1, &d2, &d3, &b[0], &b[1],
                    &b[2], &b[3], &b[4], &b[5], &b[6], &b[7]) != 11) {
        return false;
    }
    guid.Data1 = d1;
    guid.Data2 = static_cast<unsigned short>(d2);
    guid.Data3 = static_cast<unsigned short>(d3);
    for (int i = 0; i < 8; ++i) {
        guid.Data4[i] = static_cast<unsigned char>(b[i]);
    }
    return true;
}

bool SameNotification(const StandInNotification& a, const StandInNotification& b) {
    return a.source == b.source && a.code == b.code && std::memcmp(&a.guid, &b.guid, sizeof(GUID)) == 0 &&
           a.data == b.data;
}

} // namespace

// The first call measures, the second converts. Passing the length keeps a terminator out of the
// result, and empty text returns early because the API fails on a length of 0.
std::string Utf8Of(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &out[0], size, nullptr,
                        nullptr);
    return out;
}

std::wstring WideOf(const std::string& utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &out[0], size);
    return out;
}

// ---- clients ----

StandInClient::StandInClient() {
    thread_ = std::thread([this] { Run(); });
}

StandInClient::~StandInClient() {
    Stop();
}

// A null callback and an empty source mask both mean unregistered, and each forces the other.
// last_ is cleared so that the first notification after a new registration is not taken for a
// duplicate. Otherwise queued items stay, and go to the new callback if their source fits the new
// mask.
void StandInClient::Register(DWORD sources, bool ignoreDuplicates, WLAN_NOTIFICATION_CALLBACK callback,
                             void* context, DWORD* previous) {
    std::lock_guard<std::mutex> guard(lock_);
    if (previous != nullptr) {
        *previous = sources_;
    }
    sources_ = callback != nullptr ? sources : 0;
    ignoreDuplicates_ = ignoreDuplicates;
    callback_ = sources_ != 0 ? callback : nullptr;
    context_ = context;
    last_.reset();
    if (sources_ == 0) {
        queue_.clear();
    }
}

void StandInClient::Post(const StandInNotification& notification) {
    std::lock_guard<std::mutex> guard(lock_);
    if (stop_ || callback_ == nullptr || (sources_ & notification.source) == 0) {
        return;
    }
    // last_ is the last one queued, not the last delivered, and only a direct repeat is dropped:
    // A, A, B, A is queued as A, B, A.
    if (ignoreDuplicates_ && last_ && SameNotification(*last_, notification)) {
        return;
    }
    last_ = notification;
    queue_.push_back(notification);
    wake_.notify_one();
}

void StandInClient::RequestStop() {
    std::lock_guard<std::mutex> guard(lock_);
    stop_ = true;
    queue_.clear();
    wake_.notify_one();
}

// Joins without holding lock_, which Run has to retake after a callback. It must run on another
// thread, since a thread cannot join itself. A second call finds nothing to join, so the
// destructor may follow an explicit Stop.
void StandInClient::Stop() {
    RequestStop();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void StandInClient::Run() {
    threadId_ = GetCurrentThreadId();
    std::unique_lock<std::mutex> guard(lock_);
    for (;;) {
        wake_.wait(guard, [this] { return stop_ || !queue_.empty(); });
        if (stop_) {
            return;
        }
        StandInNotification n = std::move(queue_.front());
        queue_.pop_front();
        // Copied under the lock, so a Register made during the callback takes effect from the next
        // item. The source is tested again because the registration may have changed since the
        // item was queued.
        WLAN_NOTIFICATION_CALLBACK callback = callback_;
        void* context = context_;
        if (callback == nullptr || (sources_ & n.source) == 0) {
            continue;
        }
        guard.unlock(); // no lock while the callback runs
        WLAN_NOTIFICATION_DATA data{};
        data.NotificationSource = n.source;
        data.NotificationCode = n.code;
        data.InterfaceGuid = n.guid;
        data.dwDataSize = static_cast<DWORD>(n.data.size());
        // Points into the local n, so the data is valid only until the callback returns.
        data.pData = n.data.empty() ? nullptr : n.data.data();
        callback(&data, context);
        guard.lock();
    }
}

// ---- service ----

StandInService& StandInService::Get() {
    // Never destroyed: client threads may outlive static destruction at process exit.
    static StandInService* service = new StandInService();
    return *service;
}

StandInService::StandInService() {
    stopped_ = SimEnv("SV_SIM_WLAN_SERVICE").value_or("") == "stopped";
    // The detached thread uses this object for the rest of the process, so the object must never
    // be destroyed.
    timerThread_ = std::thread([this] { TimerThread(); });
    timerThread_.detach();
}

// hold_ is constructed before this body runs, so the world is already locked when the generations
// are compared and Adopt can use world() directly.
StandInLock::StandInLock(StandInService& service) {
    if (service.generation_ != SimWorld_Generation()) {
        service.Adopt();
    }
}

void StandInService::Adopt() {
    generation_ = SimWorld_Generation();
    connection.reset();
    const std::string error = SimWorldText(SimWorld_ScenarioError);
    if (!error.empty()) {
        journal_.Add("LoadScenario", SimWorldText(SimWorld_ScenarioPath), error);
    }
    // The service keeps the first adapter open unless a driver client chose one already.
    if (world().SelectedIndex() < 0 && world().SelectAdapter(0)) {
        world().Initialize();
    }
}

size_t StandInService::InterfaceCount() {
    return world().AdapterCount();
}

// A guid that does not parse is replaced by one made from the position: index 0 gives Data1 = 1
// with the rest zero, index 1 gives 2.
GUID StandInService::InterfaceGuid(size_t index) {
    GUID guid{};
    if (!ParseGuid(world().Adapter(index).guid, guid)) {
        guid.Data1 = static_cast<unsigned long>(index + 1);
    }
    return guid;
}

std::wstring StandInService::InterfaceDescription(size_t index) {
    return WideOf(world().Adapter(index).description);
}

int StandInService::InterfaceOf(const GUID* guid) {
    if (guid == nullptr) {
        return -1;
    }
    auto lock = Lock();
    for (size_t i = 0; i < InterfaceCount(); ++i) {
        const GUID candidate = InterfaceGuid(i);
        if (std::memcmp(&candidate, guid, sizeof(GUID)) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

StandInClient* StandInService::Open() {
    auto* client = new StandInClient();
    std::lock_guard<std::mutex> guard(clientsLock_);
    clients_.push_back(client);
    return client;
}

bool StandInService::Valid(HANDLE handle) {
    std::lock_guard<std::mutex> guard(clientsLock_);
    for (StandInClient* c : clients_) {
        if (c == handle) {
            return true;
        }
    }
    return false;
}

bool StandInService::Close(StandInClient* client) {
    {
        std::lock_guard<std::mutex> guard(clientsLock_);
        auto it = std::find(clients_.begin(), clients_.end(), client);
        if (it == clients_.end()) {
            return false;
        }
        // Stopped before the handle goes invalid: whoever sees it invalid knows nothing
        // more is delivered.
        client->RequestStop();
        clients_.erase(it);
    }
    // Done outside clientsLock_, because the destructor joins the client's thread and a callback
    // still running there may need that lock, in Valid or Broadcast for instance.
    delete client;
    return true;
}

void StandInService::Broadcast(const StandInNotification& notification) {
    std::lock_guard<std::mutex> guard(clientsLock_);
    for (StandInClient* c : clients_) {
        c->Post(notification);
    }
}

std::optional<StandInConnection> StandInService::Linked() {
    World& w = world();
    if (!w.Linked()) {
        return std::nullopt;
    }
    const LinkRequest& request = w.CurrentRequest();
    // Matched by start time as well as SSID, so a connection kept from an earlier link to the same
    // network is not reported for this one.
    if (connection && connection->linkedSinceMs == w.LinkedSinceMs() && connection->ssid == request.ssid) {
        return connection;
    }
    if (pending && pending->ssid == request.ssid) {
        StandInConnection c = *pending;
        c.linkedSinceMs = w.LinkedSinceMs();
        return c;
    }
    // Neither record fits the link, so it is described from the world's request, with no profile
    // name.
    StandInConnection c;
    c.mode = wlan_connection_mode_discovery_unsecure;
    c.ssid = request.ssid;
    c.infrastructure = request.infrastructure;
    const LinkSecurity& security = request.security;
    c.securityEnabled = security.kind != NetworkSecurity::Open;
    c.oneX = security.kind == NetworkSecurity::Wpa || security.kind == NetworkSecurity::Wpa2 ||
             security.kind == NetworkSecurity::WepDot1x;
    c.auth = AuthOfSecurity(security.kind, security.sharedKeyAuth);
    c.cipher = CipherOfSecurity(security.kind, security.cipher);
    c.linkedSinceMs = w.LinkedSinceMs();
    return c;
}

StandInNotification StandInService::Connection(DWORD code, const StandInConnection& c, DWORD reason) {
    StandInNotification n;
    n.source = WLAN_NOTIFICATION_SOURCE_ACM;
    n.code = code;
    n.guid = InterfaceGuid(0);
    WLAN_CONNECTION_NOTIFICATION_DATA data{};
    data.wlanConnectionMode = static_cast<WLAN_CONNECTION_MODE>(c.mode);
    // One place is kept for the terminator, which the zeroed struct supplies: with a limit of 256,
    // a 300-character name is cut to 255. The SSID carries its length instead.
    const size_t nameLength = std::min<size_t>(c.profileName.size(), WLAN_MAX_NAME_LENGTH - 1);
    std::memcpy(data.strProfileName, c.profileName.data(), nameLength * sizeof(WCHAR));
    data.dot11Ssid.uSSIDLength = static_cast<ULONG>(std::min<size_t>(c.ssid.size(), DOT11_SSID_MAX_LENGTH));
    std::memcpy(data.dot11Ssid.ucSSID, c.ssid.data(), data.dot11Ssid.uSSIDLength);
    data.dot11BssType = c.infrastructure ? dot11_BSS_type_infrastructure : dot11_BSS_type_independent;
    data.bSecurityEnabled = c.securityEnabled;
    data.wlanReasonCode = reason;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&data);
    n.data.assign(bytes, bytes + sizeof data);
    return n;
}

// Keyed by due time; actions due at the same tick run in the order they were added. The wake-up
// makes the thread work out its wait again, as the new timer may be the earliest.
void StandInService::After(uint32_t delayMs, std::function<void()> action) {
    std::lock_guard<std::mutex> guard(timerLock_);
    timers_.emplace(GetTickCount64() + delayMs, std::move(action));
    timerWake_.notify_one();
}

void StandInService::TimerThread() {
    std::unique_lock<std::mutex> guard(timerLock_);
    for (;;) {
        if (timers_.empty()) {
            timerWake_.wait(guard);
            continue;
        }
        // With the first timer due at 1500 and the clock at 1470 it waits up to 30 ms, then looks
        // again, because a wake-up can mean an earlier timer or nothing at all.
        const uint64_t now = GetTickCount64();
        auto first = timers_.begin();
        if (first->first > now) {
            timerWake_.wait_for(guard, std::chrono::milliseconds(first->first - now));
            continue;
        }
        std::function<void()> action = std::move(first->second);
        timers_.erase(first);
        // Released so that the action can call After, which takes the same lock. Actions run one
        // at a time, so a slow one holds up those behind it.
        guard.unlock();
        action();
        guard.lock();
    }
}

// The order is stored as hex names joined by commas, so a comma inside a name cannot split it:
// "4142,43" reads as AB, then C. Entries that do not decode or have no profile are skipped.
std::vector<std::string> StandInService::ProfileOrder() {
    std::vector<std::string> order;
    const std::string text = world().Shared().GetText(kOrderKey, "");
    size_t start = 0;
    while (start < text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            comma = text.size();
        }
        if (auto name = FromHex(text.substr(start, comma - start))) {
            if (world().Profiles().Get(*name)) {
                order.push_back(*name);
            }
        }
        start = comma + 1;
    }
    // Profiles another front wrote, after ours, in name order.
    for (const WlanProfile& p : world().Profiles().List()) {
        if (std::find(order.begin(), order.end(), p.name) == order.end()) {
            order.push_back(p.name);
        }
    }
    return order;
}

void StandInService::SetProfileOrder(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ",") + Hex(name);
    }
    world().Shared().Set(kOrderKey, text);
}

// None is returned both for a missing entry and for one that does not decode.
std::optional<std::string> StandInService::ProfileXml(const std::string& name) {
    auto value = world().Shared().Get(kXmlPrefix + Hex(name));
    return value ? FromHex(*value) : std::nullopt;
}

void StandInService::SetProfileXml(const std::string& name, const std::string& xml) {
    world().Shared().Set(kXmlPrefix + Hex(name), xml.empty() ? "" : Hex(xml));
}

std::optional<std::string> StandInService::UserData(const std::string& name) {
    auto value = world().Shared().Get(kUserPrefix + Hex(name));
    return value ? FromHex(*value) : std::nullopt;
}

void StandInService::SetUserData(const std::string& name, const std::string& xml) {
    world().Shared().Set(kUserPrefix + Hex(name), xml.empty() ? "" : Hex(xml));
}

DWORD StandInService::ProfileFlags(const std::string& name) {
    return static_cast<DWORD>(world().Shared().GetInt(kFlagsPrefix + Hex(name), 0));
}

void StandInService::SetProfileFlags(const std::string& name, DWORD flags) {
    world().Shared().Set(kFlagsPrefix + Hex(name), flags == 0 ? "" : std::to_string(flags));
}
