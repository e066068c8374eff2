// The Windows display name the access-point page shows ("Microsoft Windows 7 (Ver 6.1)
// Ultimate Edition Service Pack 1 (build 7601), 64-bit") and the product type it reports.
#pragma once

#include "current/engine/core/os_version_code.h"

#include <cstdint>
#include <string>

enum class OsProcessor { X86, X64, Itanium, Other };

// The suite bits of the extended version record that the name depends on.
enum OsSuite : uint32_t {
    kOsSuiteEnterprise = 0x0002,
    kOsSuiteDatacenter = 0x0080,
    kOsSuitePersonal = 0x0200,
    kOsSuiteBlade = 0x0400,
    kOsSuiteStorageServer = 0x2000,
    kOsSuiteComputeServer = 0x4000,
    kOsSuiteHomeServer = 0x8000,
};

struct OsDisplayFacts {
    OsPlatform platform;
    unsigned major;
    unsigned minor;
    uint32_t build;
    bool workstation;   // the product type of the version record is "workstation"
    uint32_t suiteMask; // OsSuite bits
    bool serverR2;      // the system reports the Server 2003 R2 metric
    OsProcessor processor;
    uint32_t productInfo; // what GetProductInfo answers for 6.x systems
    std::string servicePack;
};

constexpr int kOsStarterEdition = 11;

// Composes the name. Returns 0 with product type 0 for systems older than Windows 2000
// (no NT, or major below 5) and leaves `text` alone; otherwise 1.
int ComposeOsDisplayName(const OsDisplayFacts& facts, std::string* text, int* productType);
