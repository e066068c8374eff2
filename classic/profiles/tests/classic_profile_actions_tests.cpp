// The profile operations over a fake registry, driver and view: the store rules of the wizard's
// save and the Profile page's delete, loading a profile into the wizard, and the start-up links.
#include "classic/profiles/classic_profile_actions.h"

#include "classic/profiles/classic_profile_globals.h"
#include "classic/profiles/classic_profile_table.h"
#include "classic/profiles/tests/classic_test_profiles.h"
#include "classic/profiles/tests/fake_profile_view.h"
#include "classic/profiles/tests/memory_store_backend.h"
#include "classic/profiles/tests/recording_classic_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class ClassicProfileActionsTest : public ::testing::Test {
protected:
    // These globals steer saving, deleting and the start-up link, and they survive from one test
    // to the next, so each test starts from the same values.
    void SetUp() override {
        g_fromSurveyConnect = 0;
        g_linkedFromSurvey = 0;
        g_profileListDirty = 0;
        g_makeDefaultOnSave = 1;
        g_editProfileName.clear();
        g_defaultLinkBusy = 0;
    }
    // Stores records named by the letters of `names`; the one named `defaultName` is the default.
    void Store(const std::string& names, char defaultName = 0) {
        std::vector<ProfileRecord> table;
        for (char c : names) {
            const std::string name(1, c);
            table.push_back(ClassicRecord(name.c_str(), name.c_str()));
            // Without a default name the comparison is with character 0, which no letter matches,
            // so no record is marked.
            table.back().Flags.SetDefault(c == defaultName);
        }
        // A failed assertion leaves only this helper; the test goes on and fails again at its own
        // checks.
        ASSERT_TRUE(store.WriteProfileTable(table.data(), int(table.size())));
    }
    // The stored table as "A*" (default) and "B" entries.
    Names Stored() {
        std::vector<ProfileRecord> table(kMaxProfiles);
        const int count = store.LoadProfileTable(table.data(), kMaxProfiles);
        Names names;
        for (int i = 0; i < count; ++i)
            names.push_back(std::string(table[size_t(i)].ProfileName) +
                            (table[size_t(i)].Flags.IsDefault() ? "*" : ""));
        return names;
    }
    // Finds the first record of that name when it occurs more than once. An unknown name gives a
    // zeroed record, so the caller's comparison fails instead of reading outside the table.
    ProfileRecord StoredRecord(const char* name) {
        std::vector<ProfileRecord> table(kMaxProfiles);
        const int count = store.LoadProfileTable(table.data(), kMaxProfiles);
        const int index = FindProfileByName(table.data(), count, name);
        return index >= 0 ? table[size_t(index)] : ProfileRecord{};
    }
    std::string StructName() {
        ProfileRecord r{};
        store.ReadStructProfile(&r);
        return r.ProfileName;
    }
    // Looks for the exact recorded text at any position, for tests where the order of calls does
    // not matter.
    bool Called(const std::string& call) {
        return std::find(driver.calls.begin(), driver.calls.end(), call) != driver.calls.end();
    }

    // The order of these members matters: the store is built on the backend and the world on the
    // store, driver, view and texts, so the world comes last. Tests change the texts and the view
    // after this and the operations see it.
    MemoryStoreBackend backend;
    ClassicProfileStore store{backend};
    RecordingClassicDriver driver;
    FakeProfileView view;
    ClassicProfileTexts texts;
    ClassicProfileWorld world{store, driver, view, texts, ClassicLinkContext{}};
};

