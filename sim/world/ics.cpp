/*
 * Keeps the current sharing pair as entries in the shared state and answers queries by setting
 * those entries against the scenario's list of connections. The service holds no copy of the pair,
 * so what one call writes is what the next call reads. IcsHost guards the service with a mutex: it
 * opens or refreshes the state first, then hands out a Hold that carries the lock along with the
 * service, and the lock is released when the Hold goes.
 */
#include "sim/world/ics.h"

#include <cstring>

namespace {

constexpr char kEnabled[] = "ics.enabled";
constexpr char kPrivate[] = "ics.private";
constexpr char kPublic[] = "ics.public";
constexpr char kChosenPublic[] = "ics.chosen_public";

// Cuts the text to fit and terminates it: "abcdef" into 4 bytes becomes "abc". The size must be at
// least 1, because size - 1 would wrap at zero.
void Copy(char* out, size_t size, const std::string& text) {
    size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

} // namespace

const IcsSpec* IcsService::Find(const std::string& name) const {
    for (const IcsSpec& c : connections_)
        if (c.name == name)
            return &c;
    return nullptr;
}

std::vector<IcsConnectionEntry> IcsService::Enumerate(const std::string& privateConnection) const {
    std::vector<IcsConnectionEntry> out;
    IcsPair pair = Sharing();
    for (const IcsSpec& c : connections_) {
        // The private connection is skipped without using up a place in the table.
        if (c.name == privateConnection || out.size() == static_cast<size_t>(kIcsTableEntries))
            continue;
        IcsConnectionEntry e{};
        Copy(e.ConnectionName, sizeof e.ConnectionName, c.name);
        Copy(e.ConnectionDevice, sizeof e.ConnectionDevice, c.device);
        e.ConnectionCharacteristics = c.characteristics;
        e.ConnectionStatus = c.status;
        e.ConnectionShared = pair.enabled && pair.publicConnection == c.name ? 1 : 0;
        out.push_back(e);
    }
    return out;
}

bool IcsService::SetSharing(bool enable, const std::string& privateConnection,
                            const std::string& publicConnection) {
    if (privateConnection.empty())
        return false;
    IcsPair pair = Sharing();
    if (!enable) {
        // A request to stop some other pair fails and leaves the current one running.
        if (!pair.enabled || pair.privateConnection != privateConnection ||
            pair.publicConnection != publicConnection)
            return false;
        DisableAll();
        return true;
    }
    const IcsSpec* pub = Find(publicConnection);
    if (!pub || pub->status != kIcsStatusConnected || pub->characteristics == 0)
        return false;
    // A pair already being shared is simply replaced; it need not be stopped first.
    shared_.SetInt(kEnabled, 1);
    shared_.Set(kPrivate, privateConnection);
    shared_.Set(kPublic, publicConnection);
    return true;
}

IcsPair IcsService::Sharing() const {
    IcsPair pair;
    pair.enabled = shared_.GetBool(kEnabled, false);
    if (pair.enabled) {
        pair.privateConnection = shared_.GetText(kPrivate, "");
        pair.publicConnection = shared_.GetText(kPublic, "");
    }
    return pair;
}

std::string IcsService::DefaultPublic() const {
    std::string chosen = shared_.GetText(kChosenPublic, "");
    // A stored choice wins over the search below. Storing an empty name through SetPublic brings
    // the search back.
    if (!chosen.empty())
        return chosen;
    for (const IcsSpec& c : connections_)
        if (c.status == kIcsStatusConnected && c.characteristics != 0)
            return c.name;
    return {};
}

void IcsService::SetPublic(const std::string& publicConnection) {
    shared_.Set(kChosenPublic, publicConnection);
}

void IcsService::DisableAll() {
    shared_.Set(kEnabled, "");
    shared_.Set(kPrivate, "");
    shared_.Set(kPublic, "");
}

IcsHost::Hold IcsHost::Open(const std::string& statePath) {
    // Waits for the mutex, which is not recursive, so a thread must let go of its Hold before
    // opening again.
    return Prepare(std::unique_lock<std::mutex>(lock_), statePath);
}

std::optional<IcsHost::Hold> IcsHost::TryOpen(const std::string& statePath) {
    std::unique_lock<std::mutex> lock(lock_, std::try_to_lock);
    if (!lock.owns_lock())
        return std::nullopt;
    return Prepare(std::move(lock), statePath);
}

IcsHost::Hold IcsHost::Prepare(std::unique_lock<std::mutex> lock, const std::string& statePath) {
    if (!shared_ || !service_ || shared_->Path() != statePath) {
        // The service refers to the old state, so it has to go before that state is replaced.
        service_.reset();
        shared_ = openState_(statePath);
        service_ = std::make_unique<IcsService>(connections_(), *shared_);
    }
    shared_->Refresh();
    return Hold(std::move(lock), *service_);
}

bool IcsService::Check() {
    const long failures = shared_.GetInt(kIcsCheckFailuresKey, 0);
    if (failures <= 0)
        return true;
    // With a count of 2, two calls answer false and the third answers true.
    shared_.SetInt(kIcsCheckFailuresKey, failures - 1);
    return false;
}
