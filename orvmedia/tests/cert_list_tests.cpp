// The certificate list over the real CryptoAPI "MY" store of the test prefix: the fixture adds
// self-signed certificates of its own and removes them (and their keys) afterwards.
#include "orvmedia/cert_list.h"
#include "orvmedia/tests/test_certificates.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// What the list should hold, read from the store the way a caller would see it.
struct ExpectedEntry {
    // Quoted subject and issuer names, cut as the list cuts them.
    std::string slot;
    std::vector<uint8_t> thumbprint;
    std::string expiry;
};

// Flags of 0 select the subject, CERT_NAME_ISSUER_FLAG the issuer.
std::string DisplayName(PCCERT_CONTEXT cert, DWORD flags) {
    char buffer[512] = {};
    CertGetNameStringA(cert, CERT_NAME_FRIENDLY_DISPLAY_TYPE, flags, nullptr, buffer, sizeof buffer);
    return buffer;
}

// Reads the store directly through CryptoAPI, so the expected values do not depend on the list
// under test. A store that cannot be opened gives an empty result.
std::vector<ExpectedEntry> ReadStoreInOrder() {
    std::vector<ExpectedEntry> entries;
    HCERTSTORE store = CertOpenStore(CERT_STORE_PROV_SYSTEM_A, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, "MY");
    if (store == nullptr) {
        return entries;
    }
    // Each call frees the context passed in and the last one returns null, so running the loop to
    // its end releases every context. Leaving it early would leak one.
    for (PCCERT_CONTEXT cert = CertEnumCertificatesInStore(store, nullptr); cert != nullptr;
         cert = CertEnumCertificatesInStore(store, cert)) {
        ExpectedEntry entry;
        entry.slot = "\"" + DisplayName(cert, 0) + "\" \"" + DisplayName(cert, CERT_NAME_ISSUER_FLAG) + "\"";
        // 127 characters leave one byte of the slot for the terminator.
        entry.slot.resize(std::min<size_t>(entry.slot.size(), 127));
        entry.thumbprint = test_certs::Thumbprint(cert);
        SYSTEMTIME time{};
        // Converts without a shift to local time, so the date is that of the certificate's UTC
        // expiry.
        FileTimeToSystemTime(&cert->pCertInfo->NotAfter, &time);
        char date[256] = {};
        GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, date, sizeof date);
        entry.expiry = date;
        entries.push_back(entry);
    }
    CertCloseStore(store, 0);
    return entries;
}

// Puts two known certificates into the store for each test. The store may hold others, so the
// tests compare with its current content or search for their own entries.
class CertListTest : public testing::Test {
protected:
    void SetUp() override {
        // Different expiry years, and a friendly name on the second only, let a test tell the two
        // apart.
        first_ = test_certs::AddSelfSigned("OrvDocs Cert One", 2031, nullptr);
        second_ = test_certs::AddSelfSigned("OrvDocs Cert Two", 2032, L"Friendly Two");
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(first_.added && second_.added)
            << "could not add the test certificates, error " << GetLastError();
    }
    void TearDown() override {
        test_certs::Remove(first_);
        test_certs::Remove(second_);
        for (test_certs::TestCert& cert : more_) {
            test_certs::Remove(cert);
        }
        // Rebuilt after the removals, so the module's list does not carry this test's certificates
        // into the next one.
        orv::RebuildCertList(nullptr);
    }

    test_certs::TestCert first_;
    test_certs::TestCert second_;
    // Certificates kept here are removed in TearDown even when an assertion ends the test early.
    std::vector<test_certs::TestCert> more_;
};

