/*
 * Has OrvMedia fill a zeroed block of fixed-size slots and copies the names out, with the reported
 * count clamped so that a negative one gives an empty list.
 */
#include "classic/shell/certificate_names.h"

#include "classic/shell/classic_globals.h"
#include "orvmedia/cert_list.h"

#include <algorithm>
#include <cstring>

std::vector<std::string> ReadCertificateNames() {
    std::vector<std::string> names;
    if (!g_pfnOrvInitCertList)
        return names;
    std::vector<char> slots(orv::kCertSlotCount * orv::kCertSlotSize, '\0');
    const int count = std::clamp(g_pfnOrvInitCertList(slots.data()), 0, orv::kCertSlotCount);
    for (int i = 0; i < count; ++i) {
        const char* slot = slots.data() + size_t(i) * orv::kCertSlotSize;
        // Stops at the slot's end even if no null is found there.
        names.emplace_back(slot, strnlen(slot, orv::kCertSlotSize));
    }
    return names;
}
