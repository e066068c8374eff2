// The skinned security wizard under Wine over the simulated world: Connect on a secured network
// of the site survey through the security type, pre-shared key and confirmation pages to a stored
// and linked profile; Back to the survey; the WEP and pre-shared key pages' checks; a profile
// added from the profile list stored by Activate Later without a link; and a store the
// network-properties page refuses, after which Save and Activate link nothing.
#include "common/profile_lookup.h"
#include "common/sha1.h"
#include "current/pages/network_property.h"
#include "current/skin/brennic_page_link_info_dlg.h"
#include "current/skin/key_page_rules.h"
#include "current/skin/network_property_texts.h"
#include "current/skin/skin_picture.h"
#include "current/skin/tests/skin_pages_fixture.h"
#include "platform/win/message_box.h"
#include "sim/svllib/sim_link_state.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace sv::skin_tests;

// Name under which a wizard started from the survey stores its record. The tests find the record
// by it, and one test plants an older record under the same name to see that a refused store does
// not link that one instead.
constexpr const char* kOneOffName = "HideProfileName_20100224";

// The index is a SecurityName constant, type or cipher. The table behind g_pSecurityNames must be
// in place first, as the pointer is dereferenced unchecked; expectations built on it follow the
// table's texts instead of repeating them.
const std::string& Name(int index) {
    return (*g_pSecurityNames)[index];
}

// Gives the text for a language key such as IDS_VAL_AUTO, so the expectations hold whatever
// wording the table carries.
const std::string& KeyText(const char* key) {
    return g_SkinLanguageTable.TextOfKey(key);
}

