// The profile store against the real registry, below a key of this test's own.
#include "current/engine/profiles/profile_store.h"

#include "common/profile_value.h"
#include "current/engine/profiles/profile_store_keys.h"
#include "platform/win/registry_profile_key.h"
#include "current/engine/profiles/tests/fake_profile_driver.h"
#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "platform/win/registry_key.h"

#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <atomic>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

using sv::win::RegistryKey;

namespace {

// Output buffers are filled with this byte before a call, so a test can tell an untouched buffer
// from a written one. Four of them read as a 32-bit value give 0xEFEFEFEF.
constexpr unsigned char kPoisonByte = 0xEF;

// Fixture that points the store at a scratch key below HKEY_CURRENT_USER and at a fake driver, so
// key paths in the tests are relative to m_root. The process id in the key name keeps test
// processes running at the same time apart.
class ProfileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_rootPath = "Software\\SvTest\\profile_store_" + std::to_string(GetCurrentProcessId());
        // A run that ended before TearDown may have left a tree under a reused process id; its
        // values would upset the counts checked below.
        RegistryKey::DeleteTree(HKEY_CURRENT_USER, m_rootPath);
        m_root = RegistryKey::Create(HKEY_CURRENT_USER, m_rootPath, KEY_ALL_ACCESS);
        ASSERT_TRUE(m_root.IsOpen()) << m_root.Status();
        // The store gets the bare handle, so m_root has to stay open until TearDown has pointed
        // the store elsewhere.
        SetProfileStoreRoot(m_root.Get());
        SetProfileDriver(&m_driver);
        ResetProcessState();
        // The install folder and the last four characters of the driver path name the table's key:
        // Software\SvWLan\Store Test Folder\Profile\6405.
        g_installFolder = "Store Test Folder";
        g_driverPath.Set("C:\\Windows\\system32\\drivers\\svl6405");
        g_opMode = kOpModeStation;
        g_adapterReady = 1;
        g_osCode = kOsCodeWindows7X86;
        g_apProfileName = "Access Point Mode";
    }
    void TearDown() override {
        // The globals are switched away first, and only then is the handle closed and the tree
        // deleted, so the store isn't left with a closed root.
        SetProfileStoreRoot(HKEY_LOCAL_MACHINE);
        SetProfileDriver(nullptr);
        m_root.Close();
        RegistryKey::DeleteTree(HKEY_CURRENT_USER, m_rootPath);
        // RegDeleteKeyA refuses a key that still has subkeys, so the shared parent stays while
        // another test process has its key below it.
        RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\SvTest");
    }

    // Asks for full access. The profile keys admit only SYSTEM and Administrators, so the account
    // running the tests must be one of these. The returned key may not be open; check IsOpen()
    // before relying on it.
    RegistryKey OpenUnderRoot(const std::string& path) {
        return RegistryKey::Open(m_root.Get(), path, KEY_ALL_ACCESS);
    }

    std::string m_rootPath;
    RegistryKey m_root;
    FakeProfileDriver m_driver;
};

// Builds records that differ in name, SSID and mostly in channel and mesh id, so a record read
// back at the wrong place shows. With prefix "p", record 15 is "p15" with SSID "net-p15", channel
// 15 % 14 + 1 = 2 and mesh id "p".
std::vector<ProfileRecord> MakeTable(int count, const char* prefix) {
    std::vector<ProfileRecord> table(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        ProfileRecord& r = table[size_t(i)];
        // Clears padding and the unused tails of the text fields too; Same() compares raw bytes
        // and would report differences there.
        std::memset(&r, 0, sizeof r);
        const std::string name = prefix + std::to_string(i);
        SetProfileText(r.ProfileName, name.c_str());
        SetProfileText(r.Ssid, ("net-" + name).c_str());
        SetProfileText(r.Passphrase, "passphrase-1234");
        r.PassphraseLength = 15;
        r.Flags.SetPrivacy(true);
        r.Flags.SetAuthentication(kAuthWpa2Psk);
        r.Flags.SetInfrastructure(true);
        r.Flags.SetCipher(kCipherAes);
        r.Channel = uint16_t(i % 14 + 1);
        r.MeshId[0] = char('a' + i % 26);
    }
    return table;
}

// LoadProfileTable takes no capacity, so the buffer needs room for kMaxProfiles records before the
// call. Afterwards the vector is cut to the returned count, so size() is the number of records
// loaded.
std::vector<ProfileRecord> Load() {
    std::vector<ProfileRecord> table(kMaxProfiles);
    table.resize(size_t(LoadProfileTable(table.data())));
    return table;
}

