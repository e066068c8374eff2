/*
 * Composes the name strictly from left to right: product, edition, service pack, build and, from
 * major 6 on, the word size. Version 5.2 is handed to AppendServer2003, while the 6.x editions
 * come from a table of product numbers. The text is built in a local string and stored only at the
 * end, so a refused system leaves the caller's text untouched.
 */
#include "current/engine/core/os_display_name.h"

namespace {

// A number outside the table gives an empty text, so the name simply goes on without an edition.
const char* EditionOfProductInfo(uint32_t productInfo) {
    switch (productInfo) {
    case 1:
        return "Ultimate Edition";
    case 2:
        return "Home Basic Edition";
    case 3:
        return "Home Premium Edition";
    case 4:
    case 10:
        return "Enterprise Edition";
    case 6:
        return "Business Edition";
    case 7:
        return "Standard Edition";
    case 8:
        return "Datacenter Edition";
    case 9:
        return "Small Business Server";
    case 11:
        return "Starter Edition";
    case 12:
        return "Datacenter Edition (core installation)";
    case 13:
        return "Standard Edition (core installation)";
    case 14:
        return "Enterprise Edition (core installation)";
    case 15:
        return "Enterprise Edition for Itanium-based Systems";
    case 17:
        return "Web Server Edition";
    case 18:
        return "Cluster Server Edition";
    case 25:
        return "Small Business Server Premium Edition";
    default:
        return "";
    }
}

bool Has(uint32_t mask, uint32_t bit) {
    return (mask & bit) != 0;
}

void AppendServer2003(const OsDisplayFacts& f, std::string& text) {
    // The first match wins. The storage and home server suites are compared as whole masks, not as
    // bits: 0x2000 gives the storage server text, but 0x2002 falls through to the tests below.
    if (f.serverR2)
        text += "Windows Server 2003 R2 (Ver 5.2), ";
    else if (f.suiteMask == kOsSuiteStorageServer)
        text += "Windows Storage Server 2003 (Ver 5.2) ";
    else if (f.suiteMask == kOsSuiteHomeServer)
        text += "Windows Home Server (Ver 5.2) ";
    else if (f.workstation && f.processor == OsProcessor::X64)
        text += "Windows XP Professional x64 Edition (Ver 5.2) ";
    else
        text += "Windows Server 2003, ";
    // Server editions do not apply to a workstation; the XP x64 text already contains its own.
    if (f.workstation)
        return;
    const uint32_t suite = f.suiteMask;
    if (f.processor == OsProcessor::Itanium) {
        // In every branch Datacenter is tested before Enterprise, so a mask of 0x0082, which holds
        // both bits, gives Datacenter. Itanium has no Standard fallback and may add nothing.
        if (Has(suite, kOsSuiteDatacenter))
            text += "Datacenter Edition for Itanium-based Systems";
        else if (Has(suite, kOsSuiteEnterprise))
            text += "Enterprise Edition for Itanium-based Systems";
    } else if (f.processor == OsProcessor::X64) {
        if (Has(suite, kOsSuiteDatacenter))
            text += "Datacenter x64 Edition";
        else if (Has(suite, kOsSuiteEnterprise))
            text += "Enterprise x64 Edition";
        else
            text += "Standard x64 Edition";
    } else if (Has(suite, kOsSuiteComputeServer)) {
        text += "Compute Cluster Edition";
    } else if (Has(suite, kOsSuiteDatacenter)) {
        text += "Datacenter Edition";
    } else if (Has(suite, kOsSuiteEnterprise)) {
        text += "Enterprise Edition";
    } else if (Has(suite, kOsSuiteBlade)) {
        text += "Web Edition";
    } else {
        text += "Standard Edition";
    }
}

} // namespace

// For example, version 5.1 with the personal suite bit, "Service Pack 3" and build 2600 gives
// "Microsoft Windows XP (Ver 5.1) Home Edition Service Pack 3 (build 2600)". The product type is
// the product number for major 6 and 0 for other versions, even when the result is 1.
int ComposeOsDisplayName(const OsDisplayFacts& f, std::string* text, int* productType) {
    if (f.platform != OsPlatform::WindowsNt || f.major < 5) {
        *productType = 0;
        return 0;
    }
    std::string name = "Microsoft ";
    if (f.major == 6) {
        if (f.minor == 0)
            name += f.workstation ? "Windows Vista (Ver 6.0) " : "Windows Server 2008 (Ver 6.0) ";
        else if (f.minor == 1)
            name += f.workstation ? "Windows 7 (Ver 6.1) " : "Windows Server 2008 R2 (Ver 6.1) ";
        // No separator is added here because the version texts above end with a space.
        name += EditionOfProductInfo(f.productInfo);
    } else if (f.major == 5 && f.minor == 2) {
        AppendServer2003(f, name);
    } else if (f.major == 5 && f.minor == 1) {
        name += "Windows XP (Ver 5.1) ";
        name += Has(f.suiteMask, kOsSuitePersonal) ? "Home Edition" : "Professional";
    } else if (f.major == 5 && f.minor == 0) {
        name += "Windows 2000 (Ver 5.0) ";
        if (f.workstation)
            name += "Professional";
        else if (Has(f.suiteMask, kOsSuiteDatacenter))
            name += "Datacenter Server";
        else if (Has(f.suiteMask, kOsSuiteEnterprise))
            name += "Advanced Server";
        else
            name += "Server";
    }
    // The separating space comes with the service pack, so a system without one gets no double
    // space.
    if (!f.servicePack.empty())
        name += " " + f.servicePack;
    name += " (build " + std::to_string(f.build) + ")";
    // Itanium and other processors get no suffix, and neither does any 5.x system.
    if (f.major > 5) {
        if (f.processor == OsProcessor::X64)
            name += ", 64-bit";
        else if (f.processor == OsProcessor::X86)
            name += ", 32-bit";
    }
    *text = name;
    *productType = f.major == 6 ? static_cast<int>(f.productInfo) : 0;
    return 1;
}
