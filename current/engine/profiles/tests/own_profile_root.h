// For tests: a registry key of the test program's own where the current client's profile store
// keeps its values instead of the machine's key.
#pragma once

#include "current/engine/profiles/profile_store_keys.h"
#include "platform/win/tests/own_registry_root.h"

class OwnProfileRoot : public OwnRegistryRoot {
public:
    explicit OwnProfileRoot(const std::string& name) : OwnRegistryRoot(name, SetProfileStoreRoot) {}
};