TEST_F(CertListTest, ListsTheStoreInOrderInTheQuotedForm) {
    const std::vector<ExpectedEntry> expected = ReadStoreInOrder();
    // Keeps an empty expectation from matching an empty list.
    ASSERT_GE(expected.size(), 2u);
    // The fill byte makes untouched slots recognizable, which the check after the loop relies on.
    std::vector<char> slots(orv::kCertSlotCount * orv::kCertSlotSize, '\x5A');
    const int count = OrvInitCertList(slots.data());
    ASSERT_EQ(count, static_cast<int>(expected.size()));
    bool sawOne = false, sawTwo = false;
    for (int i = 0; i < count; ++i) {
        const char* slot = &slots[orv::kCertSlotSize * i];
        EXPECT_EQ(std::string(slot), expected[i].slot) << "slot " << i;
        // A self-signed certificate is its own issuer, so the same name appears twice.
        sawOne |= std::string(slot) == "\"OrvDocs Cert One\" \"OrvDocs Cert One\"";
        // rfind from position 0 is a prefix test. It shows that the friendly name takes the
        // subject's place and leaves the issuer part open.
        sawTwo |= std::string(slot).rfind("\"Friendly Two\" \"", 0) == 0;
        orv::CertDesc desc;
        ASSERT_TRUE(orv::GetCertDesc(i, desc));
        EXPECT_EQ(desc.expiry, expected[i].expiry) << "slot " << i;
        EXPECT_EQ(desc.thumbprint, expected[i].thumbprint) << "slot " << i;
        EXPECT_EQ(desc.storeKind, 0u);
    }
    EXPECT_TRUE(sawOne && sawTwo);
    EXPECT_EQ(slots[orv::kCertSlotSize * count], '\x5A') << "the slot after the list was written";
}

// A null buffer still builds the list, whose entries are then read through GetCertDesc.
TEST_F(CertListTest, EntriesCarryExpiryFriendlyNameAndThumbprint) {
    ASSERT_GE(OrvInitCertList(nullptr), 2);
    const std::vector<ExpectedEntry> expected = ReadStoreInOrder();
    for (size_t i = 0; i < expected.size(); ++i) {
        orv::CertDesc desc;
        ASSERT_TRUE(orv::GetCertDesc(static_cast<int>(i), desc));
        // Identified by thumbprint, because the position depends on what else the store holds.
        if (desc.thumbprint == second_.thumbprint) {
            EXPECT_EQ(desc.friendlyNameFlag, 1u);
            EXPECT_EQ(desc.subject, "Friendly Two");
            EXPECT_EQ(desc.expiry, test_certs::ShortDate(2032));
        } else if (desc.thumbprint == first_.thumbprint) {
            EXPECT_EQ(desc.friendlyNameFlag, 0u);
            EXPECT_TRUE(desc.friendlyName.empty());
            EXPECT_EQ(desc.expiry, test_certs::ShortDate(2031));
        }
    }
}

TEST_F(CertListTest, ThumbprintLookupByIndexAndOutsideTheList) {
    const int count = OrvInitCertList(nullptr);
    ASSERT_GE(count, 2);
    const std::vector<ExpectedEntry> expected = ReadStoreInOrder();
    for (int i = 0; i < count; ++i) {
        uint8_t out[64] = {};
        uint32_t length = 0;
        ASSERT_TRUE(orv::CopyCertThumbprint(i, out, sizeof out, &length));
        EXPECT_EQ(std::vector<uint8_t>(out, out + length), expected[i].thumbprint);
        // A SHA-1 thumbprint is 20 bytes long.
        EXPECT_EQ(length, 20u);
    }
    // One index below the range, the first one past it and one far beyond. The preset values show
    // that a refused call writes neither the bytes nor the length.
    for (int index : {-1, count, count + 100}) {
        uint8_t out[20];
        std::memset(out, 0xde, sizeof out);
        uint32_t length = 0xdeadbeef;
        EXPECT_FALSE(orv::CopyCertThumbprint(index, out, sizeof out, &length)) << index;
        EXPECT_EQ(length, 0xdeadbeefu);
        EXPECT_EQ(out[0], 0xde);
    }
    // Four bytes cannot hold the 20-byte thumbprint; the call must fail rather than copy a part of
    // it.
    uint8_t small[4];
    uint32_t length = 0xdeadbeef;
    EXPECT_FALSE(orv::CopyCertThumbprint(0, small, sizeof small, &length));
    EXPECT_EQ(length, 0xdeadbeefu);
}

