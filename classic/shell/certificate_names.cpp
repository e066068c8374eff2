#include "classic/shell/certificate_names.h"

#include "classic/core/key_page_rules.h"
#include "classic/shell/classic_globals.h"

std::vector<std::string> ReadCertificateNames() {
    if (!g_pfnOrvInitCertList)
        return {};
    std::vector<char> slots(kCertificateSlots * kCertificateSlotSize, '\0');
    return CertificateNamesOfSlots(slots, g_pfnOrvInitCertList(slots.data()));
}
