// Windows Internet connection sharing as the simulated SvlICS presents it: the scenario's
// network connections, and the shared pair kept in the shared state.
#pragma once

#include <string>
#include <vector>

#include "sim/world/scenario.h"
#include "sim/world/shared_state.h"
#include "svllib/svl_records.h"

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

private:
    const IcsSpec* Find(const std::string& name) const;

    std::vector<IcsSpec> connections_;
    SharedState& shared_;
};
