// The store's values: the "ANY" record's bytes, tables over both keys, the documents' writer
// and the StructProfile value.
#include "classic/profiles/classic_profile_store.h"

#include "classic/profiles/classic_profile_table.h"
#include "classic/profiles/tests/classic_test_profiles.h"
#include "classic/profiles/tests/memory_store_backend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class ClassicProfileStoreTest : public ::testing::Test {
protected:
    // Kinds alternate by index: even ones are open networks, odd ones WEP with ten typed digits
    // and default key 1. Records(4) therefore gives Net0 and Net2 open, Net1 and Net3 WEP.
    std::vector<ProfileRecord> Records(int count) {
        std::vector<ProfileRecord> records;
        for (int i = 0; i < count; ++i) {
            const std::string name = "Net" + std::to_string(i);
            records.push_back(i % 2 ? WepRecord(name.c_str(), 10, 1)
                                    : ClassicRecord(name.c_str(), name.c_str()));
        }
        return records;
    }

    // Must stay declared before the store: members are initialised in declaration order, and the
    // store's constructor is handed this backend.
    MemoryStoreBackend backend;
    ClassicProfileStore store{backend};
};

TEST_F(ClassicProfileStoreTest, AnyRecordIsStoredAsOneFlaggedValue) {
    const ProfileRecord any = MakeAnyProfileRecord();
    EXPECT_EQ(0x208u, any.Flags.Bits);
    ASSERT_TRUE(store.WriteProfileTable(&any, 1));
    EXPECT_EQ(Names{"Profile0"}, backend.ValueNames(ClassicStoreKey::Profile));
    const std::vector<uint8_t>& value = backend.Key(ClassicStoreKey::Profile).values["Profile0"];
    // A six-byte header followed by the 1048-byte record.
    ASSERT_EQ(1054u, value.size());
    // The sixth byte marks the last value of the table. A table of one record has it set on its
    // only value.
    const uint8_t header[6] = {'Q', 'o', 'l', 't', 4, 1};
    EXPECT_EQ(0, std::memcmp(header, value.data(), 6));
    // Comparing four bytes includes the terminator, so a longer text that merely begins with ANY
    // would fail.
    EXPECT_EQ(0, std::memcmp("ANY\0", value.data() + 6, 4));
    EXPECT_EQ(0, std::memcmp("ANY\0", value.data() + 6 + 50, 4));
    // Record offset 92 holds the flags in little-endian order, so 0x208 becomes 08 02 00 00.
    // Channel 1 follows as 01 00.
    const uint8_t flagsAndChannel[6] = {0x08, 0x02, 0, 0, 1, 0};
    EXPECT_EQ(0, std::memcmp(flagsAndChannel, value.data() + 6 + 92, 6));
    // The checked fields end at record offset 98 (92 + 6). Every byte after that must be zero, so
    // no stray memory reaches the store.
    for (size_t i = 6 + 98; i < value.size(); ++i)
        ASSERT_EQ(0, value[i]) << "byte " << i;
    EXPECT_EQ(std::string::npos, backend.Text(ClassicStoreKey::AcmProfile, "Profile0").find("sharedKey"));
}

TEST_F(ClassicProfileStoreTest, ShorterTableLeavesOnlyItsValuesInBothKeys) {
    std::vector<ProfileRecord> five = Records(5);
    ASSERT_TRUE(store.WriteProfileTable(five.data(), 5));
    // The second save has to remove Profile3 and Profile4 from both keys, not just overwrite the
    // first three values.
    ASSERT_TRUE(store.WriteProfileTable(five.data(), 3));
    const Names three = {"Profile0", "Profile1", "Profile2"};
    EXPECT_EQ(three, backend.ValueNames(ClassicStoreKey::Profile));
    EXPECT_EQ(three, backend.ValueNames(ClassicStoreKey::AcmProfile));
    std::vector<ProfileRecord> read(kMaxProfiles);
    ASSERT_EQ(3, store.LoadProfileTable(read.data(), kMaxProfiles));
    EXPECT_STREQ("Net2", read[2].ProfileName);
    bool last = false;
    ProfileRecord one{};
    // In the table of five, Profile2 was not the last value. The shorter save must rewrite its
    // header so that a single read reports it as last.
    ASSERT_TRUE(store.ReadProfileSingle("Profile2", &last, &one));
    EXPECT_TRUE(last);
}

// The classic store shares the table reader and writer: a damaged value in the middle hides
// nothing behind it, and a save keeps its bytes.
TEST_F(ClassicProfileStoreTest, DamagedValueInTheMiddleIsSkippedAndKept) {
    std::vector<ProfileRecord> four = Records(4);
    ASSERT_TRUE(store.WriteProfileTable(four.data(), 4));
    // This reference is used again after the next save, so the backend has to keep the same map
    // object for the key.
    auto& values = backend.Key(ClassicStoreKey::Profile).values;
    // Only the first header letter changes, which is enough to make the value unreadable while its
    // length and record stay intact.
    values["Profile1"][0] = 'q';
    const std::vector<uint8_t> damaged = values["Profile1"];
    std::vector<ProfileRecord> read(kMaxProfiles);
    ASSERT_EQ(3, store.LoadProfileTable(read.data(), kMaxProfiles));
    // Loaded records close up over the gap: without Net1, Net2 moves from index 2 to 1 and Net3
    // from 3 to 2.
    EXPECT_STREQ("Net2", read[1].ProfileName);
    EXPECT_STREQ("Net3", read[2].ProfileName);
    // The three good records now need the names Profile0 to Profile2, and Profile1 is still taken
    // by the damaged value. Its bytes must move to Damaged0 before that name is reused.
    ASSERT_TRUE(store.WriteProfileTable(read.data(), 3));
    EXPECT_EQ((Names{"Damaged0", "Profile0", "Profile1", "Profile2"}),
              backend.ValueNames(ClassicStoreKey::Profile));
    EXPECT_TRUE(values["Damaged0"] == damaged);
    // The set-aside value must not count as a profile on later loads.
    EXPECT_EQ(3, store.LoadProfileTable(read.data(), kMaxProfiles));
    EXPECT_STREQ("Net3", read[2].ProfileName);
}