TEST_F(ClassicProfileActionsTest, SaveRulesOverTheStoredTable) {
    // An empty edit name appends the record, an edit name that is stored replaces that entry in
    // its place, and one that is gone appends again. With makeDefault 1 the mark moves to the
    // saved record. With 0 it stays where it was, even through a rename: B* saved as X in "ABC"
    // gives A, X*, C.
    struct Case {
        const char* what;
        const char* stored;
        char defaultName;
        int makeDefault;
        const char* editName;
        const char* saved;
        Names after;
    } cases[] = {
        {"save new, act now", "AB", 'A', 1, "", "C", {"A", "B", "C*"}},
        {"save new, act later", "AB", 'A', 0, "", "C", {"A*", "B", "C"}},
        {"first save", "", 0, 1, "", "A", {"A*"}},
        {"edit the default in place, act later", "AB", 'A', 0, "A", "A", {"A*", "B"}},
        {"edit another in place, act later", "AB", 'A', 0, "B", "B", {"A*", "B"}},
        {"edit in place, act now", "AB", 'A', 1, "B", "B", {"A", "B*"}},
        {"rename the default", "ABC", 'B', 0, "B", "X", {"A", "X*", "C"}},
        {"edit a name that is gone appends", "AB", 'A', 0, "Q", "Q", {"A*", "B", "Q"}},
    };
    for (const Case& c : cases) {
        Store(c.stored, c.defaultName);
        g_makeDefaultOnSave = c.makeDefault;
        g_editProfileName = c.editName;
        g_profileListDirty = 0;
        ProfileRecord record = ClassicRecord(c.saved, c.saved);
        // Differs from the channel 6 of the records put in by Store, so the check below proves
        // that an edit in place really wrote the new contents and not just kept the name.
        record.Channel = 11;
        EXPECT_TRUE(SaveProfileWith(world, record)) << c.what;
        EXPECT_EQ(c.after, Stored()) << c.what;
        EXPECT_EQ(11, StoredRecord(c.saved).Channel) << c.what;
        EXPECT_EQ(1, g_profileListDirty) << c.what;
    }
    // The rows share one driver, so this holds for all of them together, including those that move
    // the default mark.
    EXPECT_TRUE(driver.calls.empty()) << "the wizard's save does not link";
    EXPECT_TRUE(view.boxes.empty());
}

TEST_F(ClassicProfileActionsTest, FullTableShowsTheBoxAndWritesNothing) {
    std::vector<ProfileRecord> full(kMaxProfiles, ClassicRecord("n", "n"));
    ASSERT_TRUE(store.WriteProfileTable(full.data(), kMaxProfiles));
    // A copy, not a reference, so the comparison at the end sees any value the refused saves might
    // have written. The documents are checked as well because they are stored beside the table.
    const auto before = backend.Key(ClassicStoreKey::Profile).values;
    const auto documentsBefore = backend.Key(ClassicStoreKey::AcmProfile).values;
    texts.message13 = "Tabelle voll";
    texts.message2 = "Fehler";
    // Both ways into a save have to refuse: the wizard's own and the connect from the survey,
    // which appends as well.
    for (int survey : {0, 1}) {
        g_fromSurveyConnect = survey;
        EXPECT_FALSE(SaveProfileWith(world, ClassicRecord("New", "New"))) << survey;
    }
    EXPECT_EQ((Names{"Fehler: Tabelle voll", "Fehler: Tabelle voll"}), view.boxes);
    EXPECT_TRUE(before == backend.Key(ClassicStoreKey::Profile).values);
    EXPECT_TRUE(documentsBefore == backend.Key(ClassicStoreKey::AcmProfile).values);
    EXPECT_TRUE(driver.calls.empty());
}

TEST_F(ClassicProfileActionsTest, UnwritableTableMakesTheSaveFail) {
    // The store cannot open its table, so the save returns false and shows the built-in English
    // text, as this test sets no other.
    backend.failOpen[int(ClassicStoreKey::Profile)] = true;
    EXPECT_FALSE(SaveProfileWith(world, ClassicRecord("A", "A")));
    EXPECT_EQ((Names{"Error: The profile could not be saved."}), view.boxes);
}

TEST_F(ClassicProfileActionsTest, SurveyConnectLinksTheTypedRecordAndKeepsTheMarks) {
    std::vector<ProfileRecord> table = {ClassicRecord("Home", "Home"),
                                        PskRecord("Cafe", kAuthWpaPsk, kCipherTkip, "old-wrong-key")};
    table[0].Flags.SetDefault(true);
    ASSERT_TRUE(store.WriteProfileTable(table.data(), 2));
    g_fromSurveyConnect = 1;
    ProfileRecord typed = PskRecord("Cafe", kAuthWpaPsk, kCipherTkip, "typed-right-key");
    // The typed record claims to be the default, but the result shows it without the mark: a
    // connect from the survey leaves the mark with "Home".
    typed.Flags.SetDefault(true);
    EXPECT_TRUE(SaveProfileWith(world, typed));
    // The typed record is added as a second "Cafe" and does not replace the first, and looking up
    // the name still finds the old one.
    EXPECT_EQ((Names{"Home*", "Cafe", "Cafe"}), Stored());
    EXPECT_STREQ("old-wrong-key", StoredRecord("Cafe").Passphrase);
    ProfileRecord current{};
    store.ReadStructProfile(&current);
    EXPECT_STREQ("typed-right-key", current.Passphrase) << "the appended record was linked";
    // The number is the length of the typed pass phrase, 15 characters.
    EXPECT_TRUE(Called("SV_ADD_PSK_CONX(\"typed-right-key\", &15)"));
}

