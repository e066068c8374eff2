// The address renewal after a switch: its rounds, the entry it reads and the fixed
// access-point address check.
#include "current/engine/core/address_renewal.h"

#include "current/engine/core/os_version_code.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// strncpy fills the rest of each field with zeros, so an entry written a second time keeps nothing
// of its former text. A text as long as its field would stay without a terminator.
void FillEntry(IpInfoEntry& entry, const char* address, const char* description) {
    std::strncpy(entry.IpAddressText, address, sizeof entry.IpAddressText);
    std::strncpy(entry.DescriptionText, description, sizeof entry.DescriptionText);
}

// Answers each read with the next address of its list (the last one repeats) and records the
// calls in order.
class FakeSteps : public AddressRenewalSteps {
public:
    // The description is kept as a pointer and must outlive the object, which string literals do.
    FakeSteps(std::vector<std::string> addresses, const char* firstDescription = "Wireless adapter")
        : addresses_(std::move(addresses)), firstDescription_(firstDescription) {}

    void RequestAutomaticAddress() override { calls.push_back("auto"); }
    bool Wait(unsigned ms) override {
        calls.push_back("wait " + std::to_string(ms));
        // Counts down and reports a stop when it reaches 0. Starting from 2, the first wait
        // returns true and the second false; starting from -1, it moves away from 0.
        return --waitsBeforeStop != 0;
    }
    void ReadIpInformation(IpInfoRecord* info) override {
        calls.push_back("read");
        // The list must not be empty, since size() - 1 would then wrap around.
        const std::string& address = addresses_[reads_ < addresses_.size() ? reads_ : addresses_.size() - 1];
        ++reads_;
        // The scripted address moves to entry 1. Entry 0 holds an address that would end the
        // renewal at once, so reading the wrong entry shows as one round instead of two.
        if (virtualFirst) {
            FillEntry(info->Entry[0], "192.168.173.1", "Virtual WiFi Miniport Adapter");
            FillEntry(info->Entry[1], address.c_str(), firstDescription_);
        } else {
            FillEntry(info->Entry[0], address.c_str(), firstDescription_);
        }
    }

    std::vector<std::string> calls;
    bool virtualFirst = false;
    int waitsBeforeStop = -1; // never

private:
    std::vector<std::string> addresses_;
    size_t reads_ = 0;
    const char* firstDescription_;
};

struct RoundsCase {
    const char* name;
    std::vector<std::string> addresses;
    int osCode;
    bool virtualFirst;
    int rounds;
};

TEST(AddressRenewal, RoundsEndWhenTheSharedAddressIsGone) {
    const RoundsCase kCases[] = {
        {"new address at once", {"10.0.0.7"}, kOsCodeWindowsXp, false, 1},
        {"empty address ends too", {""}, kOsCodeWindowsXp, false, 1},
        {"second round", {"192.168.100.1", "10.0.0.7"}, kOsCodeWindowsXp, false, 2},
        {"case of the text ignored",
         {"192.168.100.1", "192.168.100.1", "10.0.0.7"},
         kOsCodeWindows7X86,
         false,
         3},
        {"kept for five rounds", {"192.168.100.1"}, kOsCodeWindowsXp, false, 5},
        {"Virtual WiFi first: entry 1 read", {"192.168.100.1", "10.0.0.7"}, kOsCodeWindows7X64, true, 2},
    };
    for (const RoundsCase& c : kCases) {
        FakeSteps steps(c.addresses);
        steps.virtualFirst = c.virtualFirst;
        EXPECT_EQ(c.rounds, RenewAddress(steps, c.osCode)) << c.name;
        // This has to be an ASSERT because the loop below indexes the list. Two rounds mean six
        // calls, at indexes 0 to 5.
        ASSERT_EQ(static_cast<size_t>(3 * c.rounds), steps.calls.size()) << c.name;
        for (int round = 0; round < c.rounds; ++round) {
            EXPECT_EQ("auto", steps.calls[3 * round]) << c.name;
            EXPECT_EQ("wait 2000", steps.calls[3 * round + 1]) << c.name;
            EXPECT_EQ("read", steps.calls[3 * round + 2]) << c.name;
        }
    }
}

TEST(AddressRenewal, VirtualWifiEntryCountsOnlyFromWindows7) {
    IpInfoRecord info;
    // Clears the entries and fields that FillEntry does not write.
    std::memset(&info, 0, sizeof info);
    FillEntry(info.Entry[0], "192.168.173.1", "Virtual WiFi Miniport Adapter");
    FillEntry(info.Entry[1], "10.0.0.7", "Wireless adapter");
    // Comparing addresses shows which entry of the record itself was picked. Vista x64 is the last
    // code below Windows 7, so the two checks sit on both sides of the threshold.
    EXPECT_EQ(&info.Entry[1], &OwnAddressEntry(info, kOsCodeWindows7X86));
    EXPECT_EQ(&info.Entry[0], &OwnAddressEntry(info, kOsCodeWindowsVistaX64));
    // Without the virtual adapter in front, entry 0 counts on Windows 7 too.
    FillEntry(info.Entry[0], "10.0.0.8", "Wireless adapter");
    EXPECT_EQ(&info.Entry[0], &OwnAddressEntry(info, kOsCodeWindows7X64));
}

TEST(AddressRenewal, StopRequestEndsAtTheWait) {
    FakeSteps steps({"192.168.100.1"});
    steps.waitsBeforeStop = 2;
    // The interrupted round is counted, although its read never takes place.
    EXPECT_EQ(2, RenewAddress(steps, kOsCodeWindowsXp));
    EXPECT_EQ((std::vector<std::string>{"auto", "wait 2000", "read", "auto", "wait 2000"}), steps.calls);
}

TEST(AddressRenewal, UnterminatedAddressTextIsReadWithinItsField) {
    IpInfoRecord info;
    // No byte of the record is zero, so a comparison that relied on a terminator would run out of
    // the field. The text differs from the fixed address, so the answer is true.
    std::memset(&info, 'A', sizeof info);
    EXPECT_TRUE(NeedsStaticApAddress(true, info));
    // The text now begins with the same digit as the fixed address and still has no end inside its
    // field.
    std::memset(info.Entry[0].IpAddressText, '1', sizeof info.Entry[0].IpAddressText);
    EXPECT_TRUE(NeedsStaticApAddress(true, info));
}

TEST(AddressRenewal, StaticApAddressOnlyWhenReadAndDifferent) {
    struct Case {
        bool readOk;
        const char* address;
        bool needed;
    };
    const Case kCases[] = {
        {true, "10.0.0.7", true},       {true, "", true},
        {true, "169.254.123.1", false}, {false, "10.0.0.7", false},
        {true, "169.254.123.10", true},
    };
    for (const Case& c : kCases) {
        IpInfoRecord info;
        std::memset(&info, 0, sizeof info);
        FillEntry(info.Entry[0], c.address, "Wireless adapter");
        EXPECT_EQ(c.needed, NeedsStaticApAddress(c.readOk, info)) << c.address << " read " << c.readOk;
    }
}

} // namespace