// Builds the wizard's pages around one main dialog and drives them by calling their handlers
// directly. The data the pages pass on lives in the network-properties page's controls, which
// Editor() reaches, and the way back lives in m_host's stack. The bottom entry of that stack
// decides what Save does, so a test has to push its starting page before it shows a later one.
class SecurityWizardTest : public SkinPagesTest {
protected:
    // The base set-up has to run first: AddPage, m_main, m_view and m_host come from it.
    void SetUp() override {
        SkinPagesTest::SetUp();
        // Warnings go to the main window while it has one.
        ASSERT_TRUE(m_mainWindow.CreateEx(0, "STATIC", "main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
        // m_main borrows the handle of the plain window, which gives the message boxes an owner
        // that a test can compare with m_main->m_hWnd. TearDown has to give it back.
        m_main->Attach(m_mainWindow.m_hWnd);
        m_linkInfo = AddPage<CBrennicPageLinkInfoDlg>(IDD_SKIN_LINKINFO);
        m_survey = AddPage<CBrennicPageSiteSurveyDlg>(IDD_SKIN_SITE_SURVEY);
        // The first-run placeholder and its link are the profile list's own tests; here the
        // wizard starts from an empty store.
        g_profilePageFirstInit = 0;
        // Added after the flag above is cleared, so that the page already sees zero while it is
        // being created.
        m_profiles = AddPage<CBrennicPageProfileDlg>(IDD_SKIN_PROFILE_LIST);
        m_type = AddPage<CBrennicPageSecurityTypeDlg>(IDD_SKIN_SECURITY_TYPE);
        m_wep = AddPage<CBrennicPageSecurityWepDlg>(IDD_SKIN_SECURITY_WEP);
        m_psk = AddPage<CBrennicPageSecurityPskDlg>(IDD_SKIN_SECURITY_PSK);
        m_confirm = AddPage<CBrennicPageSecurityConfirmDlg>(IDD_SKIN_SECURITY_CONFIRM);
        m_activation = AddPage<CBrennicPageSecuritySetOKDlg>(IDD_SKIN_SECURITY_SET_OK);
        m_editor = AddPage<CBrennicPageProfileCtrlDlg>(IDD_SKIN_PROFILE_EDIT);
        m_wireless = AddPage<CBrennicPageWirelessSettingDlg>(IDD_SKIN_WIRELESS_SETTING);
        ASSERT_TRUE(m_activation && m_activation->IsWindow());
        // The handlers find the next page through these pointers of the main dialog, so a page a
        // test moves to has to be entered here as well as added to the host.
        m_main->m_pLinkInfoPage = m_linkInfo;
        m_main->m_pSiteSurveyPage = m_survey;
        m_main->m_pProfilePage = m_profiles;
        m_main->m_pSecurityTypePage = m_type;
        m_main->m_pSecurityWepPage = m_wep;
        m_main->m_pSecurityPskPage = m_psk;
        m_main->m_pSecurityConfirmPage = m_confirm;
        m_main->m_pSecuritySetOKPage = m_activation;
        m_main->m_pProfileCtrlPage = m_editor;
        m_main->m_pWirelessSettingPage = m_wireless;
        // m_pictures keeps the bitmaps for the length of the test while m_main receives raw
        // handles. The tests compare Background() with those handles to tell which picture lies
        // behind the page.
        m_pictures[0] = LoadSkinPicture(SkinLibrary(), IDB_SKIN_BACK_NO_TAB);
        m_pictures[1] = LoadSkinPicture(SkinLibrary(), IDB_SKIN_BACK_SITESURVEY);
        m_pictures[2] = LoadSkinPicture(SkinLibrary(), IDB_SKIN_BACK_PROFILE);
        m_pictures[3] = LoadSkinPicture(SkinLibrary(), IDB_SKIN_BACK_LINKINFO);
        m_main->m_hbmWizard = m_pictures[0].Get();
        m_main->m_hbmSiteSurvey = m_pictures[1].Get();
        m_main->m_hbmProfile = m_pictures[2].Get();
        m_main->m_hbmLinkInfo = m_pictures[3].Get();
    }

    void TearDown() override {
        // A survey may still be running when a test ends. It is waited for while its page and the
        // main window exist, before any of them is taken down.
        WaitForSurvey();
        // Two CWnd objects hold the same window handle here. m_main lets go of it first, so that
        // m_mainWindow alone destroys the window.
        m_main->Detach();
        if (m_mainWindow.m_hWnd)
            m_mainWindow.DestroyWindow();
        SkinPagesTest::TearDown();
    }

    // The wizard pages write their choices into this page's controls, and a store takes the
    // profile from there. Tests therefore read it to see what a step wrote, or change it behind
    // the wizard's back.
    CNetworkProperty& Editor() { return m_view->m_networkProperty; }
    std::string EditorText(int id) { return ControlText(&Editor(), id); }

    // IsWindowVisible also asks for every parent to be visible, so a page counts as visible only
    // if its host is too.
    bool Visible(CWnd* page) { return ::IsWindowVisible(page->m_hWnd) != FALSE; }

    // Connect on a network of the site survey: the security type page over the wizard picture.
    void ConnectFromSurvey(const char* ssid) {
        // Showing the page starts a survey, and the rows are usable once it has ended; searching
        // m_rows earlier would find the waiting line instead of networks.
        m_host.ShowPage(m_survey);
        WaitForSurvey();
        int row = -1;
        // The loop runs on after a match, so if two rows carried the same SSID the last one would
        // be taken.
        for (size_t i = 0; i < m_survey->m_rows.size(); ++i)
            if (m_survey->m_rows[i].ssid == ssid)
                row = static_cast<int>(i);
        // Collected for the failure message, which then tells what the survey did return when the
        // wanted SSID is absent.
        std::string seen;
        for (const auto& r : m_survey->m_rows)
            seen += r.ssid + ",";
        // A failed assertion in this helper returns from the helper, not from the test that called
        // it. Here it also keeps row -1 away from SetItemState, where -1 would mean every item.
        ASSERT_GE(row, 0) << ssid << " rows: " << seen;
        // OnConnect works on the list's selection, so the row is selected first, as a click would
        // do.
        m_survey->m_lcNetworks.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_survey->OnConnect();
        ASSERT_TRUE(Visible(m_type));
    }

    // Add on the profile list, with the profile editor's name and SSID: the security type page.
    void AddFromProfileList(const char* name, const char* ssid) {
        // OnAdd begins the new profile in the network-properties page, so the name and the SSID
        // are filled in after it.
        m_view->m_profilePage.OnAdd();
        Editor().SetDlgItemText(IDC_NP_PROFILE_NAME, name);
        Editor().SetDlgItemText(IDC_NP_SSID, ssid);
        // The profile list becomes the bottom of the back-stack, which marks the wizard as started
        // from there: Save will then lead to the activation page instead of storing at once.
        m_host.PushPage(m_profiles);
        m_host.ShowPage(m_type);
        ASSERT_TRUE(Visible(m_type));
    }

    // The combo box holds positions, not type values, in the order of m_types. With the ad hoc
    // list {kTypeDisabled, kTypeWep}, for example, kTypeWep is found at position 1 and
    // SetCurSel(1) chooses it.
    void ChooseType(int type) {
        const std::vector<int>& types = m_type->m_types;
        const auto entry = std::find(types.begin(), types.end(), type);
        // Without this stop a type that is not offered would give types.size() as the position,
        // one past the last entry, and OnNext would run with no valid choice.
        ASSERT_NE(types.end(), entry) << type;
        m_type->m_cbSecurity.SetCurSel(static_cast<int>(entry - types.begin()));
        m_type->OnNext();
    }

    // The WEP page of a new profile with a 64-bit key, through to the activation page.
    void WepProfileToActivation(const char* name, const char* ssid, const char* key) {
        AddFromProfileList(name, ssid);
        ChooseType(SecurityName::kTypeWep);
        ASSERT_TRUE(Visible(m_wep));
        // The size is chosen before OnNext because the key is checked against it. SetCurSel sends
        // no change notification, so no selection handler of the page runs here.
        m_wep->m_cbKeySize.SetCurSel(kWepKeySize64);
        m_wep->m_cbAuthentication.SetCurSel(0);
        m_wep->SetDlgItemText(IDC_WEP_KEY, key);
        m_wep->OnNext();
        ASSERT_TRUE(Visible(m_confirm));
        // With the profile list as the start, Save stores nothing yet; it moves on to the
        // activation page, where the caller picks Activate Now or Activate Later.
        m_confirm->OnSave();
        ASSERT_TRUE(Visible(m_activation));
    }

    // Looks the name up afresh on each call and returns nullptr when there is none. The pointer
    // leads into the profile page's own table, so take it after the store under test and don't
    // keep it across another one.
    const ProfileRecord* Stored(const char* name) {
        const int index =
            FindProfileByName(m_view->m_profilePage.Records(), m_view->m_profilePage.Count(), name);
        return index >= 0 ? &m_view->m_profilePage.Records()[index] : nullptr;
    }

    CWnd m_mainWindow;
    // SetUp fills these page pointers from AddPage, and TearDown deletes none of them itself.
    CBrennicPageLinkInfoDlg* m_linkInfo = nullptr;
    CBrennicPageSiteSurveyDlg* m_survey = nullptr;
    CBrennicPageProfileDlg* m_profiles = nullptr;
    CBrennicPageSecurityTypeDlg* m_type = nullptr;
    CBrennicPageSecurityWepDlg* m_wep = nullptr;
    CBrennicPageSecurityPskDlg* m_psk = nullptr;
    CBrennicPageSecurityConfirmDlg* m_confirm = nullptr;
    CBrennicPageSecuritySetOKDlg* m_activation = nullptr;
    CBrennicPageProfileCtrlDlg* m_editor = nullptr;
    CBrennicPageWirelessSettingDlg* m_wireless = nullptr;
    sv::win::BitmapHandle m_pictures[4];
};

// Follows one profile through the whole survey path: a rejected key first, then a good one, so
// that the second attempt also proves the page can be used again after a failure.
TEST_F(SecurityWizardTest, ConnectOnAPskNetworkChecksTheKeyStoresLinksAndShowsLinkInfo) {
    ConnectFromSurvey("HomeNet-AES");
    EXPECT_EQ(7, m_type->m_cbSecurity.GetCount());
    // The type was not chosen by the test; the page preselected it from what Connect wrote for the
    // surveyed network.
    EXPECT_EQ(Name(SecurityName::kTypeWpa2Psk), m_type->SelectedTypeText());
    m_type->OnNext();
    ASSERT_TRUE(Visible(m_psk));
    EXPECT_EQ(Name(SecurityName::kCipherAes), ControlText(m_psk, IDC_PSK_ENCRYPTION));

    // Boxes are caught from here to the end of the test and the count adds up. The later
    // expectations of 1 therefore mean that no further box came after the short key's.
    sv::win::MessageBoxInterceptor boxes;
    const std::string keyBefore = EditorText(IDC_NP_WPA_KEY);
    // Seven characters, one below the shortest passphrase WPA allows.
    m_psk->SetDlgItemText(IDC_PSK_KEY, "1234567");
    m_psk->OnNext();
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ(KeyText("IDS_MSG_WEPKEY_ERROR5"), boxes.Boxes()[0].text);
    EXPECT_EQ(m_main->m_hWnd, boxes.Boxes()[0].owner);
    EXPECT_TRUE(Visible(m_psk));
    EXPECT_EQ(keyBefore, EditorText(IDC_NP_WPA_KEY)) << "a failing check writes nothing";

    m_psk->SetDlgItemText(IDC_PSK_KEY, "correct horse battery");
    m_psk->OnNext();
    EXPECT_EQ(1u, boxes.Count());
    ASSERT_TRUE(Visible(m_confirm));
    EXPECT_EQ("HomeNet-AES", ControlText(m_confirm, IDC_CONFIRM_VALUE_SSID));
    EXPECT_EQ(Name(SecurityName::kTypeWpa2Psk), ControlText(m_confirm, IDC_CONFIRM_VALUE_SECURITY));
    EXPECT_EQ(KeyText("IDS_VAL_INFRA"), ControlText(m_confirm, IDC_CONFIRM_VALUE_TYPE));
    EXPECT_EQ(KeyText("IDS_VAL_AUTO"), ControlText(m_confirm, IDC_CONFIRM_VALUE_CHANNEL));

    m_confirm->OnSave();
    // The second box's text is read only if there is one, so that a failure prints the reason
    // without indexing past the end.
    EXPECT_EQ(1u, boxes.Count()) << (boxes.Count() > 1 ? boxes.Boxes()[1].text : "");
    const ProfileRecord* stored = Stored(kOneOffName);
    ASSERT_NE(nullptr, stored);
    EXPECT_STREQ("HomeNet-AES", stored->Ssid);
    EXPECT_EQ(kAuthWpa2Psk, stored->Flags.Authentication());
    EXPECT_EQ(kCipherAes, stored->Flags.Cipher());
    EXPECT_EQ(kKeyMgmtWpa2Psk, stored->KeyMgmtCode);
    EXPECT_EQ(kCipherCodeAes, stored->CipherCode[0]);
    // The expected key is derived here from the same passphrase and SSID. The minus one drops the
    // terminating zero of each array, leaving 21 and 11 bytes; counting it would give a different
    // key. The SSID is the salt, so a store under a wrong SSID would fail here too.
    uint8_t pmk[kPskSize] = {};
    const char passphrase[] = "correct horse battery";
    const char ssid[] = "HomeNet-AES";
    ASSERT_NE(0, DerivePskFromPassphrase(passphrase, sizeof passphrase - 1,
                                         reinterpret_cast<const uint8_t*>(ssid), sizeof ssid - 1, pmk));
    EXPECT_EQ(0, std::memcmp(pmk, stored->Pmk, sizeof pmk));
    // Linking completes while messages are pumped, after OnSave has returned, so the test waits
    // for it up to the limit instead of checking once.
    EXPECT_TRUE(sv::win::PumpUntil([] { return sv::sim::LinkedSsid() == "HomeNet-AES"; }, kTestWaitMs))
        << "linked: " << sv::sim::LinkedSsid();
    EXPECT_TRUE(Visible(m_linkInfo));
    EXPECT_EQ(m_main->m_hbmLinkInfo, m_main->Background());
    // PopPage returns nullptr on an empty stack. After a finished wizard no page may be left for a
    // later Back to return to.
    EXPECT_EQ(nullptr, m_host.PopPage()) << "the back-stack is empty";
}

TEST_F(SecurityWizardTest, BackFromTheTypePageReturnsToTheSurveyWithItsPicture) {
    ConnectFromSurvey("HomeNet-AES");
    EXPECT_EQ(m_main->m_hbmWizard, m_main->Background());
    m_type->OnBack();
    EXPECT_TRUE(Visible(m_survey));
    EXPECT_FALSE(Visible(m_type));
    EXPECT_EQ(m_main->m_hbmSiteSurvey, m_main->Background());
    // Back used up the survey's entry; a second one left on the stack would show here.
    EXPECT_EQ(nullptr, m_host.PopPage());
}

// Without encryption there is no key to ask for, so Next skips the key pages. Back from the
// confirmation then has to lead to the type page.
TEST_F(SecurityWizardTest, DisableGoesToTheConfirmationWithOpenSystemAndNoEncryption) {
    AddFromProfileList("Plain", "CafeFree");
    ChooseType(SecurityName::kTypeDisabled);
    EXPECT_TRUE(Visible(m_confirm));
    // Choosing the type has already written both entries to the network-properties page, before
    // anything is saved.
    EXPECT_EQ(kNpAuthOpenSystem, ControlText(&Editor(), IDC_NP_AUTHENTICATION));
    EXPECT_EQ(kNpEncryptionDisabled, ControlText(&Editor(), IDC_NP_ENCRYPTION));
    EXPECT_EQ(Name(SecurityName::kTypeDisabled), ControlText(m_confirm, IDC_CONFIRM_VALUE_SECURITY));
    m_confirm->OnBack();
    EXPECT_TRUE(Visible(m_type));
}

// A key passes with 10 or 5 characters at 64 bits and with 26 or 13 at 128 bits. The shorter form
// must consist of hex digits too: "1A2G3" has the right length of five but fails on the G, while
// "1A2B" fails on its length of four. The two sizes report these failures with different messages.
TEST_F(SecurityWizardTest, WepKeyChecks) {
    AddFromProfileList("Keys", "OldHome");
    ChooseType(SecurityName::kTypeWep);
    ASSERT_TRUE(Visible(m_wep));
    EXPECT_EQ(kNpAuthOpenSystem, ControlText(&Editor(), IDC_NP_AUTHENTICATION)) << "showing sets WEP";
    EXPECT_EQ(kNpEncryptionWep, ControlText(&Editor(), IDC_NP_ENCRYPTION));
    EXPECT_EQ(2, m_wep->m_cbAuthentication.GetCount());
    const struct {
        int keySize;
        const char* key;
        const char* failure; // language key; nullptr: passes
    } kCases[] = {
        {kWepKeySize64, "1A2B3C4D5E", nullptr},
        {kWepKeySize64, "1a2b3", nullptr},
        {kWepKeySize64, "1A2B", "IDS_MSG_WEPKEY_ERROR2"},
        {kWepKeySize64, "1A2G3", "IDS_MSG_WEPKEY_ERROR1"},
        {kWepKeySize64, "", "IDS_MSG_WEPKEY_EMPTY"},
        {kWepKeySize128, "0102030405060708090A0B0C0D", nullptr},
        {kWepKeySize128, "0102030405060", nullptr},
        {kWepKeySize128, "010203040506", "IDS_MSG_WEPKEY_ERROR4"},
        {kWepKeySize128, "01020304050Z0", "IDS_MSG_WEPKEY_ERROR3"},
    };
    for (const auto& c : kCases) {
        // Each case starts from the same place, since a passing case before it has left the
        // confirmation shown and the stack longer.
        m_host.PopAllPages();
        m_host.PushPage(m_profiles);
        m_host.ShowPage(m_wep);
        // Taken after ShowPage, because showing the page itself writes to the network-properties
        // page; whatever differs later was written by OnNext.
        const std::string keyBefore = EditorText(IDC_NP_KEY);
        const std::string entryBefore = EditorText(IDC_NP_KEY_ENTRY);
        const int lengthBefore =
            static_cast<int>(Editor().SendDlgItemMessage(IDC_NP_KEY_LENGTH, CB_GETCURSEL));
        m_wep->m_cbKeySize.SetCurSel(c.keySize);
        m_wep->SetDlgItemText(IDC_WEP_KEY, c.key);
        // Made anew in each round, so the count starts at zero for every key.
        sv::win::MessageBoxInterceptor boxes;
        m_wep->OnNext();
        if (c.failure) {
            // Stops the test here, as the next line reads the first box and needs it to exist.
            ASSERT_EQ(1u, boxes.Count()) << c.key;
            EXPECT_EQ(KeyText(c.failure), boxes.Boxes()[0].text) << c.key;
            EXPECT_TRUE(Visible(m_wep)) << c.key;
            EXPECT_EQ(keyBefore, EditorText(IDC_NP_KEY)) << c.key;
            EXPECT_EQ(entryBefore, EditorText(IDC_NP_KEY_ENTRY)) << c.key;
            EXPECT_EQ(lengthBefore, Editor().SendDlgItemMessage(IDC_NP_KEY_LENGTH, CB_GETCURSEL)) << c.key;
        } else {
            EXPECT_EQ(0u, boxes.Count()) << c.key << ": " << (boxes.Count() ? boxes.Boxes()[0].text : "");
            EXPECT_TRUE(Visible(m_confirm)) << c.key;
            // The size travels as a combo position: both boxes use the same order, so
            // kWepKeySize64 and kWepKeySize128 are compared with the other page's selection
            // directly.
            EXPECT_EQ(c.keySize, Editor().SendDlgItemMessage(IDC_NP_KEY_LENGTH, CB_GETCURSEL)) << c.key;
        }
    }
}

TEST_F(SecurityWizardTest, PreSharedKeyChecks) {
    AddFromProfileList("Psk", "HomeNet-AES");
    ChooseType(SecurityName::kTypeWpa2Psk);
    ASSERT_TRUE(Visible(m_psk));
    // The limit holds back typing but not SetDlgItemText, which is how the cases below enter their
    // keys.
    EXPECT_EQ(64, m_psk->m_edKey.SendMessage(EM_GETLIMITTEXT)) << "a 65th character cannot be typed";
    const std::string hex64(64, 'a');
    std::string oneG = hex64;
    // Still 64 characters long, but the 18th is no hex digit, so the length alone cannot let it
    // pass.
    oneG[17] = 'g';
    // Lengths 8 to 63 are passphrases of free text, as the 63 times 'z' shows, while 64 characters
    // are taken as the key itself and must be hex digits. The cases sit at the borders: 0, 7, 8,
    // 63 and 64.
    const struct {
        std::string key;
        const char* failure; // language key, or the fixed text; nullptr: passes
    } kCases[] = {
        {"", "IDS_MSG_PREKEY_EMPTY"},
        {"1234567", "IDS_MSG_WEPKEY_ERROR5"},
        {"12345678", nullptr},
        {std::string(63, 'z'), nullptr},
        {hex64, nullptr},
        {oneG, kPskNotHexText},
    };
    for (const auto& c : kCases) {
        m_host.PopAllPages();
        m_host.PushPage(m_profiles);
        m_host.ShowPage(m_psk);
        // Emptied in every round, since a passing case leaves its key there and the check for an
        // untouched field would otherwise compare with the previous key.
        SetDlgItemTextA(Editor().m_hWnd, IDC_NP_WPA_KEY, "");
        m_psk->SetDlgItemText(IDC_PSK_KEY, c.key.c_str());
        sv::win::MessageBoxInterceptor boxes;
        m_psk->OnNext();
        if (c.failure) {
            // This compares pointers, not characters: it picks out the case whose failure was
            // initialised from kPskNotHexText, which is a text in itself and must not be looked up
            // as a language key.
            const std::string expected = c.failure == kPskNotHexText ? kPskNotHexText : KeyText(c.failure);
            ASSERT_EQ(1u, boxes.Count()) << c.key;
            EXPECT_EQ(expected, boxes.Boxes()[0].text) << c.key;
            EXPECT_TRUE(Visible(m_psk)) << c.key;
            EXPECT_EQ("", EditorText(IDC_NP_WPA_KEY)) << c.key;
        } else {
            EXPECT_EQ(0u, boxes.Count()) << c.key;
            EXPECT_TRUE(Visible(m_confirm)) << c.key;
            EXPECT_EQ(c.key, EditorText(IDC_NP_WPA_KEY)) << c.key;
            // The network-properties page has a second field to confirm the key, so the wizard has
            // to fill both with the same text.
            EXPECT_EQ(c.key, EditorText(IDC_NP_WPA_KEY_CONFIRM)) << c.key;
        }
    }
}

// The same steps as for Activate Now, but the record must be in the table while the link state and
// the current profile stay as they were.
TEST_F(SecurityWizardTest, ActivateLaterStoresTheWepProfileWithoutLinkingIt) {
    WepProfileToActivation("Lab", "OldHome", "1A2B3C4D5E");
    EXPECT_EQ(nullptr, Stored("Lab")) << "nothing stored before Activate";
    // Save has already emptied the stack, so the activation page has no Back to follow.
    EXPECT_EQ(nullptr, m_host.PopPage());

    m_activation->OnActivateLater();
    const ProfileRecord* stored = Stored("Lab");
    ASSERT_NE(nullptr, stored);
    EXPECT_STREQ("OldHome", stored->Ssid);
    EXPECT_TRUE(stored->Flags.Privacy());
    EXPECT_EQ(kCipherWep, stored->Flags.Cipher());
    // Ten hex digits give five bytes, two digits to a byte: "1A" becomes 0x1A and "5E" the last,
    // 0x5E.
    EXPECT_EQ(5, stored->WepKeyLength[0]);
    const uint8_t expected[] = {0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    EXPECT_EQ(0, std::memcmp(expected, stored->WepKey[0], sizeof expected));
    // The list follows once the table is written.
    EXPECT_TRUE(sv::win::PumpUntil(
        [this] {
            // The rows are read again on every turn of the wait, because the list is refilled
            // while messages are pumped.
            for (const ProfileRow& row : m_profiles->m_profileRows)
                if (std::strcmp(row.name.GetString(), "Lab") == 0)
                    return true;
            return false;
        },
        kTestWaitMs));
    EXPECT_TRUE(Visible(m_profiles));
    EXPECT_EQ(m_main->m_hbmProfile, m_main->Background());
    // Gives a link that was merely queued the chance to run; without this the next check would
    // pass simply because nothing had happened yet.
    sv::win::PumpPendingMessages();
    EXPECT_NE("OldHome", sv::sim::LinkedSsid());
    EXPECT_STRNE("Lab", g_currentProfile.ProfileName) << "no link was started";
}

TEST_F(SecurityWizardTest, ActivationPagePaintsItsOwnPicture) {
    // Measures the bitmap the page holds itself, not the picture m_main puts behind the other
    // pages.
    const SIZE size = PictureSize(m_activation->m_background.Get());
    EXPECT_EQ(595, size.cx);
    EXPECT_EQ(317, size.cy);
}

// The network-properties page refuses a non-ASCII SSID: Save, Activate Now and Activate Later
// stay, and an older profile of the same name is not linked in its place.
TEST_F(SecurityWizardTest, ARefusedStoreLinksNothingAndThePageStays) {
    // A record of the same name is already in the table. If the wizard looked the name up after
    // the refusal, it would find this one and link CafeFree, which is what the later checks rule
    // out.
    ProfileRecord older = {};
    std::strcpy(older.ProfileName, kOneOffName);
    std::strcpy(older.Ssid, "CafeFree");
    older.Flags.SetInfrastructure(true);
    // AddPendingProfile takes its record from m_pendingRecord, so that has to be filled before the
    // call.
    m_view->m_profilePage.m_pendingRecord = older;
    m_view->m_profilePage.AddPendingProfile();

    ConnectFromSurvey("HomeNet-AES");
    m_type->OnNext();
    m_psk->SetDlgItemText(IDC_PSK_KEY, "correct horse battery");
    m_psk->OnNext();
    ASSERT_TRUE(Visible(m_confirm));
    // Changed once the confirmation is up, so the earlier steps run normally and the store is the
    // first to meet the byte 0xE9, which lies outside ASCII.
    Editor().SetDlgItemText(IDC_NP_SSID, "Caf\xE9");

    sv::win::MessageBoxInterceptor boxes;
    m_confirm->OnSave();
    EXPECT_EQ(1u, boxes.Count());
    EXPECT_TRUE(Visible(m_confirm));
    EXPECT_FALSE(Visible(m_linkInfo));
    ASSERT_NE(nullptr, Stored(kOneOffName));
    EXPECT_STREQ("CafeFree", Stored(kOneOffName)->Ssid);
    EXPECT_STRNE(kOneOffName, g_currentProfile.ProfileName) << "no link was started";
    // Back would still lead to the key page. The check itself takes that entry off the stack.
    EXPECT_EQ(m_psk, m_host.PopPage()) << "the back-stack is kept";

    // Both handlers are called although the activation page was not reached through the wizard.
    // The SSID is still the refused one, so each adds a box to the one from Save: 1 + 2 = 3.
    m_activation->OnActivateNow();
    m_activation->OnActivateLater();
    EXPECT_EQ(3u, boxes.Count());
    EXPECT_FALSE(Visible(m_linkInfo));
    EXPECT_FALSE(Visible(m_profiles));
    EXPECT_STRNE(kOneOffName, g_currentProfile.ProfileName);
    // Pumped before the last check, so that a link waiting in the message queue would show up in
    // LinkedSsid().
    sv::win::PumpPendingMessages();
    EXPECT_EQ("", sv::sim::LinkedSsid());
}

// The profile comes from the list, so unlike the survey path it keeps the name the user gave it;
// the link is checked by the SSID.
TEST_F(SecurityWizardTest, ActivateNowStoresAndLinksTheProfileAndShowsLinkInfo) {
    WepProfileToActivation("Lab", "OldHome", "1A2B3C4D5E");
    m_activation->OnActivateNow();
    ASSERT_NE(nullptr, Stored("Lab"));
    EXPECT_TRUE(sv::win::PumpUntil([] { return sv::sim::LinkedSsid() == "OldHome"; }, kTestWaitMs))
        << "linked: " << sv::sim::LinkedSsid();
    EXPECT_TRUE(Visible(m_linkInfo));
    EXPECT_EQ(m_main->m_hbmLinkInfo, m_main->Background());
}

TEST_F(SecurityWizardTest, AFiveCharacterWepKeyGoesAsAsciiText) {
    WepProfileToActivation("Ascii", "OldHome", "1a2b3");
    m_activation->OnActivateLater();
    const ProfileRecord* stored = Stored("Ascii");
    ASSERT_NE(nullptr, stored);
    // The characters themselves are the key: '1' is stored as 0x31, not as a digit's value. The
    // length is 5 in the hex form as well, so only the bytes tell the two forms apart.
    const uint8_t expected[] = {'1', 'a', '2', 'b', '3'};
    EXPECT_EQ(5, stored->WepKeyLength[0]);
    EXPECT_EQ(0, std::memcmp(expected, stored->WepKey[0], sizeof expected));
}

TEST_F(SecurityWizardTest, SaveWithAnotherStartingPageOnlyEmptiesTheBackStack) {
    m_view->m_profilePage.OnAdd();
    Editor().SetDlgItemText(IDC_NP_PROFILE_NAME, "Nowhere");
    Editor().SetDlgItemText(IDC_NP_SSID, "CafeFree");
    // The link-info page at the bottom of the stack is neither the survey nor the profile list, so
    // Save finds no step to take: it drops the stack, leaves the confirmation up and stores
    // nothing.
    m_host.PushPage(m_linkInfo);
    m_host.ShowPage(m_type);
    ChooseType(SecurityName::kTypeDisabled);
    ASSERT_TRUE(Visible(m_confirm));
    m_confirm->OnSave();
    EXPECT_TRUE(Visible(m_confirm));
    EXPECT_EQ(nullptr, m_host.PopPage());
    EXPECT_EQ(nullptr, Stored("Nowhere"));
}

// Carries a channel from the network-properties page to the wireless page and back, then follows
// the shorter ad hoc choices to the confirmation.
TEST_F(SecurityWizardTest, AnAdHocProfilePassesTheChannelPageAndOffersDisableAndWep) {
    m_view->m_profilePage.OnAdd();
    Editor().SetDlgItemText(IDC_NP_SSID, "LanParty");
    Editor().CheckDlgButton(IDC_NP_AD_HOC, BST_CHECKED);
    // CheckDlgButton sets the mark without a click notification, so the handler that switches the
    // page to ad hoc is called by hand.
    Editor().OnAdHoc();
    const int channels = static_cast<int>(Editor().SendDlgItemMessage(IDC_NP_CHANNEL, CB_GETCOUNT));
    // Position 4 is chosen further down, so the list needs at least five entries.
    ASSERT_GT(channels, 4);
    // Position 2 is what the wireless page must show when it opens; 4 is chosen there, and Next
    // has to write that back.
    Editor().SendDlgItemMessage(IDC_NP_CHANNEL, CB_SETCURSEL, 2);
    // Pushed in the order a user would pass them: the list at the bottom as the start, the profile
    // editor above it. Exit goes to the bottom one, not to the last.
    m_host.PushPage(m_profiles);
    m_host.PushPage(m_editor);
    m_host.ShowPage(m_wireless);
    EXPECT_EQ(channels, m_wireless->m_cbChannel.GetCount());
    EXPECT_EQ(2, m_wireless->m_cbChannel.GetCurSel());
    m_wireless->m_cbChannel.SetCurSel(4);
    m_wireless->OnNext();
    EXPECT_EQ(4, Editor().SendDlgItemMessage(IDC_NP_CHANNEL, CB_GETCURSEL));
    ASSERT_TRUE(Visible(m_type));
    // The extra parentheses keep the comma inside the braces from being read by the macro as
    // another argument.
    EXPECT_EQ((std::vector<int>{SecurityName::kTypeDisabled, SecurityName::kTypeWep}), m_type->m_types);
    EXPECT_EQ(2, m_type->m_cbSecurity.GetCount());

    ChooseType(SecurityName::kTypeWep);
    ASSERT_TRUE(Visible(m_wep));
    EXPECT_EQ(1, m_wep->m_cbAuthentication.GetCount()) << "ad hoc: open only";
    EXPECT_EQ(0, m_wep->m_cbAuthentication.GetCurSel());
    m_wep->OnBack();
    ChooseType(SecurityName::kTypeDisabled);
    ASSERT_TRUE(Visible(m_confirm));
    EXPECT_EQ(KeyText("IDS_VAL_ADHOC"), ControlText(m_confirm, IDC_CONFIRM_VALUE_TYPE));
    // An ad hoc profile shows the channel chosen in the network-properties page, where an
    // infrastructure one shows the text for automatic.
    EXPECT_EQ(ControlText(&Editor(), IDC_NP_CHANNEL), ControlText(m_confirm, IDC_CONFIRM_VALUE_CHANNEL));
    EXPECT_FALSE(ControlText(m_confirm, IDC_CONFIRM_VALUE_CHANNEL).empty());

    m_confirm->OnExit();
    EXPECT_TRUE(Visible(m_profiles)) << "Exit returns to where the wizard started";
    EXPECT_EQ(m_main->m_hbmProfile, m_main->Background());
}

TEST_F(SecurityWizardTest, BackFromTheTypePageReturnsToTheProfileEditorWithTheProfilePicture) {
    m_view->m_profilePage.OnAdd();
    m_host.PushPage(m_profiles);
    m_host.PushPage(m_editor);
    // Set by hand, because the page is opened without the step that normally changes the picture.
    // Back then has something to change.
    m_main->SetBackground(m_main->m_hbmWizard);
    m_host.ShowPage(m_type);
    m_type->OnBack();
    EXPECT_TRUE(Visible(m_editor));
    EXPECT_EQ(m_main->m_hbmProfile, m_main->Background());
    // Back took off only the profile editor's entry; the list is still below it.
    EXPECT_EQ(m_profiles, m_host.PopPage());
}

// A surveyed WEP network comes to the WEP page with transmit key 1 chosen and labelled.
TEST_F(SecurityWizardTest, ConnectOnAWepNetworkShowsTheTransmitKeyAndItsLabel) {
    ConnectFromSurvey("OldHome");
    ChooseType(SecurityName::kTypeWep);
    ASSERT_TRUE(Visible(m_wep));
    // The selection counts from zero, so 0 stands for key 1 and goes with the label of
    // IDS_LAB_KEY1.
    EXPECT_EQ(0, m_wep->m_cbTransmitKey.GetCurSel());
    EXPECT_EQ(KeyText("IDS_LAB_KEY1"), ControlText(m_wep, IDC_WEP_LABEL_KEY));
    EXPECT_EQ(0, Editor().SendDlgItemMessage(IDC_NP_KEY_INDEX, CB_GETCURSEL));
}

TEST_F(SecurityWizardTest, ShowingTheWepPageSwitchesAWpaProfileToOpenWep) {
    AddFromProfileList("Was WPA", "HomeNet-AES");
    ChooseType(SecurityName::kTypeWpa2Psk);
    ASSERT_TRUE(Visible(m_psk));
    EXPECT_EQ(kNpAuthWpa2Psk, ControlText(&Editor(), IDC_NP_AUTHENTICATION));
    // Back leaves the WPA2-PSK entries in the network-properties page, which is the state the WEP
    // page has to replace when it is shown.
    m_psk->OnBack();
    ChooseType(SecurityName::kTypeWep);
    ASSERT_TRUE(Visible(m_wep));
    m_wep->OnBack();
    EXPECT_EQ(kNpAuthOpenSystem, ControlText(&Editor(), IDC_NP_AUTHENTICATION)) << "kept after Back";
    EXPECT_EQ(kNpEncryptionWep, ControlText(&Editor(), IDC_NP_ENCRYPTION));
}

// A passphrase takes the key field over: the keys are computed, shown and locked until the
// passphrase is emptied again.
TEST_F(SecurityWizardTest, APassphraseFillsTheKeysAndTheTransmitKeyShowsItsOwn) {
    AddFromProfileList("Phrase", "OldHome");
    ChooseType(SecurityName::kTypeWep);
    ASSERT_TRUE(Visible(m_wep));
    EXPECT_EQ(0, m_wep->m_passphraseGuard) << "emptying the field on show is not the user's change";
    m_wep->m_cbKeySize.SetCurSel(kWepKeySize64);
    // Setting an edit field's text raises its change notification, so the page's handler fills the
    // keys without a further call. The key size is chosen first because the keys' length depends
    // on it.
    m_wep->SetDlgItemText(IDC_WEP_PASSPHRASE, "open sesame");
    const std::string key1 = ControlText(&Editor(), IDC_NP_KEY);
    // A 64-bit WEP key has 40 bits of its own, five bytes, which makes ten hex digits.
    EXPECT_EQ(10u, key1.size()) << key1;
    EXPECT_EQ(key1, ControlText(m_wep, IDC_WEP_KEY));
    EXPECT_FALSE(m_wep->m_edKey.IsWindowEnabled());

    m_wep->m_cbTransmitKey.SetCurSel(2);
    // SetCurSel does not notify the page, so the handler is called directly. Position 2 is key 3.
    m_wep->OnTransmitKeyChange();
    EXPECT_EQ(KeyText("IDS_LAB_KEY3"), ControlText(m_wep, IDC_WEP_LABEL_KEY));
    EXPECT_EQ(2, Editor().SendDlgItemMessage(IDC_NP_KEY_INDEX, CB_GETCURSEL));
    const std::string key3 = ControlText(&Editor(), IDC_NP_KEY);
    EXPECT_EQ(10u, key3.size()) << key3;
    // The passphrase gives a separate key for each position; an unchanged text would mean that the
    // field still shows key 1.
    EXPECT_NE(key1, key3);
    EXPECT_EQ(key3, ControlText(m_wep, IDC_WEP_KEY));

    // Emptying the passphrase unlocks the key field and clears it, so a computed key does not
    // remain there as if the user had typed it.
    m_wep->SetDlgItemText(IDC_WEP_PASSPHRASE, "");
    EXPECT_TRUE(m_wep->m_edKey.IsWindowEnabled());
    EXPECT_EQ("", ControlText(m_wep, IDC_WEP_KEY));
}

// A full table refuses a new name: the store reports it, and Activate Later stays.
TEST_F(SecurityWizardTest, AFullTableRefusesTheNewProfileAndActivateLaterStays) {
    WriteFullProfileTable("CafeFree");
    // Makes the profile page read the table just written; the assertion below confirms that it is
    // full before the new name is tried.
    m_view->m_profilePage.FillSkinProfileList(TRUE);
    ASSERT_EQ(kMaxProfiles, m_view->m_profilePage.Count());

    WepProfileToActivation("Lab", "OldHome", "1A2B3C4D5E");
    // Placed after the walk to the activation page, so the single box counted below comes from
    // Activate Later.
    sv::win::MessageBoxInterceptor boxes;
    m_activation->OnActivateLater();
    EXPECT_EQ(1u, boxes.Count());
    EXPECT_EQ(nullptr, Stored("Lab"));
    EXPECT_TRUE(Visible(m_activation));
    EXPECT_FALSE(Visible(m_profiles));
}

} // namespace
