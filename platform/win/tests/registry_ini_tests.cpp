// Registry keys and INI files: round trips and defensive reads.
#include "platform/win/ini_file.h"
#include "platform/win/registry_key.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace sv::win;

namespace {

// The process id keeps two simultaneous runs off each other's key or file: process 1234 gets
// "platform_win_tests_1234".
std::string UniqueName(const char* stem) {
    return std::string(stem) + "_" + std::to_string(GetCurrentProcessId());
}

class RegistryKeyTest : public ::testing::Test {
protected:
    // The tests of one process share this path, so each relies on the previous one having left no
    // key behind.
    std::string path = "Software\\SvTests\\" + UniqueName("platform_win_tests");
    // Runs after a failed ASSERT too, and after a test that has deleted the key itself, so the
    // result is ignored.
    void TearDown() override { RegistryKey::DeleteTree(HKEY_CURRENT_USER, path); }
};

class IniFileTest : public ::testing::Test {
protected:
    std::string path;
    // GetTempPathA returns a path ending in a backslash, so the name follows directly. A file left
    // by an earlier run with the same process id is deleted, as its sections would show up in the
    // lists compared below.
    void SetUp() override {
        char dir[MAX_PATH];
        GetTempPathA(MAX_PATH, dir);
        path = std::string(dir) + UniqueName("platform_win_tests") + ".ini";
        DeleteFileA(path.c_str());
    }
    void TearDown() override { DeleteFileA(path.c_str()); }
};

} // namespace

TEST_F(RegistryKeyTest, ValuesRoundTrip) {
    RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, path);
    ASSERT_TRUE(key.IsOpen()) << key.Status();
    const BYTE record[] = {1, 2, 3, 4, 5};
    EXPECT_EQ(key.WriteString("Name", "adapter"), ERROR_SUCCESS);
    EXPECT_EQ(key.WriteDword("Count", 21010), ERROR_SUCCESS);
    EXPECT_EQ(key.WriteBinary("Record", record, sizeof record), ERROR_SUCCESS);

    // Reading through a second key object shows that the values reached the registry and are not
    // just remembered by `key`.
    RegistryKey reader = RegistryKey::Open(HKEY_CURRENT_USER, path);
    ASSERT_TRUE(reader.IsOpen());
    EXPECT_EQ(reader.ReadString("Name").value_or("<none>"), "adapter");
    EXPECT_EQ(reader.ReadDword("Count").value_or(0), 21010u);
    BYTE out[5] = {};
    EXPECT_TRUE(reader.ReadExact("Record", out, sizeof out));
    EXPECT_EQ(std::memcmp(out, record, sizeof out), 0);
    // One name for each of the three writes; a value left over from another test would raise the
    // count.
    EXPECT_EQ(reader.ValueNames().size(), 3u);
}

TEST_F(RegistryKeyTest, WrongTypesAndSizesReadAsNothing) {
    RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, path);
    ASSERT_TRUE(key.IsOpen());
    key.WriteString("Text", "12");
    // Three bytes miss each size asked for below: a DWORD needs 4, `out` needs 8, and the last
    // read allows at most 2.
    const BYTE shortRecord[] = {9, 9, 9};
    key.WriteBinary("Short", shortRecord, sizeof shortRecord);

    EXPECT_FALSE(key.ReadDword("Text").has_value());
    EXPECT_FALSE(key.ReadString("Missing").has_value());
    EXPECT_FALSE(key.ReadDword("Short").has_value());
    // The fill pattern proves that a refused read leaves the caller's buffer alone, without a
    // partial copy of the three stored bytes.
    DWORD out[2] = {0xdeadbeef, 0xdeadbeef};
    EXPECT_FALSE(key.ReadExact("Short", out, sizeof out));
    EXPECT_EQ(out[0], 0xdeadbeefu);
    EXPECT_EQ(out[1], 0xdeadbeefu);
    EXPECT_FALSE(key.ReadBinary("Short", 2).has_value()) << "larger than the limit";
}

