// The system names the About box and the log show, from the version numbers and suites.
#include "current/engine/core/os_display_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(OsDisplayNameTest, TableOfSystems) {
    const uint32_t dc = kOsSuiteDatacenter, ent = kOsSuiteEnterprise;
    struct Case {
        unsigned major, minor;
        bool workstation;
        // A set of bits: the datacenter and compute server bits together give "Compute Cluster
        // Edition". A workstation ignores the datacenter bit, as the last Windows 2000 row shows
        // with "Professional".
        uint32_t suite;
        bool r2;
        // The 6.1 and 6.0 rows end in "64-bit" or "32-bit" according to this. For 5.2 it changes
        // the name itself, as in "Professional x64 Edition".
        OsProcessor cpu;
        // Selects the edition in the 6.x rows: 1 gives "Ultimate Edition", 11 gives "Starter
        // Edition".
        uint32_t productInfo;
        const char* servicePack;
        const char* text;
        // Reported even when no edition text exists for it: the server row with productInfo 5
        // still expects 5. The 5.x rows expect 0.
        int productType;
    } cases[] = {
        {6, 1, true, 0, false, OsProcessor::X64, 1, "Service Pack 1",
         "Microsoft Windows 7 (Ver 6.1) Ultimate Edition "
         "Service Pack 1 (build 7601), 64-bit",
         1},
        {6, 1, true, 0, false, OsProcessor::X86, 11, "",
         "Microsoft Windows 7 (Ver 6.1) Starter Edition (build 7601), "
         "32-bit",
         kOsStarterEdition},
        {6, 0, true, 0, false, OsProcessor::X86, 6, "",
         "Microsoft Windows Vista (Ver 6.0) Business Edition (build "
         "7601), 32-bit",
         6},
        {6, 1, false, 0, false, OsProcessor::X64, 5, "",
         "Microsoft Windows Server 2008 R2 (Ver 6.1)  (build 7601), "
         "64-bit",
         5}, // a product type without a name appends nothing
        {6, 2, true, 0, false, OsProcessor::Other, 3, "", "Microsoft Home Premium Edition (build 7601)", 3},
        {5, 1, true, kOsSuitePersonal, false, OsProcessor::X86, 0, "Service Pack 3",
         "Microsoft Windows XP (Ver 5.1) "
         "Home Edition Service Pack 3 (build 7601)",
         0},
        {5, 1, true, 0, false, OsProcessor::X86, 0, "",
         "Microsoft Windows XP (Ver 5.1) Professional (build 7601)", 0},
        {5, 2, true, 0, false, OsProcessor::X64, 0, "",
         "Microsoft Windows XP Professional x64 Edition (Ver 5.2)  "
         "(build 7601)",
         0},
        {5, 2, false, ent, true, OsProcessor::X64, 0, "",
         "Microsoft Windows Server 2003 R2 (Ver 5.2), Enterprise x64 "
         "Edition (build 7601)",
         0},
        {5, 2, false, kOsSuiteStorageServer, false, OsProcessor::X86, 0, "",
         "Microsoft Windows Storage Server 2003 "
         "(Ver 5.2) Standard Edition (build 7601)",
         0},
        {5, 2, false, dc | kOsSuiteComputeServer, false, OsProcessor::X86, 0, "",
         "Microsoft Windows Server 2003, "
         "Compute Cluster Edition (build 7601)",
         0},
        {5, 2, false, kOsSuiteBlade, false, OsProcessor::X86, 0, "",
         "Microsoft Windows Server 2003, Web Edition "
         "(build 7601)",
         0},
        {5, 2, false, 0, false, OsProcessor::Itanium, 0, "", "Microsoft Windows Server 2003,  (build 7601)",
         0},
        {5, 0, false, ent, false, OsProcessor::X86, 0, "",
         "Microsoft Windows 2000 (Ver 5.0) Advanced Server (build "
         "7601)",
         0},
        {5, 0, true, dc, false, OsProcessor::X86, 0, "",
         "Microsoft Windows 2000 (Ver 5.0) Professional (build 7601)", 0},
    };
    for (const Case& c : cases) {
        // Filled by position, so the order must match the fields of OsDisplayFacts. Every row uses
        // build 7601, whatever the system, which is why all the texts end with or contain that
        // number.
        OsDisplayFacts facts{OsPlatform::WindowsNt, c.major,      c.minor, 7601,
                             c.workstation,         c.suite,      c.r2,    c.cpu,
                             c.productInfo,         c.servicePack};
        std::string text;
        // Starts at -1, so an expected 0 proves that the function wrote it.
        int productType = -1;
        EXPECT_EQ(1, ComposeOsDisplayName(facts, &text, &productType)) << c.text;
        EXPECT_EQ(c.text, text);
        EXPECT_EQ(c.productType, productType) << c.text;
    }
}

// A return of 0 means no name. The text then keeps its old contents, so a caller must look at the
// return value before using it.
TEST(OsDisplayNameTest, SystemsBeforeWindows2000GiveNoName) {
    for (OsDisplayFacts facts :
         {OsDisplayFacts{OsPlatform::Windows9x, 4, 10, 1998, true, 0, false, OsProcessor::X86, 0, ""},
          OsDisplayFacts{OsPlatform::WindowsNt, 4, 0, 1381, true, 0, false, OsProcessor::X86, 0, ""}}) {
        std::string text = "untouched";
        int productType = -1;
        EXPECT_EQ(0, ComposeOsDisplayName(facts, &text, &productType)) << facts.major;
        EXPECT_EQ("untouched", text);
        // Unlike the text, the product type is reset on this path.
        EXPECT_EQ(0, productType);
    }
}

} // namespace