// Compares raw bytes, including what follows a text's terminator. The last flag isn't covered: it
// lives in the stored value and is read back through a separate argument.
bool Same(const ProfileRecord& a, const ProfileRecord& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

DWORD ValueCount(const RegistryKey& key) {
    // If the query fails, the result is neither 0 nor a plausible count, so a failure can't pass
    // for an empty key.
    DWORD values = 0xdeadbeef;
    RegQueryInfoKeyA(key.Get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr,
                     nullptr, nullptr, nullptr);
    return values;
}

// Compares 100 loaded records with the written ones, then looks at the raw values. When the table
// shrinks to 2 and to 0 records, the value count shows that surplus values are deleted and not
// just skipped by the reader.
TEST_F(ProfileStoreTest, HundredProfilesRoundTripThroughTheRegistry) {
    const std::vector<ProfileRecord> table = MakeTable(100, "profile");
    WriteProfileTable(table.data(), 100);
    const std::vector<ProfileRecord> read = Load();
    ASSERT_EQ(100u, read.size());
    for (size_t i = 0; i < 100; ++i) {
        EXPECT_TRUE(Same(table[i], read[i])) << "record " << i;
    }
    RegistryKey key = OpenUnderRoot("Software\\SvWLan\\Store Test Folder\\Profile\\6405");
    ASSERT_TRUE(key.IsOpen()) << key.Status();
    EXPECT_EQ(100u, ValueCount(key));
    // The first, the last but one and the last value: byte 5 is 1 only in Profile99, which ends
    // the table.
    for (int i : {0, 98, 99}) {
        auto value = key.ReadBinary(("Profile" + std::to_string(i)).c_str());
        ASSERT_TRUE(value.has_value()) << i;
        EXPECT_EQ(1090u, value->size()) << i;
        EXPECT_EQ(i == 99 ? 1 : 0, (*value)[5]) << "last flag of Profile" << i;
    }

    const std::vector<ProfileRecord> two = MakeTable(2, "short");
    WriteProfileTable(two.data(), 2);
    EXPECT_EQ(2u, ValueCount(key));
    ASSERT_EQ(2u, Load().size());
    // A null table is allowed with count 0. It empties the key but leaves the key itself, whose
    // open handle is queried next.
    WriteProfileTable(nullptr, 0);
    EXPECT_EQ(0u, ValueCount(key));
    EXPECT_EQ(0u, Load().size());
}

// Passes writes and deletes to the registry until the simulated crash; drops the rest.
class CrashingKey : public ProfileValueKey {
public:
    // opsLeft is how many writes and deletes, counted together, get through; reads and flushes
    // don't use it up. The inner key is held by reference and has to outlive this object.
    CrashingKey(ProfileValueKey& inner, int opsLeft) : m_inner(inner), m_opsLeft(opsLeft) {}
    bool ReadValue(const char* name, uint8_t* buffer, size_t capacity, size_t* length) override {
        return m_inner.ReadValue(name, buffer, capacity, length);
    }
    bool WriteValue(const char* name, const uint8_t* data, size_t length) override {
        // A dropped write reports success, so the writer runs on to its end without seeing an
        // error, while the registry stays as it was at the crash.
        return Alive() ? m_inner.WriteValue(name, data, length) : true;
    }
    void DeleteValue(const char* name) override {
        if (Alive()) {
            m_inner.DeleteValue(name);
        }
    }
    void Flush() override { m_inner.Flush(); }
    bool ReadAllValues(std::vector<NamedValue>* values) override { return m_inner.ReadAllValues(values); }

    int OpsLeft() const { return m_opsLeft; }

private:
    // Counts down on each call, also after the crash. With 2 left, two changes pass, the third is
    // dropped and OpsLeft() is -1. The starting value minus OpsLeft() is therefore the number of
    // changes attempted.
    bool Alive() { return m_opsLeft-- > 0; }
    ProfileValueKey& m_inner;
    int m_opsLeft;
};

// Replaces 5 records by 3 and stops the writer after a given number of changes. The table must not
// read as empty at any of these stops, and each position has to hold that position's old or new
// record, complete in all its bytes.
TEST_F(ProfileStoreTest, CrashDuringTableWriteLeavesOldOrNewRecordsReadable) {
    const std::vector<ProfileRecord> oldTable = MakeTable(5, "old");
    const std::vector<ProfileRecord> newTable = MakeTable(3, "new");
    for (int crashAfter : {0, 1, 2, 3, 4, 10, kProfileValueNameLimit}) {
        WriteProfileTable(oldTable.data(), 5);
        {
            RegistryKey key = OpenUnderRoot(AdapterProfileKeyPath());
            ASSERT_TRUE(key.IsOpen());
            RegistryProfileKey registry(key.Get());
            CrashingKey crashing(registry, crashAfter);
            WriteProfileTable(crashing, ProfileFormat::Current, newTable.data(), 3);
        }
        const std::vector<ProfileRecord> read = Load();
        // With no change let through, the old count stands. Three changes are enough for three new
        // records, so from there on 3 must be read, even if the old Profile3 and Profile4 are
        // still stored. After 1 or 2 changes the count is left open.
        if (crashAfter == 0) {
            EXPECT_EQ(5u, read.size());
        } else if (crashAfter >= 3) {
            EXPECT_EQ(3u, read.size()) << "crash after " << crashAfter << ": the new table is complete";
        }
        ASSERT_FALSE(read.empty()) << "crash after " << crashAfter;
        for (size_t i = 0; i < read.size(); ++i) {
            const bool isOld = i < oldTable.size() && Same(read[i], oldTable[i]);
            const bool isNew = i < newTable.size() && Same(read[i], newTable[i]);
            EXPECT_TRUE(isOld || isNew) << "crash after " << crashAfter << ", record " << i;
        }
    }
}

// A delete and an insert stopped after each of the writer's registry operations: no stored
// record the new table keeps is missing, none is read twice, and the last stop reads the new table.
TEST_F(ProfileStoreTest, InterruptedDeleteOrInsertLosesAndDuplicatesNothing) {
    const std::vector<ProfileRecord> p = MakeTable(5, "p");
    struct Case {
        const char* what;
        std::vector<ProfileRecord> stored;
        std::vector<ProfileRecord> next;
    };
    const Case cases[] = {
        {"delete in the middle", {p[0], p[1], p[2], p[3]}, {p[0], p[2], p[3]}},
        {"insert in the middle", {p[0], p[1], p[2], p[3]}, {p[0], p[4], p[1], p[2], p[3]}},
    };
    auto names = [](const std::vector<ProfileRecord>& table) {
        std::string text;
        for (const ProfileRecord& record : table) {
            text += std::string(record.ProfileName) + " ";
        }
        return text;
    };
    // Stores c.stored in full, then writes c.next through a key that stops after opsLeft changes.
    // Returns how many changes the writer attempted, including the dropped ones.
    auto rewrite = [&](const Case& c, int opsLeft) {
        WriteProfileTable(c.stored.data(), int(c.stored.size()));
        RegistryKey key = OpenUnderRoot(AdapterProfileKeyPath());
        RegistryProfileKey registry(key.Get());
        CrashingKey crashing(registry, opsLeft);
        WriteProfileTable(crashing, ProfileFormat::Current, c.next.data(), int(c.next.size()));
        return opsLeft - crashing.OpsLeft();
    };
    const int kChangingOps = 8; // later stops, up to the last three, only delete empty names
    for (const Case& c : cases) {
        // The limit of about a million changes is far above what the writer needs, so this run
        // isn't cut short and yields the total.
        const int operations = rewrite(c, 1 << 20);
        // Tries stops 0 to 8 one by one, then jumps close to the end. With 100 operations, k goes
        // from 8 to max(9, 97) = 97 and on to 100. With only 10, operations - 3 would lead back to
        // 7; the max keeps k rising.
        for (int k = 0; k <= operations; k = k == kChangingOps ? std::max(k + 1, operations - 3) : k + 1) {
            rewrite(c, k);
            const std::vector<ProfileRecord> read = Load();
            const std::string where =
                std::string(c.what) + ", stop after " + std::to_string(k) + ": " + names(read);
            for (const ProfileRecord& kept : c.next) {
                // A record new to the table, such as p[4] in the insert case, may still be missing
                // at an early stop, so only records stored before have to be found. The deleted
                // p[1] isn't looked for, since it may be there or not along the way.
                const bool wasStored = std::any_of(c.stored.begin(), c.stored.end(),
                                                   [&](const ProfileRecord& r) { return Same(r, kept); });
                const auto found = std::count_if(read.begin(), read.end(),
                                                 [&](const ProfileRecord& r) { return Same(r, kept); });
                EXPECT_LE(found, 1) << where;
                EXPECT_TRUE(!wasStored || found == 1) << where << ": " << kept.ProfileName;
            }
            if (k == operations) {
                EXPECT_EQ(names(c.next), names(read)) << where;
            }
        }
    }
}

// Two threads save tables of different sizes while this one loads. The count tells which table was
// read: 6 means a, 3 means b. Another count, or a record that isn't in that table's place, means a
// read saw a save halfway.
TEST_F(ProfileStoreTest, WritersTakeTurnsAndReadersSeeWholeTables) {
    const std::vector<ProfileRecord> a = MakeTable(6, "a");
    const std::vector<ProfileRecord> b = MakeTable(3, "b");
    WriteProfileTable(a.data(), 6);
    auto writer = [](const std::vector<ProfileRecord>* table) {
        for (int i = 0; i < 5; ++i) {
            WriteProfileTable(table->data(), int(table->size()));
        }
    };
    std::thread writerA(writer, &a);
    std::thread writerB(writer, &b);
    std::atomic<int> mixed{0};
    for (int i = 0; i < 10; ++i) {
        const std::vector<ProfileRecord> read = Load();
        const std::vector<ProfileRecord>& expected = read.size() == 6 ? a : b;
        if (read.size() != 6 && read.size() != 3) {
            ++mixed;
            continue;
        }
        for (size_t j = 0; j < read.size(); ++j) {
            mixed += Same(read[j], expected[j]) ? 0 : 1;
        }
    }
    writerA.join();
    writerB.join();
    EXPECT_EQ(0, mixed.load());
}

// Damages one value after another in a table of 4, so the count falls to 3, 2 and 1: too long, one
// byte short, then text in place of binary data. The reader has to pass over each bad value and
// still reach Profile3.
TEST_F(ProfileStoreTest, HostileValuesAreSkippedWithoutHarm) {
    WriteProfileTable(MakeTable(4, "p").data(), 4);
    RegistryKey key = OpenUnderRoot(AdapterProfileKeyPath());
    ASSERT_TRUE(key.IsOpen());
    std::vector<BYTE> huge(5000, 'Q');
    ASSERT_EQ(ERROR_SUCCESS, key.WriteBinary("Profile2", huge.data(), DWORD(huge.size())));
    EXPECT_EQ(3u, Load().size()) << "a value longer than the read buffer is skipped";

    auto shortValue = key.ReadBinary("Profile1");
    ASSERT_TRUE(shortValue.has_value());
    ASSERT_EQ(ERROR_SUCCESS, key.WriteBinary("Profile1", shortValue->data(), 1089));
    EXPECT_EQ(2u, Load().size()) << "a value one byte short is skipped";

    ASSERT_EQ(ERROR_SUCCESS, key.WriteString("Profile0", "Qolt text"));
    ProfileRecord record;
    std::memset(&record, kPoisonByte, sizeof record);
    // last is preset to true and the record to the poison byte; both must come back unchanged from
    // a failed read.
    bool last = true;
    EXPECT_FALSE(ReadProfileSingle("Profile0", &last, &record));
    EXPECT_TRUE(last);
    EXPECT_EQ(0xEFEFEFEFu, record.Flags.Bits);
    const std::vector<ProfileRecord> read = Load();
    ASSERT_EQ(1u, read.size());
    EXPECT_STREQ("p3", read[0].ProfileName);
}

// Returns an empty string if the file can't be opened. The stream is closed on return, so the
// caller can delete the file right after.
std::string ReadLogFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// [A,B,C,D] with B damaged: A, C and D are shown and stored by the next save, B's bytes stay in
// the key under a name of their own, and the log names both values.
TEST_F(ProfileStoreTest, DamagedValueSurvivesLoadAndSave) {
    const std::vector<ProfileRecord> abcd = MakeTable(4, "p");
    WriteProfileTable(abcd.data(), 4);
    RegistryKey key = OpenUnderRoot(AdapterProfileKeyPath());
    ASSERT_TRUE(key.IsOpen());
    auto damaged = key.ReadBinary("Profile1");
    ASSERT_TRUE(damaged.has_value());
    (*damaged)[4] = 3;
    // The length is still 1090 bytes, so it is the content of byte 4 alone that makes the reader
    // reject the value.
    ASSERT_EQ(ERROR_SUCCESS, key.WriteBinary("Profile1", damaged->data(), DWORD(damaged->size())));

    std::vector<ProfileRecord> shown = Load();
    ASSERT_EQ(3u, shown.size());
    // The records behind the gap move up: abcd[2] is now shown[1], so a table index no longer
    // equals the number in the value's name.
    EXPECT_TRUE(Same(abcd[0], shown[0]) && Same(abcd[2], shown[1]) && Same(abcd[3], shown[2]))
        << shown[0].ProfileName << " " << shown[1].ProfileName << " " << shown[2].ProfileName;

    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string log =
        std::string(temp) + "profile_store_damaged_" + std::to_string(GetCurrentProcessId());
    DeleteFileA(log.c_str());
    std::strcpy(g_logPath, log.c_str());
    g_logEnabled = 1;
    WriteProfileTable(shown.data(), int(shown.size()));
    // The second save finds Damaged0 already in place. It must neither set anything aside nor log
    // again, hence the single log line expected below.
    WriteProfileTable(shown.data(), int(shown.size()));
    g_logEnabled = 0;
    const std::string content = ReadLogFile(log);
    DeleteFileA(log.c_str());
    EXPECT_EQ(1u, std::count(content.begin(), content.end(), '\n')) << content;
    EXPECT_NE(std::string::npos, content.find("Profile1")) << content;
    EXPECT_NE(std::string::npos, content.find("Damaged0")) << content;
    // Each record's passphrase begins with this word, so finding it would mean that record
    // contents reached the log.
    EXPECT_EQ(std::string::npos, content.find("passphrase")) << content;

    auto kept = key.ReadBinary("Damaged0");
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(*kept == *damaged) << "Damaged0 holds " << kept->size() << " bytes";
    EXPECT_EQ(4u, ValueCount(key)) << "Profile0..2 and Damaged0";
    const std::vector<ProfileRecord> stored = Load();
    ASSERT_EQ(3u, stored.size());
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Same(shown[i], stored[i])) << "record " << i << ": " << stored[i].ProfileName;
    }
}