// Equal buffers show that a repeated call rebuilds the list rather than appending to it.
TEST_F(CertListTest, SecondCallGivesTheSameListAndFollowsStoreChanges) {
    std::vector<char> a(orv::kCertSlotCount * orv::kCertSlotSize, 0);
    std::vector<char> b(orv::kCertSlotCount * orv::kCertSlotSize, 0);
    const int first = OrvInitCertList(a.data());
    EXPECT_EQ(OrvInitCertList(b.data()), first);
    EXPECT_EQ(a, b);

    test_certs::Remove(first_);
    // One certificate fewer in the store must show at once, so the list cannot come from an
    // earlier call.
    EXPECT_EQ(OrvInitCertList(b.data()), first - 1);
}

// The opening quote and 126 letters fill the 127 characters, so the closing quote and the issuer
// are cut off.
TEST_F(CertListTest, LongNamesAreCutToTheSlot) {
    const std::string longName(200, 'L');
    test_certs::TestCert longCert = test_certs::AddSelfSigned(longName.c_str(), 2033, nullptr);
    ASSERT_TRUE(longCert.added);
    std::vector<char> slots(orv::kCertSlotCount * orv::kCertSlotSize, '\x5A');
    const int count = OrvInitCertList(slots.data());
    bool found = false;
    for (int i = 0; i < count; ++i) {
        const char* slot = &slots[orv::kCertSlotSize * i];
        // Searched by its beginning, since the store decides the order.
        if (std::strncmp(slot, "\"LLLL", 5) == 0) {
            found = true;
            EXPECT_EQ(std::strlen(slot), 127u);
            EXPECT_EQ(std::string(slot), "\"" + std::string(126, 'L'));
        }
        orv::CertDesc desc;
        ASSERT_TRUE(orv::GetCertDesc(i, desc));
        // Strictly less, which leaves room for a terminator in a text of that size.
        EXPECT_LT(desc.subject.size(), orv::kCertTextSize);
    }
    EXPECT_TRUE(found);
    test_certs::Remove(longCert);
}

TEST_F(CertListTest, AtMostSixtyFourCertificatesAreListed) {
    const size_t present = ReadStoreInOrder().size();
    // Tops the store up to 66 certificates: with 3 present it adds 63, with 66 or more none.
    more_ =
        test_certs::AddSelfSignedSet("OrvDocs Many", present < 66 ? static_cast<int>(66 - present) : 0, 2036);
    for (const test_certs::TestCert& cert : more_) {
        ASSERT_TRUE(cert.added) << "error " << GetLastError();
    }
    const std::vector<ExpectedEntry> expected = ReadStoreInOrder();
    // Two more than the limit of 64, so the cap is really reached.
    ASSERT_GE(expected.size(), 66u);
    // One slot more than the list may use serves as a guard area behind it.
    std::vector<char> slots((orv::kCertSlotCount + 1) * orv::kCertSlotSize, '\x5A');
    EXPECT_EQ(64, OrvInitCertList(slots.data()));
    for (size_t i = 0; i < 64; ++i) {
        EXPECT_EQ(expected[i].slot, std::string(&slots[orv::kCertSlotSize * i])) << "slot " << i;
    }
    // Compared by explicit length, because the untouched guard slot has no terminator.
    EXPECT_EQ(std::string(orv::kCertSlotSize, '\x5A'),
              std::string(&slots[orv::kCertSlotSize * 64], orv::kCertSlotSize))
        << "a 65th slot was written";
    orv::CertDesc desc;
    // Index 63 is the last valid one. The kept list must end at the same place as the slots.
    EXPECT_TRUE(orv::GetCertDesc(63, desc));
    EXPECT_EQ(expected[63].thumbprint, desc.thumbprint);
    EXPECT_FALSE(orv::GetCertDesc(64, desc)) << "a 65th certificate was kept";
}

} // namespace
