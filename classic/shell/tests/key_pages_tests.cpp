// The profile wizard's key page (L7) and 802.1X page (L8) in-process: their set-up for each
// security type, the passphrase's generated keys, the checks of their Next buttons with the
// confirmation texts, Back and Exit on both paths, and the certificate list.
#include "classic/shell/tests/classic_shell_fixture.h"

#include "classic/core/page_table.h"

#include <cstdio>
#include <cstring>
#include <set>

using namespace sv::vcl;

namespace {

// The tests drive the wizard's handlers directly on hidden or shown forms and read back the
// controls, the message boxes and the flags in the work profile. Choose plays the part of the
// preceding page, SetupKeyPage then lays out the key page from that choice, and SetupKeyEntries
// goes on to the 802.1X rows; this order matters because each step reads what the one before left.
// Much of the wizard's state is in globals, so the fixture clears the work profile before a test
// and resets the wizard's mode flags after it. Certificates come from a replaceable function
// pointer.
constexpr int kFakeCertificates = 70; // more than the list's 64 slots

// The buffer must hold 64 slots of 128 bytes, the last starting at 63 * 128 = 8064. All 64 are
// written but 70 is returned, so a caller that trusted the count would read past the end.
int FakeCertList(char* slots) {
    for (int i = 0; i < 64; ++i)
        std::snprintf(slots + i * 128, 128, "\"user%d\" \"issuer\"", i);
    return kFakeCertificates;
}

// The slots are left untouched, so the caller has to go by the count of 0.
int NoCertificates(char*) {
    return 0;
}

class KeyPagesTest : public ClassicShellTest {
protected:
    void SetUp() override {
        ClassicShellTest::SetUp();
        CreateForms();
        f = Main_Form;
        std::memset(g_workProfile, 0, kClassicProfileRecordSize);
        // The forms' creation looks for OrvMedia; the tests list certificates of their own.
        m_savedCertList = g_pfnOrvInitCertList;
        // The swap comes after CreateForms, since a swap made earlier could be replaced by the
        // forms' own lookup. The value saved just before it is what TearDown puts back.
        g_pfnOrvInitCertList = &FakeCertList;
    }
    void TearDown() override {
        // The pointer and the wizard flags are globals. Left as they are, they would make the next
        // test start in editing mode or on the survey path.
        g_pfnOrvInitCertList = m_savedCertList;
        g_wizardAdding = false;
        g_wizardEditing = false;
        g_fromSurveyConnect = 0;
        ClassicShellTest::TearDown();
    }

    // L6's choices as PrepareSecurityPage leaves them: the security type and the network type.
    void Choose(const char* security, bool infrastructure) {
        f->Infra_check->Checked = infrastructure;
        f->Adhoc_check->Checked = !infrastructure;
        // The list is reduced to the one security type and that item selected, so the page has a
        // single possible choice to read.
        f->Authentication->Items.Clear();
        f->Authentication->Items.Add(security);
        f->Authentication->ItemIndex = 0;
        g_selNetType = f->Text(infrastructure ? "Label104" : "Label105");
    }
    // The flags are returned by value, so a caller has to ask again after a handler has changed
    // the work profile.
    static ProfileFlags WorkFlags() { return reinterpret_cast<ProfileRecord*>(g_workProfile)->Flags; }
    static std::vector<std::string> ItemsOf(TComboBox* list) {
        std::vector<std::string> items;
        for (int i = 0; i < list->Items.Count(); ++i)
            items.push_back(list->Items[i]);
        return items;
    }
    // An empty list gives the empty string, and two items give a form such as "TKIP|AES", which
    // lets a table row state a whole list and its order in one literal.
    static std::string Joined(TComboBox* list) {
        std::string joined;
        for (const std::string& item : ItemsOf(list))
            joined += (joined.empty() ? "" : "|") + item;
        return joined;
    }
    std::vector<std::string> KeyTexts() const {
        return {f->Net_Key_1->Text, f->Net_Key_2->Text, f->Net_Key_3->Text, f->Net_Key_4->Text};
    }
    // The one key edit shown (1-4), 0 for none or several.
    int ShownKeyEdit() const {
        TEdit* keys[] = {f->Net_Key_1, f->Net_Key_2, f->Net_Key_3, f->Net_Key_4};
        TLabel* labels[] = {f->L7_Item_5_1, f->L7_Item_5_2, f->L7_Item_5_3, f->L7_Item_5_4};
        int shown = 0;
        // The first visible edit sets its number and a second one turns the result to -1, where it
        // stays. With keys 1 and 3 visible, shown goes 1, then -1, and the caller gets 0. Each
        // label must also be visible exactly when its edit is.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(keys[i]->Visible.Get(), labels[i]->Visible.Get()) << "key " << i + 1;
            if (keys[i]->Visible)
                shown = shown == 0 ? i + 1 : -1;
        }
        return shown < 0 ? 0 : shown;
    }
    void ExpectOneBox(const std::string& message, const char* what) {
        const auto boxes = m_boxes->Boxes();
        // The assertion leaves this helper before boxes[0] is read from an empty list, but the
        // calling test goes on.
        ASSERT_EQ(boxes.size(), 1u) << what;
        // The number starts after the eight characters of "Message_", so "Message_20" looks up
        // text 20. A name with another prefix length would give a wrong number.
        EXPECT_EQ(boxes[0].text, f->MessageText(std::atoi(message.c_str() + 8))) << what;
        EXPECT_EQ(boxes[0].caption, "Wireless configuration") << what;
        EXPECT_EQ(boxes[0].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR)) << what;
    }

    TMain_Form* f = nullptr;
    OrvInitCertListFn m_savedCertList = nullptr;
};