TEST_F(ProfileStoreTest, SingleValuesUseTheAdapterKeyOrTheFolderKeyInCompanionApMode) {
    ProfileRecord record = MakeTable(1, "single")[0];
    WriteProfileSingle("APProfile", true, record);
    ProfileRecord read;
    std::memset(&read, kPoisonByte, sizeof read);
    bool last = false;
    EXPECT_FALSE(ReadProfileSingle("APProfile", &last, &read)) << "no key yet: nothing is written";
    EXPECT_FALSE(last);

    WriteProfileTable(nullptr, 0); // creates the keys
    WriteProfileSingle("APProfile", false, record);
    ASSERT_TRUE(ReadProfileSingle("APProfile", &last, &read));
    EXPECT_FALSE(last);
    EXPECT_TRUE(Same(record, read));

    // This UI type together with access-point operation makes the store use the folder key instead
    // of the adapter key.
    g_uiType = 1;
    g_opMode = kOpModeAccessPoint;
    SetProfileText(record.ProfileName, "in the folder key");
    WriteProfileSingle("SPProfile", true, record);
    ASSERT_TRUE(ReadProfileSingle("SPProfile", &last, &read));
    EXPECT_TRUE(last);
    RegistryKey folder = OpenUnderRoot(FolderKeyPath());
    EXPECT_TRUE(folder.ReadBinary("SPProfile").has_value());
    RegistryKey adapter = OpenUnderRoot(AdapterProfileKeyPath());
    EXPECT_FALSE(adapter.ReadBinary("SPProfile").has_value());

    // g_opMode stays at access point, so g_uiType alone moves the table. The station table goes
    // into the adapter key first, to give the next save something to clear there; otherwise two
    // tables would be left side by side.
    g_uiType = 0;
    const std::vector<ProfileRecord> stationTable = MakeTable(2, "station");
    WriteProfileTable(stationTable.data(), 2);
    g_uiType = 1;
    const std::vector<ProfileRecord> companionTable = MakeTable(3, "companion");
    WriteProfileTable(companionTable.data(), 3);
    EXPECT_TRUE(folder.ReadBinary("Profile2").has_value()) << "the table follows the single values";
    EXPECT_FALSE(adapter.ReadBinary("Profile0").has_value()) << "the adapter key's table is cleared";
    const std::vector<ProfileRecord> companionRead = Load();
    ASSERT_EQ(3u, companionRead.size());
    EXPECT_STREQ("companion2", companionRead[2].ProfileName);
}

