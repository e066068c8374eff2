// Windows Internet connection sharing as the simulated SvlICS presents it: the scenario's
// network connections, and the shared pair kept in the shared state.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sim/world/scenario.h"
#include "sim/world/shared_state.h"
#include "svllib/svl_records.h"

// The shared-state key counting the CheckICS calls still to fail.
constexpr char kIcsCheckFailuresKey[] = "ics.check_failures";

struct IcsPair {
    bool enabled = false;
    std::string privateConnection;
    std::string publicConnection;
};

class IcsService {
public:
    IcsService(std::vector<IcsSpec> connections, SharedState& shared)
        : connections_(std::move(connections)), shared_(shared) {}

    // The connections other than the private one, at most kIcsTableEntries.
    std::vector<IcsConnectionEntry> Enumerate(const std::string& privateConnection) const;
    // enable: share publicConnection (which must be listed and connected) towards the private
    // one; otherwise stop exactly that pair.
    bool SetSharing(bool enable, const std::string& privateConnection, const std::string& publicConnection);
    IcsPair Sharing() const;
    std::string DefaultPublic() const;
    void SetPublic(const std::string& publicConnection);
    void DisableAll();
    // CheckICS's answer: false while failures asked for by the control command
    // "ics-check-fail N" remain, each answer using one.
    bool Check();

private:
    const IcsSpec* Find(const std::string& name) const;

    std::vector<IcsSpec> connections_;
    SharedState& shared_;
};

// The connection-sharing service of one process, which several threads call: opened on first
// use and opened again when the shared state moves to another file (tests give each run its
// own). Everything, the reopening included, happens under the host's lock.
class IcsHost {
public:
    // The connections of the scenario, and the shared state of a file, for each opening.
    using ConnectionsReader = std::function<std::vector<IcsSpec>()>;
    using StateOpener = std::function<std::unique_ptr<SharedState>(const std::string& path)>;

    IcsHost(ConnectionsReader connections, StateOpener openState)
        : connections_(std::move(connections)), openState_(std::move(openState)) {}

    // The service, up to date with the state file at statePath, for as long as it is held.
    class Hold {
    public:
        IcsService* operator->() const { return service_; }
        IcsService& operator*() const { return *service_; }

    private:
        friend class IcsHost;
        Hold(std::unique_lock<std::mutex> lock, IcsService& service)
            : lock_(std::move(lock)), service_(&service) {}
        std::unique_lock<std::mutex> lock_;
        IcsService* service_;
    };

    Hold Open(const std::string& statePath);
    // As Open, without waiting: nothing while another thread holds the service.
    std::optional<Hold> TryOpen(const std::string& statePath);

private:
    Hold Prepare(std::unique_lock<std::mutex> lock, const std::string& statePath);

    std::mutex lock_;
    ConnectionsReader connections_;
    StateOpener openState_;
    std::unique_ptr<SharedState> shared_;
    std::unique_ptr<IcsService> service_;
};
