// How the profile table is shown: security names of the flags, the skinned rows with their
// reserved names, and the keep-state rebuild of the classic list.
#include "current/pages/profile_list_rows.h"

#include "current/skin/security_names.h"

#include <cstring>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Built once, on the first call, and shared by the tests. The loader supplies just three texts, so
// expected names such as WPA2-PSK, TKIP or None can't come from it.
const SecurityNames& TestSecurityNames() {
    static const SecurityNames names = [] {
        SecurityNames loaded;
        loaded.Load([](int slot) {
            return slot == kSlotOpen ? "Open" : slot == kSlotShared ? "Shared" : "Disabled";
        });
        return loaded;
    }();
    return names;
}

// The first five fields are written into the flag word, the last two are the texts expected back.
// With dot1x set, the rows expect dot1xKind to choose the name: 0 gives WPA, 1 WPA2, 2 802.1X.
struct FlagsCase {
    bool privacy;
    uint32_t authentication;
    bool dot1x;
    uint32_t dot1xKind;
    uint32_t cipher;
    const char* authText;
    const char* cipherText;
};

const FlagsCase kFlagsCases[] = {
    {true, 1, false, 0, 1, "Shared", "WEP"},   // shared WEP
    {true, 0, false, 0, 1, "Open", "WEP"},     // open WEP
    {true, 2, false, 0, 2, "WPA-PSK", "TKIP"}, // WPA-PSK
    {true, 3, false, 0, 3, "WPA2-PSK", "AES"}, // WPA2-PSK
    {true, 0, true, 1, 3, "WPA2", "AES"},      // WPA2 802.1X AES
    {true, 0, true, 0, 2, "WPA", "TKIP"},      // WPA 802.1X
    {true, 0, true, 2, 1, "802.1X", "WEP"},    // WEP 802.1X
    {true, 0, true, 5, 0, "WPA", "None"},      // an unknown kind counts as WPA
    {false, 3, true, 1, 3, "Open", "None"},    // no privacy, whatever the rest
    {false, 1, false, 0, 1, "Open", "None"},
};

TEST(ProfileSecurityText, NamesOfTheFlags) {
    const SecurityNames& names = TestSecurityNames();
    for (const FlagsCase& c : kFlagsCases) {
        ProfileFlags flags{0};
        flags.SetPrivacy(c.privacy);
        flags.SetAuthentication(c.authentication);
        flags.SetDot1x(c.dot1x);
        flags.SetDot1xKind(c.dot1xKind);
        flags.SetCipher(c.cipher);
        // Both texts start as "x", so an output that SecurityTextOfFlags left unwritten would fail
        // the comparison.
        CString auth = "x";
        CString cipher = "x";
        SecurityTextOfFlags(auth, cipher, flags, names);
        EXPECT_STREQ(auth.GetString(), c.authText) << std::hex << flags.Bits;
        EXPECT_STREQ(cipher.GetString(), c.cipherText) << std::hex << flags.Bits;
    }
}

// Starts from an all-zero record, so privacy, authentication and cipher stay 0 unless a test sets
// them. Such a record is shown as Open and None.
ProfileRecord Record(const char* name, const char* ssid, bool isDefault) {
    ProfileRecord record = {};
    SetProfileText(record.ProfileName, name);
    SetProfileText(record.Ssid, ssid);
    record.Flags.SetInfrastructure(true);
    record.Flags.SetDefault(isDefault);
    record.Channel = kProfileChannelAuto;
    return record;
}