// The adapter key is named by the last four characters of the driver path, whatever they are:
// "t914v3.sys" gives ".sys", and the three characters of "abc" are used whole.
TEST_F(ProfileStoreTest, TheTableGoesToTheKeyOfTheDriverPathAsSet) {
    struct Case {
        const char* driverPath;
        const char* adapterKey; // the last 4 characters
    };
    static const Case kCases[] = {
        {"C:\\Windows\\system32\\drivers\\svl6405", "6405"},
        {"C:\\Windows\\System32\\drivers\\t914v3.sys", ".sys"},
        {"svl7a11", "7a11"},
        {"abc", "abc"},
    };
    const std::vector<ProfileRecord> table = MakeTable(3, "keyed");
    for (const Case& c : kCases) {
        g_driverPath.Set(c.driverPath);
        WriteProfileTable(table.data(), 3);
        const std::string path = std::string("Software\\SvWLan\\Store Test Folder\\Profile\\") + c.adapterKey;
        RegistryKey key = OpenUnderRoot(path);
        ASSERT_TRUE(key.IsOpen()) << c.driverPath << ": " << path << " status " << key.Status();
        EXPECT_EQ(3u, ValueCount(key)) << c.driverPath;
        EXPECT_EQ(AdapterProfileKeyPath(),
                  "Software\\SvWLan\\Store Test Folder\\Profile\\" + std::string(c.adapterKey))
            << c.driverPath;
        EXPECT_EQ(3u, Load().size()) << c.driverPath;
    }
}

