/*
 * Loads the names once, on first use, by mapping two slots to their texts and other slots to
 * "Disabled".
 */
#include "current/pages/tests/test_security_names.h"

#include "current/skin/security_names.h"

const SecurityNames& TestSecurityNames() {
    static const SecurityNames names = [] {
        SecurityNames loaded;
        loaded.Load([](int slot) {
            return slot == kSlotOpen ? "Open" : slot == kSlotShared ? "Shared" : "Disabled";
        });
        return loaded;
    }();
    return names;
}