TEST(ProfileRows, PlaceholderShowsTheSkinTextsAndTheHiddenRecordIsLeftOut) {
    ProfileRecord records[3] = {Record(kPlaceholderProfileName, kPlaceholderProfileSsid, true),
                                Record(kOneOffProfileName, "Cafe", false), Record("Home", "HomeNet", false)};
    records[2].Flags.SetPrivacy(true);
    records[2].Flags.SetAuthentication(3);
    records[2].Flags.SetCipher(3);
    records[2].Flags.SetInfrastructure(false);
    records[2].Channel = 6;
    // Three records give two rows because the one-off record is dropped. Row indexes therefore
    // differ from record indexes: rows[1] is records[2]. "Default" and "Any" replace the
    // placeholder's reserved name and SSID.
    const std::vector<ProfileRow> rows = BuildProfileRows(records, 3, TestSecurityNames(), "Default", "Any");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_STREQ(rows[0].name.GetString(), "Default");
    EXPECT_STREQ(rows[0].ssid.GetString(), "Any");
    EXPECT_EQ(rows[0].image, kProfileRowImageDefault);
    EXPECT_EQ(rows[0].secured, 0);
    EXPECT_EQ(rows[0].infrastructure, 1);
    EXPECT_EQ(rows[0].channel, kProfileChannelAuto);
    EXPECT_STREQ(rows[0].authentication.GetString(), "Open");
    EXPECT_STREQ(rows[0].cipher.GetString(), "None");
    EXPECT_STREQ(rows[1].name.GetString(), "Home");
    EXPECT_STREQ(rows[1].ssid.GetString(), "HomeNet");
    // The remaining checks use the opposite of each placeholder value: not default, secured, ad
    // hoc and a fixed channel, so a field copied from the wrong record shows up.
    EXPECT_EQ(rows[1].image, kProfileRowImageOther);
    EXPECT_EQ(rows[1].secured, 1);
    EXPECT_EQ(rows[1].infrastructure, 0);
    EXPECT_EQ(rows[1].channel, 6);
    EXPECT_STREQ(rows[1].authentication.GetString(), "WPA2-PSK");
    EXPECT_STREQ(rows[1].cipher.GetString(), "AES");

    // The classic list keeps both reserved names as they are.
    const ClassicProfileRow classic = ClassicRowOf(records[0]);
    // Unlike the skinned rows, the classic row carries the stored name. Its image is 1 for the
    // default record and 0 for another.
    EXPECT_EQ(classic.name, kPlaceholderProfileName);
    EXPECT_TRUE(classic.isDefault);
    EXPECT_EQ(classic.image, 1);
    EXPECT_EQ(ClassicRowOf(records[2]).image, 0);
}

TEST(ProfileRows, FieldsWithoutTerminatorStayWithinTheirField) {
    ProfileRecord record = {};
    // Fills the field to its last byte with no terminating zero. Reading it as a plain C string
    // would run on into the bytes behind it, so the row must stop at the field's size.
    std::memset(record.ProfileName, 'N', sizeof record.ProfileName);
    std::memset(record.Ssid, 'S', sizeof record.Ssid);
    const ClassicProfileRow row = ClassicRowOf(record);
    EXPECT_EQ(row.name, std::string(sizeof record.ProfileName, 'N'));
    EXPECT_EQ(row.ssid, std::string(sizeof record.Ssid, 'S'));
}

// A list of names on which a plan is carried out as the page does it.
std::vector<std::string> Rebuild(std::vector<std::string> rows, int* selected,
                                 const std::vector<std::string>& records, bool keepState) {
    // Plans from counts and the selected index alone; no names are passed in. The steps below must
    // run in this order: clear, overwrite or insert from the top, then trim the end.
    const ProfileListPlan plan = PlanProfileList(int(rows.size()), *selected, int(records.size()), keepState);
    // After a clear there is no row left to overwrite, so such a plan must have overwriteRows at 0
    // for the loop below to stay in range.
    if (plan.deleteAllFirst)
        rows.clear();
    for (size_t i = 0; i < records.size(); ++i) {
        // Rows below overwriteRows are replaced in place and later ones inserted at their own
        // index. For {A} to {A, B}, row 0 is overwritten and B is inserted at 1.
        if (int(i) < plan.overwriteRows)
            rows[i] = records[i];
        else
            rows.insert(rows.begin() + long(i), records[i]);
    }
    // Trims rows left over from a longer list. For {A, B, C} to {A, C}, rows 0 and 1 become A and
    // C, and the old C at the end is removed.
    for (int i = 0; i < plan.deleteFromEnd; ++i)
        rows.pop_back();
    *selected = plan.reselect;
    return rows;
}

TEST(ProfileListPlan, KeepStateAfterARemovalLeavesNoStaleRowAndKeepsTheSelection) {
    int selected = 1;
    // The selection is kept by position, not by name: index 1 stood on B before and stands on C
    // afterwards.
    EXPECT_EQ(Rebuild({"A", "B", "C"}, &selected, {"A", "C"}, true), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(selected, 1);
    selected = 2;
    EXPECT_EQ(Rebuild({"A", "B", "C"}, &selected, {"A", "C"}, true), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(selected, -1); // that row is gone
    selected = 0;
    EXPECT_EQ(Rebuild({"A"}, &selected, {"A", "B"}, true), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(selected, 0);
    selected = 1;
    // Without keepState the selection is dropped, so -1 is expected.
    EXPECT_EQ(Rebuild({"A", "B", "C"}, &selected, {"C"}, false), (std::vector<std::string>{"C"}));
    EXPECT_EQ(selected, -1);
}

} // namespace