// The adapter start sets g_driverPath on the window thread while the profile writer saves: each
// save names its key once, so it writes its whole table to the key of one path or of the other,
// and never creates, clears or half fills a third.
TEST_F(ProfileStoreTest, ASaveDuringAnAdapterStartWritesWhollyToOneAdapterKey) {
    const char* const kPaths[] = {"C:\\Windows\\system32\\drivers\\svl6405",
                                  "C:\\Windows\\system32\\drivers\\svl7a11"};
    const std::set<std::string> kKeys = {"6405", "7a11"};
    constexpr int kSaves = 40;
    const std::vector<ProfileRecord> table = MakeTable(5, "racing");
    std::atomic<bool> saving{true};
    std::thread writer([&] {
        for (int i = 0; i < kSaves; ++i) {
            WriteProfileTable(table.data(), 5);
        }
        saving = false;
    });
    int starts = 0;
    // Switches between the two paths for as long as the writer saves, so that a switch can fall at
    // any point within a save. The order is 6405, 7a11, 6405 and so on.
    while (saving) {
        g_driverPath.Set(kPaths[starts++ % 2]);
    }
    writer.join();

    RegistryKey parent = OpenUnderRoot("Software\\SvWLan\\Store Test Folder\\Profile");
    ASSERT_TRUE(parent.IsOpen()) << parent.Status();
    EXPECT_EQ(0u, ValueCount(parent)) << "values written beside the adapter keys";
    const std::vector<std::string> keys = parent.SubKeyNames();
    // Which of the two keys exist depends on timing, but at least one must.
    EXPECT_FALSE(keys.empty());
    for (const std::string& name : keys) {
        EXPECT_EQ(1u, kKeys.count(name)) << "a key of neither path: \"" << name << "\"";
        RegistryKey key = RegistryKey::Open(parent.Get(), name, KEY_READ);
        ASSERT_TRUE(key.IsOpen()) << name << " status " << key.Status();
        EXPECT_EQ(5u, ValueCount(key)) << "key " << name;
        for (int i = 0; i < 5; ++i) {
            ProfileRecord read;
            std::memset(&read, kPoisonByte, sizeof read);
            bool last = false;
            // Reads this key's values directly. Load() would follow the path g_driverPath was left
            // at and see only one of the keys.
            RegistryProfileKey values(key.Get());
            const ProfileValueStatus status = ReadProfileValue(
                values, ("Profile" + std::to_string(i)).c_str(), ProfileFormat::Current, &read, &last);
            ASSERT_EQ(ProfileValueStatus::Ok, status) << "key " << name << " Profile" << i;
            EXPECT_TRUE(Same(table[size_t(i)], read))
                << "key " << name << " Profile" << i << ": " << read.ProfileName;
            EXPECT_EQ(i == 4, last) << "key " << name << " Profile" << i;
        }
    }
}