TEST_F(RegistryKeyTest, UnterminatedStringIsTakenToItsEnd) {
    RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, path);
    ASSERT_TRUE(key.IsOpen());
    // The raw API with a length of 3 stores "abc" without a terminating zero, so the reader must
    // go by the stored size.
    ASSERT_EQ(RegSetValueExA(key.Get(), "Raw", 0, REG_SZ, reinterpret_cast<const BYTE*>("abcdef"), 3),
              ERROR_SUCCESS);
    EXPECT_EQ(key.ReadString("Raw").value_or("<none>"), "abc");
}

TEST_F(RegistryKeyTest, DeleteTreeRemovesSubkeys) {
    {
        // Creating the child also creates its missing parent. The block ends the child's lifetime
        // before the tree is deleted, because a deleted registry key lingers while a handle to it
        // is open.
        RegistryKey child = RegistryKey::Create(HKEY_CURRENT_USER, path + "\\Child");
        ASSERT_TRUE(child.IsOpen());
        child.WriteDword("x", 1);
    }
    EXPECT_EQ(RegistryKey::Open(HKEY_CURRENT_USER, path).SubKeyNames(), std::vector<std::string>{"Child"});
    EXPECT_EQ(RegistryKey::DeleteTree(HKEY_CURRENT_USER, path), ERROR_SUCCESS);
    RegistryKey gone = RegistryKey::Open(HKEY_CURRENT_USER, path);
    EXPECT_FALSE(gone.IsOpen());
    EXPECT_EQ(gone.Status(), ERROR_FILE_NOT_FOUND);
}

TEST_F(IniFileTest, ValuesRoundTripAndListNames) {
    {
        IniFile ini(path);
        EXPECT_TRUE(ini.WriteString("Main", "Skin", "blue"));
        EXPECT_TRUE(ini.WriteInteger("Main", "Width", -320));
        EXPECT_TRUE(ini.WriteString("Other", "Key", "v"));
    }
    // A fresh object has to get the values from the file. The defaults passed below differ from
    // the stored values, so a failed lookup cannot pass for a successful one.
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("Main", "Skin"), "blue");
    EXPECT_EQ(ini.ReadInteger("Main", "Width", 0), -320);
    EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"Main", "Other"}));
    EXPECT_EQ(ini.KeyNames("Main"), (std::vector<std::string>{"Skin", "Width"}));
    EXPECT_TRUE(ini.DeleteKey("Main", "Skin"));
    EXPECT_EQ(ini.ReadString("Main", "Skin", "gone"), "gone");
    EXPECT_TRUE(ini.EraseSection("Other"));
    EXPECT_EQ(ini.SectionNames(), std::vector<std::string>{"Main"});
}

TEST_F(IniFileTest, DefaultsForMissingAndMalformedValues) {
    IniFile ini(path);
    ini.WriteString("S", "NotANumber", "abc");
    // Twenty digits exceed even 64 bits, so the result must be the default 5, not a wrapped or
    // clamped number.
    ini.WriteString("S", "TooLarge", "99999999999999999999");
    struct Case {
        const char* key;
        int expected;
    };
    const Case cases[] = {{"Missing", 5}, {"NotANumber", 5}, {"TooLarge", 5}};
    for (const Case& c : cases)
        EXPECT_EQ(ini.ReadInteger("S", c.key, 5), c.expected) << c.key;
    EXPECT_EQ(ini.ReadString("Nowhere", "x", "dflt"), "dflt");
}

TEST_F(IniFileTest, LongValuesAreReadWhole) {
    IniFile ini(path);
    // The value is 3003 characters long, and its distinct tail reveals a read that was cut short.
    std::string longValue(3000, 'x');
    longValue += "end";
    ini.WriteString("S", "Long", longValue);
    EXPECT_EQ(ini.ReadString("S", "Long"), longValue);
}