TEST_F(ClassicProfileStoreTest, DocumentsAreAnsiWithoutTerminator) {
    const ProfileRecord record = ClassicRecord("Home", "HomeNet");
    ASSERT_TRUE(store.WriteProfileTable(&record, 1));
    const std::string document = backend.Text(ClassicStoreKey::AcmProfile, "Profile0");
    EXPECT_EQ(0u, document.find("<?xml"));
    EXPECT_EQ('>', document.back());
    // A zero byte anywhere would mean a stored terminator or two-byte characters.
    EXPECT_EQ(std::string::npos, document.find('\0'));
}

TEST_F(ClassicProfileStoreTest, UnwritableTableIsReportedAndTheDocumentsStay) {
    std::vector<ProfileRecord> two = Records(2);
    ASSERT_TRUE(store.WriteProfileTable(two.data(), 2));
    // Only the table's key refuses to open. The save asks for one record, so if the documents were
    // still processed after that failure, Profile1 would disappear from the other key.
    backend.failOpen[int(ClassicStoreKey::Profile)] = true;
    EXPECT_FALSE(store.WriteProfileTable(two.data(), 1));
    EXPECT_EQ((Names{"Profile0", "Profile1"}), backend.ValueNames(ClassicStoreKey::AcmProfile));
}

TEST_F(ClassicProfileStoreTest, EachDocumentThatCannotBeWrittenGetsItsOwnBox) {
    std::vector<ProfileRecord> records = Records(4); // two of them WEP
    backend.failProtect = true;
    // The save still succeeds: a document that cannot be protected costs a warning, not the table.
    // Only the WEP records Net1 and Net3 need protection here, so Profile1 and Profile3 are the
    // documents left out.
    ASSERT_TRUE(store.WriteProfileTable(records.data(), 4));
    EXPECT_EQ((Names{"Warning: Write ACM Profile fail", "Warning: Write ACM Profile fail"}),
              backend.warnings);
    EXPECT_EQ((Names{"Profile0", "Profile2"}), backend.ValueNames(ClassicStoreKey::AcmProfile));
    EXPECT_EQ(4u, backend.ValueNames(ClassicStoreKey::Profile).size());
}

TEST_F(ClassicProfileStoreTest, LoadStopsAtOneHundredWhateverTheCapacity) {
    // The five spare elements let the load below be offered more room than the limit, so the
    // capacity cannot be what stops it.
    std::vector<ProfileRecord> records(kMaxProfiles + 5, ClassicRecord("n", "n"));
    ASSERT_TRUE(store.WriteProfileTable(records.data(), kMaxProfiles));
    auto& values = backend.Key(ClassicStoreKey::Profile).values;
    values["Profile99"][5] = 0; // not flagged last: only the limit ends the read
    // A readable value after the hundredth, so the load cannot end merely because the next name is
    // absent.
    values["Profile100"] = values["Profile0"];
    EXPECT_EQ(kMaxProfiles, store.LoadProfileTable(records.data(), kMaxProfiles + 5));
}

TEST_F(ClassicProfileStoreTest, StructProfileKeepsTheBareRecord) {
    ProfileRecord record = PskRecord("Office", kAuthWpa2Psk, kCipherAes, "office-passphrase");
    store.WriteStructProfile(record);
    // The record alone, without the table's six-byte header: 1054 - 6 = 1048.
    ASSERT_EQ(1048u, backend.Key(ClassicStoreKey::StructProfile).values["StructProfile"].size());
    ProfileRecord read{};
    store.ReadStructProfile(&read);
    EXPECT_STREQ("Office", read.ProfileName);
    EXPECT_STREQ("office-passphrase", read.Passphrase);
}

TEST_F(ClassicProfileStoreTest, StructProfileReadsAtMostTheRecordAndTerminatesItsTexts) {
    ProfileRecord poison;
    // A fill pattern in every byte, so that any write by the read below shows up in the
    // comparison.
    std::memset(&poison, 0xEF, sizeof poison);
    ProfileRecord read = poison;
    store.ReadStructProfile(&read);
    EXPECT_EQ(0, std::memcmp(&poison, &read, sizeof read)) << "a missing value leaves the record";

    // Longer than the 1048-byte record and without a single zero byte, so both the length limit
    // and the termination of texts are put to the test.
    std::vector<uint8_t> longValue(1200, 'x');
    backend.Key(ClassicStoreKey::StructProfile).exists = true;
    backend.Key(ClassicStoreKey::StructProfile).values["StructProfile"] = longValue;
    std::memset(&read, 0, sizeof read);
    store.ReadStructProfile(&read);
    // The name field has 50 bytes, all filled with 'x' by the value. The read puts the terminator
    // in the last one, which leaves 49 characters.
    EXPECT_EQ(49u, std::strlen(read.ProfileName));
    EXPECT_EQ(0, read.MeshId[0]) << "nothing past the classic record";
}

} // namespace