// Three calls give one log line: the first finds no key, the table save only creates the keys, and
// the second single write is the one logged.
TEST_F(ProfileStoreTest, WritingASingleValueIsLogged) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string log = std::string(temp) + "profile_store_log_" + std::to_string(GetCurrentProcessId());
    DeleteFileA(log.c_str());
    std::strcpy(g_logPath, log.c_str());
    g_logEnabled = 1;
    WriteProfileSingle("APProfile", true, MakeTable(1, "x")[0]); // no key: not logged
    WriteProfileTable(nullptr, 0);
    WriteProfileSingle("APProfile", true, MakeTable(1, "x")[0]);
    g_logEnabled = 0;
    std::ifstream file(log);
    std::stringstream text;
    text << file.rdbuf();
    file.close();
    DeleteFileA(log.c_str());
    const std::string content = text.str();
    EXPECT_EQ(1u, std::count(content.begin(), content.end(), '\n')) << content;
    EXPECT_NE(std::string::npos, content.find(") <<<*** WriteProfile xx 00xx 002 ***>>>\n")) << content;
}

// Collects the SIDs of the allow entries and compares the set with SYSTEM (S-1-5-18) and the
// Administrators group (S-1-5-32-544). It checks who is named, not which rights they get. detail
// receives what was found, for the failure message.
bool DaclHoldsOnlySystemAndAdministrators(HKEY key, std::string* detail) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    PACL dacl = nullptr;
    // A null DACL grants everyone full access, so it counts as a failure just like a failed query.
    if (GetSecurityInfo(key, SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl, nullptr,
                        &descriptor) != ERROR_SUCCESS ||
        !dacl) {
        *detail = "no DACL";
        return false;
    }
    // A set, because one account can have several entries, for example one for the key and one for
    // its subkeys to inherit.
    std::set<std::string> sids;
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        void* ace = nullptr;
        if (GetAce(dacl, i, &ace) && static_cast<ACE_HEADER*>(ace)->AceType == ACCESS_ALLOWED_ACE_TYPE) {
            char* text = nullptr;
            if (ConvertSidToStringSidA(&static_cast<ACCESS_ALLOWED_ACE*>(ace)->SidStart, &text)) {
                sids.insert(text);
                LocalFree(text);
            }
        } else {
            // A deny entry, another type or an unreadable entry adds a text that is no SID, which
            // makes the final comparison fail.
            sids.insert("other ACE");
        }
    }
    // dacl points into the descriptor, so this call releases both and the list must not be used
    // afterwards.
    LocalFree(descriptor);
    for (const std::string& sid : sids) {
        *detail += sid + " ";
    }
    return sids == std::set<std::string>{"S-1-5-18", "S-1-5-32-544"};
}

TEST_F(ProfileStoreTest, ProfileKeysAreLimitedToSystemAndAdministrators) {
    WriteProfileTable(MakeTable(1, "x").data(), 1);
    for (const std::string& path : {ProfileParentKeyPath(), AdapterProfileKeyPath()}) {
        RegistryKey key = RegistryKey::Open(m_root.Get(), path, READ_CONTROL);
        ASSERT_TRUE(key.IsOpen()) << path << ": " << key.Status();
        std::string detail;
        EXPECT_TRUE(DaclHoldsOnlySystemAndAdministrators(key.Get(), &detail)) << path << ": " << detail;
    }
}