TEST_F(KeyPagesTest, SetupKeyPagePerSecurityType) {
    // Lists as their items joined by "|".
    struct Case {
        const char* security;
        bool infrastructure;
        const char* cipher;
        bool adding;
        const char* encryption;
        int encryptionIndex;
        const char* encryption2; // nullptr: not filled
        int encryption2Index;
        bool encryptionRow; // L7_Item_2 and Encryption shown
        bool keyRows;       // Key_Length, Key_Index and Net_Key_1 shown
        int passphraseTop;
        const char* item2;
        const char* item3;
        // 0x10 is bit 4 alone, with kind 0. 0x30 adds kind 1 (1 << 5), and 0x50 adds kind 2 (2 <<
        // 5).
        uint32_t dot1xBits; // bit 4 and the kind bits 5-7
    } cases[] = {
        {"WEP", true, "Shared", false, "Open|Shared", 0, nullptr, -1, true, true, 129,
         "Authentication Type:", "Pass Phrase :", 0},
        {"WEP", false, "Open", false, "Open", 0, nullptr, -1, false, true, 104,
         "Authentication Type:", "Pass Phrase :", 0},
        {"WPA-PSK", true, "AES", true, "TKIP|AES", 1, nullptr, -1, true, false, 104,
         "Encryption Type:", "Pre-Shared Key :", 0},
        {"WPA2-PSK", true, "", false, "TKIP|AES", 1, nullptr, -1, true, false, 104,
         "Encryption Type:", "Pre-Shared Key :", 0},
        {"WPA", true, "AES", true, "", -1, "TKIP|AES", 1, true, true, 129,
         "Encryption Type:", "Pass Phrase :", 0x10},
        {"WPA2", true, "", false, "", -1, "TKIP|AES", 1, true, true, 129,
         "Encryption Type:", "Pass Phrase :", 0x30},
        {"802.1x", true, "", false, "", -1, "WEP", 0, true, true, 129,
         "Encryption Type:", "Pass Phrase :", 0x50},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.security) + (c.infrastructure ? " infrastructure" : " ad hoc");
        // Each case starts from the page as it first shows, with stale 802.1X bits.
        m_application.reset();
        Pump();
        CreateForms();
        // The old form pointer is no longer valid once the application has been reset, so it is
        // taken again before any control is touched.
        f = Main_Form;
        std::memset(g_workProfile, 0, kClassicProfileRecordSize);
        // All of bits 4-7 are set beforehand, so a bit that SetupKeyPage fails to clear shows up.
        // The default bit is set too, to prove that flags outside this group survive.
        reinterpret_cast<ProfileRecord*>(g_workProfile)->Flags.Bits = 0xF0 | ProfileFlags::kDefaultMask;
        Choose(c.security, c.infrastructure);
        g_selCipher = c.cipher;
        g_wizardAdding = c.adding;
        f->Net_Key_1->Text = "stale";
        f->SetupKeyPage();
        EXPECT_EQ(Joined(f->Encryption), c.encryption) << what;
        EXPECT_EQ(f->Encryption->ItemIndex.Get(), c.encryptionIndex) << what;
        // The second cipher list is compared just for the types that fill it: WPA, WPA2 and
        // 802.1x. For those the first list is expected to be empty, with index -1.
        if (c.encryption2) {
            EXPECT_EQ(Joined(f->Encryption2), c.encryption2) << what;
            EXPECT_EQ(f->Encryption2->ItemIndex.Get(), c.encryption2Index) << what;
        }
        EXPECT_EQ(f->L7_Item_2->Visible.Get(), c.encryptionRow) << what;
        EXPECT_EQ(f->Encryption->Visible.Get(), c.encryptionRow) << what;
        for (TControl* row : {static_cast<TControl*>(f->Key_Length), static_cast<TControl*>(f->Key_Index),
                              static_cast<TControl*>(f->Net_Key_1), static_cast<TControl*>(f->L7_Item_1)})
            EXPECT_EQ(row->Visible.Get(), c.keyRows) << what << " " << row->Name.Get();
        EXPECT_TRUE(f->Passphrase->Visible) << what;
        EXPECT_EQ(f->Passphrase->Top.Get(), c.passphraseTop) << what;
        EXPECT_EQ(f->L7_Item_2->Caption.Get(), c.item2) << what;
        EXPECT_EQ(f->L7_Item_3->Caption.Get(), c.item3) << what;
        const ProfileFlags flags = WorkFlags();
        // From the stale 0xF0, the types without 802.1X lose bit 4 but keep the kind bits, leaving
        // 0xE0. WPA2-PSK clears the kind as well and ends at 0, and the 802.1X types write their
        // own kind, as in 0xF0 becoming 0x50 for "802.1x".
        EXPECT_EQ(flags.Bits & (ProfileFlags::kDot1xMask | ProfileFlags::kDot1xKindMask),
                  c.dot1xBits | (c.dot1xBits == 0 && std::strcmp(c.security, "WPA2-PSK") != 0 ? 0xE0u : 0u))
            << what << " flags 0x" << std::hex << flags.Bits;
        EXPECT_TRUE(flags.IsDefault()) << what << ": other bits kept";
        // The stale key goes whether g_wizardAdding is true or false; it is g_wizardEditing that
        // keeps entries, as EditingKeepsTheEntries shows.
        EXPECT_EQ(f->Net_Key_1->Text.Get(), "") << what << ": a new profile's keys are emptied";
    }
}