TEST_F(ClassicProfileActionsTest, ConnectMakesTheStoredProfileTheDefaultAndLinksIt) {
    Store("ABC", 'A');
    // Only the name has to match: the stored C has another SSID than the record passed in, and is
    // still found, marked and linked.
    ConnectStoredProfileWith(world, ClassicRecord("C", "ignored"));
    EXPECT_EQ((Names{"A", "B", "C*"}), Stored());
    EXPECT_EQ("C", StructName());
    driver.calls.clear();
    // A name that is not stored makes no driver call, so the existing link is left alone.
    ConnectStoredProfileWith(world, ClassicRecord("Z", "Z"));
    EXPECT_TRUE(driver.calls.empty());
}

TEST_F(ClassicProfileActionsTest, DeleteRulesOverTheStoredTable) {
    // Deleting the default passes the mark to the new first record: A* from "ABC" leaves B* and C.
    // Deleting another record leaves the mark where it is. When the last record goes, the info is
    // cleared, as there is no row left to select. For a name no longer stored only the row
    // disappears.
    struct Case {
        const char* what;
        const char* stored;
        char defaultName;
        const char* selected;
        Names after;
        Names events;
    } cases[] = {
        {"the first of three",
         "ABC",
         'A',
         "A",
         {"B*", "C"},
         {"RemoveSelectedRow", "RefreshProfileList", "SelectFirstRowAndShowInfo"}},
        {"the middle one",
         "ABC",
         'A',
         "B",
         {"A*", "C"},
         {"RemoveSelectedRow", "RefreshProfileList", "SelectFirstRowAndShowInfo"}},
        {"the only one", "A", 'A', "A", {}, {"RemoveSelectedRow", "ClearProfileInfo"}},
        {"a name no longer stored", "AB", 'A', "Q", {"A*", "B"}, {"RemoveSelectedRow"}},
    };
    for (const Case& c : cases) {
        Store(c.stored, c.defaultName);
        view.events.clear();
        view.selected = c.selected;
        driver.calls.clear();
        DeleteSelectedProfileWith(world);
        EXPECT_EQ(c.after, Stored()) << c.what;
        EXPECT_EQ(c.events, view.events) << c.what;
        // Each stored record has one Windows profile document, so a delete has to remove the
        // surplus document along with the table entry.
        EXPECT_EQ(c.after.size(), backend.ValueNames(ClassicStoreKey::AcmProfile).size()) << c.what;
    }
    EXPECT_TRUE(view.boxes.empty());
}

TEST_F(ClassicProfileActionsTest, DeletingTheFirstOfThreeLeavesProfile1FlaggedLast) {
    Store("ABC", 'A');
    view.selected = "A";
    DeleteSelectedProfileWith(world);
    // The values are numbered without a gap, so after the delete B and C move to 0 and 1 and no
    // Profile2 is left over.
    EXPECT_EQ((Names{"Profile0", "Profile1"}), backend.ValueNames(ClassicStoreKey::Profile));
    // Byte 5 is 1 in the value with the highest number and must not be 1 in the one before it, so
    // a delete has to rewrite the flags as well as drop a value.
    EXPECT_EQ(1, backend.Key(ClassicStoreKey::Profile).values["Profile1"][5]);
    EXPECT_NE(1, backend.Key(ClassicStoreKey::Profile).values["Profile0"][5]);
    // The profile was not connected, so only its Windows profile is removed and the link is not
    // touched.
    EXPECT_EQ((std::vector<std::string>{"SV_ACM_Delete_Profile(\"A\")"}), driver.calls);
}

TEST_F(ClassicProfileActionsTest, NoSelectionShowsTheBox) {
    Store("AB", 'A');
    texts.message1 = "Nichts markiert";
    // Nothing was selected in the view, so the delete stops at the message and the table stays as
    // it was.
    DeleteSelectedProfileWith(world);
    EXPECT_EQ((Names{"Error: Nichts markiert"}), view.boxes);
    EXPECT_EQ((Names{"A*", "B"}), Stored());
}

TEST_F(ClassicProfileActionsTest, InUseProfileIsKeptWhenTheAnswerIsNo) {
    Store("AB", 'A');
    view.selected = "A";
    view.connected = true;
    // The scripted answer to the question. After a no there must be no change to the table, no
    // driver call and no event in the view.
    view.answers = {false};
    DeleteSelectedProfileWith(world);
    EXPECT_EQ((Names{"Warning: The profile to delete is \ncurrently in use."}), view.boxes);
    EXPECT_EQ((Names{"A*", "B"}), Stored());
    EXPECT_TRUE(driver.calls.empty());
    EXPECT_TRUE(view.events.empty());
}

TEST_F(ClassicProfileActionsTest, InUseProfileIsPointedAtNoNetworkBeforeItGoes) {
    Store("AB", 'A');
    view.selected = "A";
    view.connected = true;
    // No answer is scripted here, and the fake view then agrees to the delete.
    DeleteSelectedProfileWith(world);
    EXPECT_EQ((Names{"B*"}), Stored());
    // The link is dropped before anything else, and the driver then gets an SSID that is not
    // expected to match a real network, so it does not join the deleted one again.
    EXPECT_EQ("SV_Disassociate()", driver.calls.front());
    EXPECT_TRUE(Called("SV_SetSSID(\"\\x09~!@#$%'^&*()_+\\x09\")"));
    // The recorded text shows each tab as \x09. In the constant itself a tab is one character: 14
    // signs and two tabs make 16.
    EXPECT_EQ(16u, std::strlen(kNoNetworkSsid));
}

TEST_F(ClassicProfileActionsTest, NoQuestionForALinkMadeFromTheSurvey) {
    Store("AB", 'A');
    view.selected = "A";
    view.connected = true;
    // The mark of a link made from the survey suppresses the question even though the selected
    // profile counts as connected, and the delete goes ahead.
    g_linkedFromSurvey = 1;
    DeleteSelectedProfileWith(world);
    EXPECT_TRUE(view.boxes.empty());
    EXPECT_EQ((Names{"B*"}), Stored());
}

TEST_F(ClassicProfileActionsTest, ApProfileIsTheStoredOneOrTheDefault) {
    // With nothing stored, the record comes from built-in values. Reading it must not write it
    // back, which is why the table is checked to be empty afterwards.
    ProfileRecord ap = LoadApProfileWith(world);
    EXPECT_STREQ("Access Point Mode", ap.ProfileName);
    EXPECT_STREQ("HomeNet", ap.Ssid);
    EXPECT_EQ(1, ap.Channel);
    EXPECT_EQ(0xCu, ap.Flags.Bits) << "infrastructure, authentication 2, no privacy";
    EXPECT_TRUE(backend.ValueNames(ClassicStoreKey::Profile).empty()) << "nothing stored";

    backend.OpenKey(ClassicStoreKey::Profile, true);
    // Stored under its own value name and not as one of the numbered profiles; once it is there,
    // it wins over the built-in values.
    store.WriteProfileSingle("APProfile", false, ClassicRecord("Stored AP", "StoredNet"));
    EXPECT_STREQ("Stored AP", LoadApProfileWith(world).ProfileName);
}

TEST_F(ClassicProfileActionsTest, LoadProfileForEditOverEachSecurityKind) {
    ProfileRecord wep = WepRecord("Wep", 26, 2, true);
    // A slot of length 0 has to come out as an empty key text, even though the record may still
    // hold bytes there.
    wep.WepKeyLength[3] = 0;
    ProfileRecord adHocPsk = PskRecord("AdHoc", kAuthWpaPsk, kCipherAes, "adhoc-passphrase");
    // The same WPA-PSK settings without the infrastructure flag are shown as "WPA-None" and
    // "Ad-hoc".
    adHocPsk.Flags.SetInfrastructure(false);
    struct Case {
        ProfileRecord record;
        // The blank at the end of "Infrastructure " is part of the value, and the comparison is
        // exact.
        const char* netType;
        const char* cipher;
        const char* security;
        // A WEP key comes back as raw characters: 26 digits give the 13 bytes from 10 to 1C hex.
        // For 802.1X records there is no key text.
        const char* key1;
        const char* eap;
        int tunnel;
    } cases[] = {
        {ClassicRecord("Open", "OpenNet"), "Infrastructure ", "Open", "DISABLE", "", "", 0},
        {wep, "Infrastructure ", "Shared", "WEP", "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C", "",
         0},
        {PskRecord("Tkip", kAuthWpaPsk, kCipherTkip, "tkip-passphrase"), "Infrastructure ", "TKIP", "WPA-PSK",
         "tkip-passphrase", "", 0},
        {adHocPsk, "Ad-hoc", "AES", "WPA-None", "adhoc-passphrase", "", 0},
        {PskRecord("Aes", kAuthWpa2Psk, kCipherAes, "aes-passphrase"), "Infrastructure ", "AES", "WPA2-PSK",
         "aes-passphrase", "", 0},
        {Dot1xRecord("Tls", kDot1xWpa, kEapTls), "Infrastructure ", "AES", "WPA", "", "TLS", 0},
        {Dot1xRecord("Peap", kDot1xWpa2, kEapPeap, kPeapMschapV2), "Infrastructure ", "AES", "WPA2", "",
         "PEAP", 3},
        {Dot1xRecord("Wep1x", kDot1xWep, kEapMd5), "Infrastructure ", "", "802.1x", "", "MD5", 0},
    };
    std::vector<ProfileRecord> table;
    for (const Case& c : cases)
        table.push_back(c.record);
    ASSERT_TRUE(store.WriteProfileTable(table.data(), int(table.size())));
    for (const Case& c : cases) {
        // Cleared before each row, so a value left by the row before cannot pass for one that this
        // load has set.
        g_selKeys[0] = "";
        g_selEapType = "";
        g_selTunnel = 0;
        g_selPassword = "";
        ASSERT_TRUE(LoadProfileForEditWith(world, c.record.ProfileName)) << c.record.ProfileName;
        EXPECT_EQ(c.record.ProfileName, g_editProfileName);
        EXPECT_EQ(c.record.ProfileName, g_selName);
        EXPECT_EQ(c.record.Ssid, g_selSsid);
        EXPECT_EQ("6", g_selChannel);
        EXPECT_EQ(c.netType, g_selNetType) << c.record.ProfileName;
        EXPECT_EQ(c.cipher, g_selCipher) << c.record.ProfileName;
        EXPECT_EQ(c.security, g_selSecurity) << c.record.ProfileName;
        EXPECT_EQ(c.key1, g_selKeys[0]) << c.record.ProfileName;
        EXPECT_EQ(c.eap, g_selEapType) << c.record.ProfileName;
        EXPECT_EQ(c.tunnel, g_selTunnel) << c.record.ProfileName;
        // Every row with an EAP type expects the password, TLS and MD5 included; the others must
        // leave it empty.
        EXPECT_EQ(std::string(c.eap).empty() ? "" : "s3cret-pw", g_selPassword) << c.record.ProfileName;
    }
    LoadProfileForEditWith(world, "Wep");
    EXPECT_EQ(2, g_selKeyIndex);
    // The wizard keeps the length in digits, 26, and does not turn it into the 13 bytes used for
    // linking.
    EXPECT_EQ(26, g_selKeyLengths[0]);
    EXPECT_EQ(0, g_selKeyLengths[3]);
    EXPECT_EQ("", g_selKeys[3]);
    // A name that is not found must not change which profile is being edited, or the next save
    // would replace the wrong entry.
    g_editProfileName = "kept";
    EXPECT_FALSE(LoadProfileForEditWith(world, "Unknown"));
    EXPECT_EQ("kept", g_editProfileName);
}

TEST_F(ClassicProfileActionsTest, LoadProfileForEditBoundsAStoredPassphraseToAWizardKeyText) {
    // A record from outside may fill its whole pass phrase field, unterminated.
    ProfileRecord record = PskRecord("Long", kAuthWpaPsk, kCipherTkip, "x");
    std::memset(record.Passphrase, 'p', sizeof record.Passphrase);
    ASSERT_TRUE(store.WriteProfileTable(&record, 1));
    ASSERT_TRUE(LoadProfileForEditWith(world, "Long"));
    // The field holds p up to its last byte with no terminator, so the load has to stop at the
    // wizard's own limit. Text and length are checked against the same limit and have to agree.
    EXPECT_EQ(std::string(kWizardKeyTextMax, 'p'), g_selKeys[0]);
    EXPECT_EQ(int(kWizardKeyTextMax), g_selKeyLengths[0]);
}

TEST_F(ClassicProfileActionsTest, DefaultLinkTakesTheMarkedProfileElseTheFirst) {
    struct Case {
        const char* stored;
        char defaultName;
        const char* linked;
    } cases[] = {{"ABC", 'B', "B"}, {"ABC", 0, "A"}, {"", 0, ""}};
    for (const Case& c : cases) {
        // Otherwise the last row, with an empty table, would still find the profile linked by the
        // row before and not the expected empty name.
        backend.Key(ClassicStoreKey::StructProfile).values.clear();
        Store(c.stored, c.defaultName);
        UILinkDefaultProfileWith(world);
        EXPECT_EQ(c.linked, StructName()) << c.stored;
        // The guard has to be released on each path, also when there is nothing to link; left set,
        // it would block later default links.
        EXPECT_EQ(0, g_defaultLinkBusy);
    }
}

TEST_F(ClassicProfileActionsTest, DefaultLinkInAccessPointModeUsesTheApProfileAndRenews) {
    driver.apMode = 1;
    int reentered = 0;
    // The wait handles window messages, so another default link can be asked for while the first
    // is still running. The fake view plays that by calling the link again from inside the wait.
    view.onWait = [&] {
        ++reentered;
        UILinkDefaultProfileWith(world); // returns at once: the guard is set
    };
    UILinkDefaultProfileWith(world);
    // Exactly one wait: had the inner call gone past the guard, it would have waited too and
    // raised the count.
    EXPECT_EQ(1, reentered);
    EXPECT_EQ("Access Point Mode", StructName());
    EXPECT_EQ("SV_Disassociate()", driver.calls[1]);
    // In this mode the renewal is called directly as the last step, while the worker ends at once
    // in access-point mode.
    EXPECT_EQ("SV_ReNewIPAddress()", driver.calls.back());
    EXPECT_TRUE(Called("SV_SetSSID(\"HomeNet\")"));
}

TEST_F(ClassicProfileActionsTest, DefaultLinkNotesXpConfigurationForTheDebugger) {
    Store("A", 'A');
    driver.xpConfig = 1;
    UILinkDefaultProfileWith(world);
    // The list is compared as a whole, so it also shows that outside access-point mode the link
    // does not wait and sends the view nothing else.
    EXPECT_EQ((Names{"Debugger: SvWLan :: UILinkDefaultProfile\n"}), view.events);
}

TEST_F(ClassicProfileActionsTest, LinkAnyStoresTheAnyRecordAsTheWholeTable) {
    Store("ABC", 'B');
    LinkAnyProfileWith(world);
    // The driver is set up for the open network ANY first, up to its SSID. Then the link is
    // dropped a second time and the service gets the same record. The deleted name is empty
    // because no current profile was stored before.
    EXPECT_EQ((Names{"SV_Disassociate()", "SV_GetPowerSaveMode()", "SV_SetPowerSaveMode(2)", "SV_GetRates()",
                     "SV_SetRates(1, 1, 1, 1, 1)", "SV_SetPrivacy(0, 64)", "SV_SetAuthenticaionMode(0)",
                     "SV_SetSSID(\"ANY\")", "SV_Disassociate()", "SV_ACM_Delete_Profile(\"\")",
                     "SV_ACM_LinkSvlProfileAndSave({0 0 0 0}, \"ANY\", \"ANY\", 1)"}),
              driver.calls);
    // The three stored profiles are gone: the table and the documents shrink to the one ANY
    // record, which carries the mark.
    EXPECT_EQ((Names{"ANY*"}), Stored());
    EXPECT_EQ((Names{"Profile0"}), backend.ValueNames(ClassicStoreKey::AcmProfile));
    EXPECT_EQ(1, g_linkedAny);
    EXPECT_EQ("ANY", StructName());
    // The view is told last, after both waits, when table and wizard values already match the new
    // state.
    EXPECT_EQ((Names{"WaitWithMessages(1000)", "WaitWithMessages(1000)", "SetWizardNameAndSsid(ANY, ANY)",
                     "RefreshProfileList"}),
              view.events);
    // The wizard's values follow the ANY record too, so opening the wizard next does not show the
    // profile edited before.
    EXPECT_EQ("ANY", g_selSsid);
    EXPECT_EQ("DISABLE", g_selCipher);
    EXPECT_EQ("Unknown", g_selSecurity);
    EXPECT_EQ("1", g_selChannel);
}

} // namespace