// Keys made before with the default access list get the profile keys' list too, and so does the
// folder key, which holds the table in companion access-point operation.
TEST_F(ProfileStoreTest, EveryKeyHoldingKeysIsLimitedAlsoWhenItExistedBefore) {
    ASSERT_TRUE(RegistryKey::Create(m_root.Get(), AdapterProfileKeyPath(), KEY_ALL_ACCESS).IsOpen());
    WriteProfileTable(MakeTable(1, "station").data(), 1);
    // From here the store uses the folder key, so the second save has to limit that key as well.
    g_uiType = 1;
    g_opMode = kOpModeAccessPoint;
    WriteProfileTable(MakeTable(1, "companion").data(), 1);
    for (const std::string& path : {ProfileParentKeyPath(), AdapterProfileKeyPath(), FolderKeyPath()}) {
        RegistryKey key = RegistryKey::Open(m_root.Get(), path, READ_CONTROL);
        ASSERT_TRUE(key.IsOpen()) << path << ": " << key.Status();
        std::string detail;
        EXPECT_TRUE(DaclHoldsOnlySystemAndAdministrators(key.Get(), &detail)) << path << ": " << detail;
    }
    ProfileRecord table[kMaxProfiles];
    ASSERT_EQ(1, LoadProfileTable(table));
    EXPECT_STREQ("companion0", table[0].ProfileName);
}

// LoadModeProfile fills the record and also stores it, under APProfile, MAPProfile or SPProfile
// depending on the mode. Each part of the test sets the mode globals, builds the profile and reads
// the stored copy back.
TEST_F(ProfileStoreTest, ModeProfilesAreBuiltStoredAndReadBack) {
    char computer[256] = {};
    ASSERT_EQ(ERROR_SUCCESS, GetComputerNameFromRegistry(computer, sizeof computer));
    g_osCode = kOsCodeWindowsNt4; // the registry computer name
    ProfileRecord record;
    std::memset(&record, kPoisonByte, sizeof record);
    LoadModeProfile(record);
    EXPECT_STREQ("Access Point Mode", record.ProfileName);
    // The computer name is cut so that the suffix still fits into 32 characters, the longest SSID:
    // 29 + 3 for "_AP", and 28 + 4 for "_MAP" below.
    EXPECT_EQ(std::string(computer).substr(0, 29) + "_AP", record.Ssid);
    EXPECT_EQ(1, record.Channel);
    // The record was filled with the poison byte, so the exact value also shows that no old bit is
    // left.
    EXPECT_EQ(0x8u, record.Flags.Bits);
    ProfileRecord stored;
    bool last = false;
    ASSERT_TRUE(ReadProfileSingle("APProfile", &last, &stored));
    EXPECT_TRUE(last);
    EXPECT_TRUE(Same(record, stored));

    g_meshMode = kMeshModeMap;
    LoadModeProfile(record);
    EXPECT_STREQ("Mesh Mode (MAP)", record.ProfileName);
    ASSERT_TRUE(ReadProfileSingle("MAPProfile", &last, &stored));
    EXPECT_STREQ("Mesh Mode (MAP)", stored.ProfileName);
    EXPECT_EQ(std::string(computer).substr(0, 28) + "_MAP", stored.MeshId);

    g_meshMode = kMeshModeNone;
    g_uiType = 1;
    LoadModeProfile(record);
    EXPECT_STREQ("Tremo_027B918712A4_SP", record.Ssid);
    ASSERT_TRUE(ReadProfileSingle("SPProfile", &last, &stored));
    EXPECT_STREQ("Tremo_027B918712A4_SP", stored.Ssid);
}

// Takes the filter list from no key at all through adding, listing and deleting. Each entry is one
// registry value: its name is the address as text, its data the six bytes.
TEST_F(ProfileStoreTest, MacFilterList) {
    const unsigned char macs[3][6] = {
        {0x02, 0x11, 0x22, 0x33, 0x44, 0x55}, {0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0x0F}, {0x02, 0, 0, 0, 0, 0x01}};
    EXPECT_EQ(0, ReadMacFilterList(nullptr, 0));
    EXPECT_EQ("", GetMacFilterEntryName(0));
    DeleteMacFilterEntry(macs[0]); // no key: nothing happens
    for (const auto& mac : macs) {
        AddMacFilterEntry(mac);
    }
    AddMacFilterEntry(macs[1]); // the same address once
    EXPECT_EQ(3, ReadMacFilterList(nullptr, 0));

    unsigned char read[3][6];
    std::memset(read, kPoisonByte, sizeof read);
    // The return value is the number of stored entries, 3, not the number copied, 2. A caller has
    // to limit its loop by its own capacity.
    EXPECT_EQ(3, ReadMacFilterList(read, 2));
    EXPECT_EQ(kPoisonByte, read[2][0]) << "never more than the capacity";

    std::set<std::string> names;
    for (int i = 0; i < 3; ++i) {
        names.insert(GetMacFilterEntryName(i));
    }
    EXPECT_EQ((std::set<std::string>{"02:11:22:33:44:55", "AA:BB:CC:DD:EE:0F", "02:00:00:00:00:01"}), names);
    EXPECT_EQ("", GetMacFilterEntryName(3));
    RegistryKey key = OpenUnderRoot("Software\\SvWLan\\Store Test Folder\\6405\\MP_FILTER");
    ASSERT_TRUE(key.IsOpen());
    unsigned char value[6];
    ASSERT_TRUE(key.ReadExact("AA:BB:CC:DD:EE:0F", value, 6));
    EXPECT_EQ(0, std::memcmp(macs[1], value, 6));

    DeleteMacFilterEntry(macs[0]);
    EXPECT_EQ(2, ReadMacFilterList(nullptr, 0));
    EXPECT_FALSE(key.ReadBinary("02:11:22:33:44:55").has_value());
}