// The ad hoc page has no encryption row, so the rows below it move up by 25: the passphrase sits
// at 104 instead of 129 and the key edits at 154 instead of 179. The captions stay 3 below the top
// of their field, as with 107 beside 104. An encryption top of -1 means the row is hidden and its
// place is not checked.
TEST_F(KeyPagesTest, WepRowsInfrastructureAndAdHoc) {
    struct Case {
        bool infrastructure;
        int item2, item3, item4, keyLabel, encryption, passphrase, keyIndex, keyEdit;
    } cases[] = {
        {false, 82, 107, 132, 157, -1, 104, 129, 154},
        {true, 107, 132, 157, 182, 104, 129, 154, 179},
    };
    for (const Case& c : cases) {
        Choose("WEP", c.infrastructure);
        f->SetupKeyPage();
        const char* what = c.infrastructure ? "infrastructure" : "ad hoc";
        EXPECT_EQ(f->L7_Item_2->Top.Get(), c.item2) << what;
        EXPECT_EQ(f->L7_Item_3->Top.Get(), c.item3) << what;
        EXPECT_EQ(f->L7_Item_4->Top.Get(), c.item4) << what;
        if (c.encryption >= 0) {
            EXPECT_EQ(f->Encryption->Top.Get(), c.encryption) << what;
        }
        EXPECT_EQ(f->Passphrase->Top.Get(), c.passphrase) << what;
        EXPECT_EQ(f->Key_Index->Top.Get(), c.keyIndex) << what;
        for (TControl* label : {f->L7_Item_5_1, f->L7_Item_5_2, f->L7_Item_5_3, f->L7_Item_5_4})
            EXPECT_EQ(label->Top.Get(), c.keyLabel) << what;
        for (TControl* key : {f->Net_Key_1, f->Net_Key_2, f->Net_Key_3, f->Net_Key_4})
            EXPECT_EQ(key->Top.Get(), c.keyEdit) << what;
        EXPECT_EQ(ShownKeyEdit(), 1) << what;
        EXPECT_EQ(f->L07_Icon_5->Visible.Get(), c.infrastructure) << what;
    }
}

// The stored "Shared" is not among the items of an ad hoc profile, so even when editing the choice
// falls back to "Open", the single item, and its row is hidden because there is nothing to choose.
TEST_F(KeyPagesTest, ChoosingWepForAnAdHocProfileOffersOnlyOpenAndHidesThatRow) {
    Choose("WEP", false);
    g_wizardEditing = true;
    g_selCipher = "Shared";
    f->SetupKeyPage();
    EXPECT_EQ(ItemsOf(f->Encryption), std::vector<std::string>{"Open"});
    EXPECT_EQ(f->Encryption->Text.Get(), "Open");
    EXPECT_FALSE(f->Encryption->Visible);
    EXPECT_FALSE(f->L7_Item_2->Visible);
    EXPECT_FALSE(f->L07_Icon_5->Visible);
}

TEST_F(KeyPagesTest, EditingKeepsTheEntries) {
    Choose("WPA-PSK", true);
    g_wizardEditing = true;
    g_selCipher = "AES";
    // The entries are set before SetupKeyPage, since that is the call which would empty them for a
    // new profile.
    f->Net_Key_1->Text = "stored-key";
    f->Pro_8021x_username->Text = "user";
    f->SetupKeyPage();
    EXPECT_EQ(f->Net_Key_1->Text.Get(), "stored-key");
    EXPECT_EQ(f->Pro_8021x_username->Text.Get(), "user");
    EXPECT_EQ(f->Encryption->Text.Get(), "AES");
}

TEST_F(KeyPagesTest, WepEntriesForOpenAndSharedWhenEditing) {
    struct Case {
        int encryptionItem; // "Open", "Shared"
        bool editing;
        int shownKey;
    } cases[] = {{0, true, 3}, {1, true, 3}, {0, false, 1}};
    for (const Case& c : cases) {
        g_wizardEditing = c.editing;
        Choose("WEP", true);
        f->SetupKeyPage();
        // The controls are first put into the opposite of the expected state: the edits disabled,
        // the hex box unchecked and the EAP type shown. What is checked afterwards can then come
        // just from EncryptionSelect.
        f->Key_Index->ItemIndex = 2;
        f->Hex_Check->Checked = false;
        for (TEdit* key : {f->Net_Key_1, f->Net_Key_2, f->Net_Key_3, f->Net_Key_4})
            key->Enabled = false;
        f->Pro_8021x_EAPType->Show();
        f->Encryption->ItemIndex = c.encryptionItem;
        f->EncryptionSelect(f->Encryption);
        const std::string what = f->Encryption->Text.Get() + (c.editing ? " editing" : " adding");
        for (TEdit* key : {f->Net_Key_1, f->Net_Key_2, f->Net_Key_3, f->Net_Key_4})
            EXPECT_TRUE(key->Enabled) << what;
        EXPECT_EQ(ShownKeyEdit(), c.shownKey) << what;
        if (c.encryptionItem == 0) {
            EXPECT_FALSE(f->Pro_8021x_EAPType->Visible) << what;
            EXPECT_TRUE(f->Key_Length->Visible) << what;
            EXPECT_TRUE(f->Passphrase->Visible) << what;
        } else {
            EXPECT_TRUE(f->Hex_Check->Checked) << what;
        }
    }
}

// Assigning the passphrase text is enough to generate the keys; no handler is called here. The key
// length has to be chosen first, because it decides the size and the number of different keys.
TEST_F(KeyPagesTest, PassphraseGeneratesWepKeysAndEmptyingReenablesTheEdits) {
    Choose("WEP", true);
    f->SetupKeyPage();
    f->Key_Length->ItemIndex = 1; // "128 bits"
    f->Passphrase->Text = "secret words";
    const std::vector<std::string> keys128 = KeyTexts();
    // A 128-bit WEP key has 104 secret bits, the rest being the initialization vector: 13 bytes,
    // or 26 hex digits. The same key fills all four places.
    ASSERT_EQ(keys128[0].size(), 26u) << keys128[0];
    EXPECT_EQ(keys128[0].find_first_not_of("0123456789ABCDEF"), std::string::npos) << keys128[0];
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(keys128[size_t(i)], keys128[0]) << "key " << i + 1;
        EXPECT_EQ(g_selKeys[i], keys128[0]) << "key text " << i + 1;
    }
    EXPECT_FALSE(f->Net_Key_1->Enabled);
    EXPECT_EQ(f->Passphrase->MaxLength.Get(), 32);

    f->Key_Length->ItemIndex = 0; // "64 bits"
    f->Passphrase->Text = "secret word";
    const std::vector<std::string> keys64 = KeyTexts();
    const std::set<std::string> distinct(keys64.begin(), keys64.end());
    // With 64 bits the secret part is 40 bits, 5 bytes or 10 hex digits, and the passphrase yields
    // four different keys.
    EXPECT_EQ(distinct.size(), 4u) << keys64[0] << " " << keys64[1] << " " << keys64[2] << " " << keys64[3];
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(keys64[size_t(i)].size(), 10u) << keys64[size_t(i)];
        EXPECT_EQ(keys64[size_t(i)].find_first_not_of("0123456789ABCDEF"), std::string::npos);
        EXPECT_EQ(g_selKeys[i], keys64[size_t(i)]);
    }

    // Emptying the passphrase gives the edits back to the user and clears both the edits and
    // g_selKeys, which must stay in step. No message box may appear on the way.
    f->Passphrase->Text = "";
    TEdit* edits[] = {f->Net_Key_1, f->Net_Key_2, f->Net_Key_3, f->Net_Key_4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(edits[i]->Enabled) << "key " << i + 1;
        EXPECT_EQ(edits[i]->Text.Get(), "") << "key " << i + 1;
        EXPECT_EQ(g_selKeys[i], "") << "key text " << i + 1;
    }
    EXPECT_EQ(m_boxes->Count(), 0u);
}

TEST_F(KeyPagesTest, PreSharedKeyPassphraseIsCopiedIntoTheFirstKey) {
    Choose("WPA-PSK", true);
    f->SetupKeyPage();
    // For a pre-shared key the passphrase is not turned into hex digits but copied as typed. The
    // limit is 63 characters, against 32 for the WEP passphrase.
    f->Passphrase->Text = "password";
    EXPECT_EQ(f->Net_Key_1->Text.Get(), "password");
    EXPECT_EQ(f->Passphrase->MaxLength.Get(), 63);
}

TEST_F(KeyPagesTest, KeyLengthResetsTheKeysAndLimitsTheEdits) {
    Choose("WEP", true);
    f->SetupKeyPage();
    // The page is first moved to key 3 and given a text, so the return to key 1 and the emptied
    // edits are visible effects of the length change.
    f->Key_Index->ItemIndex = 2;
    f->ShowTransmitKeyEdit();
    f->Net_Key_1->Text = "12345";
    struct Case {
        int item;
        int maxLength;
    } cases[] = {{1, 26}, {0, 10}};
    // The limits are the hex digits of the WEP keys: 26 for item 1 (128 bits) and 10 for item 0
    // (64 bits).
    for (const Case& c : cases) {
        f->Key_Length->ItemIndex = c.item;
        f->Key_LengthChange(f->Key_Length);
        EXPECT_EQ(f->Key_Index->ItemIndex.Get(), 0);
        EXPECT_EQ(KeyTexts(), std::vector<std::string>(4, ""));
        EXPECT_EQ(ShownKeyEdit(), 1);
        for (TEdit* key : {f->Net_Key_1, f->Net_Key_2, f->Net_Key_3, f->Net_Key_4})
            EXPECT_EQ(key->MaxLength.Get(), c.maxLength) << c.item;
    }
}

TEST_F(KeyPagesTest, ShowTransmitKeyEditShowsTheChosenPair) {
    // The order jumps about so that each step must hide the previous edit, and it ends on item 2,
    // which is why key 3 is still expected after the index becomes -1.
    for (int item : {3, 1, 0, 2}) {
        f->Key_Index->ItemIndex = item;
        f->Key_IndexSelect(f->Key_Index);
        EXPECT_EQ(ShownKeyEdit(), item + 1);
    }
    f->Key_Index->ItemIndex = -1; // no number: nothing changes
    f->ShowTransmitKeyEdit();
    EXPECT_EQ(ShownKeyEdit(), 3);
}

TEST_F(KeyPagesTest, KeyPageNextChecksThePreSharedKeyAndFillsTheConfirmation) {
    Choose("WPA-PSK", true);
    g_wizardAdding = true;
    g_selCipher = "TKIP";
    f->SetupKeyPage();
    f->net_ssid->Text = "HomeNet";
    // Seven characters are one short of the minimum of 8 for a WPA passphrase, so Next shows its
    // box and stays on the page. The 63 used further down are the upper limit.
    f->Passphrase->Text = "1234567";
    f->L07_Next_BtnClick(f->L07_Next_Btn);
    ExpectOneBox("Message_20", "7 characters");
    EXPECT_NE(ShownPage(), kPageWizardConfirm);

    f->Passphrase->Text = std::string(63, 'k');
    f->L07_Next_BtnClick(f->L07_Next_Btn);
    // The count is still the one box of the refused try, so the second click showed none.
    EXPECT_EQ(m_boxes->Count(), 1u);
    EXPECT_EQ(ShownPage(), kPageWizardConfirm);
    EXPECT_TRUE(f->Panel9->Visible);
    // The confirmation captions are compared with their spaces, one before the security type and
    // one after "Infrastructure".
    EXPECT_EQ(f->L9_Security_Show->Caption.Get(), " WPA-PSK");
    EXPECT_EQ(f->L9_Nt_Show->Caption.Get(), "Infrastructure ");
    EXPECT_EQ(f->L9_CH_Show->Caption.Get(), "Auto");
    EXPECT_EQ(f->L9_SSID_Show->Caption.Get(), "HomeNet");
}

TEST_F(KeyPagesTest, KeyPageNextForAnAdHocWepProfileShowsTheChannel) {
    Choose("WEP", false);
    f->SetupKeyPage();
    // An ad hoc network takes its channel from this list and the confirmation repeats it, whereas
    // an infrastructure profile shows "Auto".
    f->adhoc_channel->Items.Add("6");
    f->adhoc_channel->ItemIndex = 0;
    f->net_ssid->Text = "Lab";
    f->Net_Key_1->Text = "abcde";
    f->L07_Next_BtnClick(f->L07_Next_Btn);
    EXPECT_EQ(m_boxes->Count(), 0u);
    EXPECT_EQ(f->L9_Nt_Show->Caption.Get(), "Ad-hoc");
    EXPECT_EQ(f->L9_CH_Show->Caption.Get(), "6");
    EXPECT_EQ(f->L9_Security_Show->Caption.Get(), " WEP");
}

// The 802.1X page as SetupKeyPage and SetupKeyEntries leave it for the security type.
class Dot1xPageTest : public KeyPagesTest {
protected:
    // SetupKeyPage has to run first because it prepares the lists for the security type;
    // SetupKeyEntries then arranges the rows for the EAP item chosen in between. The network is
    // always infrastructure here.
    void Open8021x(const char* security, int eapItem) {
        Choose(security, true);
        f->SetupKeyPage();
        f->Pro_8021x_EAPType->ItemIndex = eapItem;
        f->SetupKeyEntries();
    }
};

TEST_F(Dot1xPageTest, EapTypeRowsAndBits) {
    // The three steps run on one page without a reset, so each must also undo the rows of the one
    // before. TLS identifies the user by certificate, so the password is hidden, and the
    // certificate row is at 137.
    Open8021x("802.1x", 0); // TLS
    EXPECT_EQ(WorkFlags().EapType(), static_cast<uint32_t>(kEapTls));
    EXPECT_FALSE(f->Pro_8021x_password->Visible);
    EXPECT_FALSE(f->Pro_8021x_Tunnel->Visible);
    EXPECT_TRUE(f->Pro_8021x_cer->Visible);
    EXPECT_EQ(f->Pro_8021x_cer->Top.Get(), 137);
    EXPECT_EQ(f->L8_Item_4->Top.Get(), 138);
    EXPECT_EQ(f->L08_Icon_04->Top.Get(), 141);
    EXPECT_TRUE(f->Cert_Check->Checked);
    EXPECT_FALSE(f->Key_Length->Visible);
    EXPECT_FALSE(f->Passphrase->Visible);

    f->Pro_8021x_EAPType->ItemIndex = 1; // PEAP: inner MSCHAP-V2 for a new profile
    f->Pro_8021x_EAPTypeSelect(f->Pro_8021x_EAPType);
    EXPECT_EQ(WorkFlags().EapType(), static_cast<uint32_t>(kEapPeap));
    EXPECT_EQ(f->Pro_8021x_Tunnel->Text.Get(), "MSCHAP-V2");
    EXPECT_EQ(f->L8_Item_5->Caption.Get(), "PEAP Inner EAP :");
    EXPECT_TRUE(f->Pro_8021x_password->Visible);
    EXPECT_TRUE(f->Pro_8021x_password->Enabled);
    EXPECT_FALSE(f->Pro_8021x_cer->Visible);
    // Cert_Check follows the method: checked for TLS, unchecked for PEAP with a password, and
    // checked again once the inner method is TLS.
    EXPECT_FALSE(f->Cert_Check->Checked);
    EXPECT_TRUE(f->Pro_8021x_Tunnel->Visible);
    EXPECT_EQ(f->Pro_8021x_Tunnel->Top.Get(), 162);
    EXPECT_EQ(f->L08_Icon_05->Top.Get(), 165);

    f->Pro_8021x_Tunnel->ItemIndex = 0; // inner TLS: the certificate in the password's place
    f->Pro_8021x_TunnelSelect(f->Pro_8021x_Tunnel);
    EXPECT_FALSE(f->Pro_8021x_password->Visible);
    EXPECT_TRUE(f->Pro_8021x_cer->Visible);
    EXPECT_EQ(f->Pro_8021x_cer->Top.Get(), 137);
    EXPECT_TRUE(f->Cert_Check->Checked);
}

TEST_F(Dot1xPageTest, EditingSelectsTheStoredInnerMethod) {
    g_wizardEditing = true;
    // The stored inner method is set before the page opens, since the set-up reads it to select
    // the item: TLS is item 0 and MSCHAP-V2 item 1. Changing it later takes effect when
    // Setup8021xRows runs again.
    g_selTunnel = kPeapTls;
    Open8021x("WPA2", 1);
    EXPECT_EQ(f->Pro_8021x_Tunnel->ItemIndex.Get(), 0);
    EXPECT_TRUE(f->Pro_8021x_cer->Visible);
    g_selTunnel = kPeapMschapV2;
    f->Setup8021xRows();
    EXPECT_EQ(f->Pro_8021x_Tunnel->ItemIndex.Get(), 1);
    EXPECT_TRUE(f->Pro_8021x_password->Visible);
}

TEST_F(Dot1xPageTest, NextChecksTheEntriesInOrder) {
    struct Case {
        const char* what;
        int eapItem;
        int innerItem; // PEAP only
        const char* login;
        const char* password;
        bool certificate;
        const char* message; // nullptr: passes
    } cases[] = {
        {"TLS whose login name was never typed", 0, -1, "", "", true, "Message_9"},
        {"TLS without certificate", 0, -1, "me", "", false, "Message_10"},
        {"TLS complete", 0, -1, "me", "", true, nullptr},
        {"PEAP inner item 0 needs a certificate", 1, 0, "me", "", false, "Message_10"},
        {"PEAP inner item 0 needs no password", 1, 0, "me", "", true, nullptr},
        {"PEAP inner item 1 needs a password", 1, 1, "me", "", false, "Message_11"},
        {"PEAP inner item 1 needs no certificate", 1, 1, "me", "pw", false, nullptr},
        {"PEAP without login", 1, 1, "", "pw", false, "Message_9"},
    };
    for (const Case& c : cases) {
        m_boxes.reset(); // the old interceptor goes first, so the new one stays the hook
        m_boxes = std::make_unique<sv::win::MessageBoxInterceptor>();
        // A case that passed has left the confirmation page showing, so the 802.1X page is brought
        // back before the next one; otherwise a refusal could not be told by the page shown.
        f->ShowPage(f->Panel8);
        Open8021x("802.1x", c.eapItem);
        f->net_ssid->Text = "Office";
        if (c.innerItem >= 0) {
            f->Pro_8021x_Tunnel->ItemIndex = c.innerItem;
            f->Pro_8021x_TunnelSelect(f->Pro_8021x_Tunnel);
        }
        f->Pro_8021x_username->Text = c.login;
        f->Pro_8021x_password->Text = c.password;
        // Index -1 stands for no certificate chosen, whatever the list contains.
        f->Pro_8021x_cer->ItemIndex = c.certificate ? 0 : -1;
        f->L8_Next_BtnClick(f->L8_Next_Btn);
        if (c.message) {
            ExpectOneBox(c.message, c.what);
            EXPECT_EQ(ShownPage(), kPageWizard8021x) << c.what;
        } else {
            EXPECT_EQ(m_boxes->Count(), 0u) << c.what;
            EXPECT_EQ(ShownPage(), kPageWizardConfirm) << c.what;
            // Plain 802.1X is shown with a WEP prefix because its keys are used for WEP.
            EXPECT_EQ(f->L9_Security_Show->Caption.Get(), " WEP+802.1x") << c.what;
            EXPECT_EQ(f->L9_Nt_Show->Caption.Get(), "Infrastructure ") << c.what;
            EXPECT_EQ(f->L9_CH_Show->Caption.Get(), "Auto") << c.what;
            EXPECT_EQ(f->L9_SSID_Show->Caption.Get(), "Office") << c.what;
            EXPECT_EQ(f->Cert_Check->Checked.Get(), c.certificate) << c.what;
        }
    }
}

TEST_F(Dot1xPageTest, WpaConfirmationHasNoWepPrefix) {
    // Item 1 is PEAP, which starts a new profile with MSCHAP-V2 inside, so a login name and a
    // password are enough and no certificate is chosen.
    Open8021x("WPA", 1);
    f->Pro_8021x_username->Text = "me";
    f->Pro_8021x_password->Text = "pw";
    f->L8_Next_BtnClick(f->L8_Next_Btn);
    EXPECT_EQ(m_boxes->Count(), 0u);
    EXPECT_EQ(f->L9_Security_Show->Caption.Get(), " WPA");
    // The test never fills the identity; it ends up equal to the login name.
    EXPECT_EQ(f->Pro_8021x_Identity->Text.Get(), "me");
}

TEST_F(KeyPagesTest, BackAndExitOnBothPaths) {
    struct Case {
        bool fromSurvey;
        bool exit;
        bool dot1xPage;
        int page;
    } cases[] = {
        {false, false, false, kPageWizardSecurity}, {true, false, false, kPageSiteSurvey},
        {false, true, false, kPageProfile},         {true, true, false, kPageSiteSurvey},
        {false, false, true, kPageWizardSecurity},  {true, false, true, kPageSiteSurvey},
        {false, true, true, kPageProfile},          {true, true, true, kPageSiteSurvey},
    };
    for (const Case& c : cases) {
        // The handlers change these globals, so all four are set again for each pass. Otherwise a
        // case would start with what the previous one left.
        g_fromSurveyConnect = c.fromSurvey;
        g_linkedFromSurvey = 1;
        g_wizardAdding = true;
        g_wizardEditing = true;
        if (c.dot1xPage)
            c.exit ? f->L8_Exit_BtnClick(f->L8_Exit_Btn) : f->L8_Back_BtnClick(f->L8_Back_Btn);
        else
            c.exit ? f->L07_Exit_BtnClick(f->L07_Exit_Btn) : f->L07_Back_BtnClick(f->L07_Back_Btn);
        const std::string what = std::string(c.dot1xPage ? "L8 " : "L7 ") + (c.exit ? "Exit" : "Back") +
                                 (c.fromSurvey ? " from the survey" : "");
        EXPECT_EQ(ShownPage(), c.page) << what;
        EXPECT_TRUE(FindPageView(c.page) && f->FindComponentAs<TPanel>(PagePanelName(c.page))->Visible)
            << what;
        EXPECT_EQ(g_fromSurveyConnect, 0) << what;
        // The link mark is cleared on the survey path and left alone on the normal one, while
        // g_fromSurveyConnect is 0 after every case.
        EXPECT_EQ(g_linkedFromSurvey, c.fromSurvey ? 0 : 1) << what;
        // Back on the normal path keeps the wizard going; every other way ends it.
        const bool wizardGoesOn = !c.exit && !c.fromSurvey;
        EXPECT_EQ(g_wizardAdding, wizardGoesOn) << what;
        EXPECT_EQ(g_wizardEditing, wizardGoesOn) << what;
    }
}

TEST_F(KeyPagesTest, CertificateListIsFilledAndBounded) {
    f->FillCertificateDropDown();
    // The source reports 70 certificates, but the list stops at the 64 slots that exist, so the
    // last item is number 63.
    ASSERT_EQ(f->Pro_8021x_cer->Items.Count(), 64);
    EXPECT_EQ(f->Pro_8021x_cer->Items[0], "\"user0\" \"issuer\"");
    EXPECT_EQ(f->Pro_8021x_cer->Items[63], "\"user63\" \"issuer\"");
    EXPECT_EQ(f->Pro_8021x_cer->ItemIndex.Get(), 0);
    f->FillCertificateDropDown(); // filled anew, not appended
    EXPECT_EQ(f->Pro_8021x_cer->Items.Count(), 64);

    f->Pro_8021x_cerDropDown(f->Pro_8021x_cer);
    EXPECT_EQ(f->Pro_8021x_cer->Items.Count(), 64);

    // The new source shows its effect at the next drop-down: the list is read again each time it
    // opens, and the 64 old items disappear when there are none.
    g_pfnOrvInitCertList = &NoCertificates;
    f->Pro_8021x_cerDropDown(f->Pro_8021x_cer);
    EXPECT_EQ(f->Pro_8021x_cer->Items.Count(), 0);
    g_pfnOrvInitCertList = nullptr; // OrvMedia missing: the call is skipped
    f->FillCertificateDropDown();
    EXPECT_EQ(f->Pro_8021x_cer->Items.Count(), 0);
    EXPECT_EQ(f->Pro_8021x_cer->ItemIndex.Get(), -1);
}

} // namespace