// A stored value counts only with its exact length, 6 bytes for an address and 8 for a rate list.
// Address 2 and rate 3 are stored too short, while address 3 and rate 4 aren't stored at all.
TEST_F(ProfileStoreTest, LockedStationAddressesAndRates) {
    RegistryKey folder = RegistryKey::Create(m_root.Get(), FolderKeyPath(), KEY_ALL_ACCESS);
    ASSERT_TRUE(folder.IsOpen());
    const unsigned char mac[6] = {1, 2, 3, 4, 5, 6};
    const unsigned char rate[8] = {0x82, 0x84, 0x8B, 0x96, 0x0C, 0x12, 0x18, 0x24};
    folder.WriteBinary("LOCKED_STA_ADDRESS1", mac, 6);
    folder.WriteBinary("LOCKED_STA_ADDRESS2", mac, 5);
    folder.WriteBinary("SET_DATA_RATE_STA1", rate, 8);
    folder.WriteBinary("SET_DATA_RATE_STA3", rate, 4);

    unsigned char out[8];
    std::memset(out, kPoisonByte, sizeof out);
    EXPECT_TRUE(ReadLockedStaAddress(1, out));
    EXPECT_EQ(0, std::memcmp(mac, out, 6));
    struct Case {
        bool (*read)(int, unsigned char*);
        int n;
        bool ok;
    };
    const Case cases[] = {
        {[](int n, unsigned char* o) { return ReadLockedStaAddress(n, o); }, 2, false},
        {[](int n, unsigned char* o) { return ReadLockedStaAddress(n, o); }, 3, false},
        {[](int n, unsigned char* o) { return ReadStaDataRate(n, o); }, 1, true},
        {[](int n, unsigned char* o) { return ReadStaDataRate(n, o); }, 3, false},
        {[](int n, unsigned char* o) { return ReadStaDataRate(n, o); }, 4, false},
    };
    for (const Case& c : cases) {
        std::memset(out, kPoisonByte, sizeof out);
        EXPECT_EQ(c.ok, c.read(c.n, out)) << c.n;
        if (!c.ok) {
            EXPECT_EQ(kPoisonByte, out[0]) << c.n << ": output untouched on failure";
        }
    }
}

TEST_F(ProfileStoreTest, DeleteProfileDeletesTheWindowsProfileOfTheSameName) {
    std::vector<ProfileRecord> table = MakeTable(3, "t");
    SetProfileText(table[2].ProfileName, kPlaceholderProfileName);
    SetPlaceholderProfileDisplayName("Standard");
    // The placeholder record is deleted in Windows under its display name, "Standard" here, not
    // under its name in the table. The count goes from 3 to 2 and then to 1; the second "t0" finds
    // nothing and leaves the count and the driver alone.
    EXPECT_EQ(2, DeleteProfile(table.data(), 3, kPlaceholderProfileName));
    EXPECT_EQ(1, DeleteProfile(table.data(), 2, "t0"));
    EXPECT_EQ(1, DeleteProfile(table.data(), 1, "t0"));
    SetPlaceholderProfileDisplayName("Default");
    EXPECT_EQ((std::vector<std::string>{"Standard", "t0"}), m_driver.deletedProfiles);
    EXPECT_STREQ("t1", table[0].ProfileName);
}

TEST_F(ProfileStoreTest, ComputerNameAndDataFolder) {
    char name[256];
    std::memset(name, kPoisonByte, sizeof name);
    ASSERT_EQ(ERROR_SUCCESS, GetComputerNameFromRegistry(name, sizeof name));
    char expected[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = sizeof expected;
    ASSERT_TRUE(GetComputerNameA(expected, &size));
    EXPECT_STREQ(expected, name);
    char tiny[2];
    // Two bytes are too few for the name and its terminator. The call must report an error and
    // still leave an empty string in place of the poison byte.
    std::memset(tiny, kPoisonByte, sizeof tiny);
    EXPECT_NE(ERROR_SUCCESS, GetComputerNameFromRegistry(tiny, sizeof tiny));
    EXPECT_EQ(0, tiny[0]) << "always terminated";

    CreateDataFolder();
    EXPECT_NE(std::string::npos, g_dataFolderPath.find("\\T-914v3_F7284001-4AEB-4653-B388-54344DC694ED"))
        << g_dataFolderPath;
    const DWORD attributes = GetFileAttributesA(g_dataFolderPath.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, so the directory check alone would pass for a
    // missing folder.
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, attributes);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace
