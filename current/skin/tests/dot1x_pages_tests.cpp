// The skinned 802.1X pages under Wine over the simulated world, against the station view's
// network-properties page: the encryption list of the chosen type, the switch between the TLS
// and PEAP pages in place, the inner-method layouts, the checks of Next, and what Next leaves in
// the network-properties page for its OK to store. Certificates come from the WLAN service
// library's list over the current user's store, with a certificate of the test's own.
#include "common/profile_record.h"
#include "current/pages/network_property.h"
#include "current/skin/brennic_page_security_peap_dlg.h"
#include "current/skin/brennic_page_security_serca_dlg.h"
#include "current/skin/brennic_page_security_tls_dlg.h"
#include "current/skin/brennic_page_security_ttls_dlg.h"
#include "current/skin/tests/skin_pages_fixture.h"
#include "orvmedia/tests/test_certificates.h"
#include "platform/win/message_box.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace sv::skin_tests;

// A WPA2 802.1X profile whose record holds PEAP with the given inner method.
ProfileRecord PeapRecord(uint32_t inner, const char* password) {
    // Zeroed first, so every field not set below is 0 and the texts are terminated.
    ProfileRecord record = {};
    std::strcpy(record.ProfileName, "Corp");
    std::strcpy(record.Ssid, "CorpNet");
    record.Flags.SetInfrastructure(true);
    record.Flags.SetPrivacy(true);
    record.Flags.SetDot1x(true);
    record.Flags.SetDot1xKind(kDot1xWpa2);
    record.Flags.SetAuthentication(kDot1xWpa2);
    record.Flags.SetCipher(kCipherAes);
    // PEAP even for tests of the TLS page: as long as the network-properties page still says PEAP,
    // the TLS page has not written its own type there.
    record.Flags.SetEapType(kEapPeap);
    record.Flags.SetPeapInner(inner);
    record.Channel = kProfileChannelAuto;
    // The first certificate, so a test that takes a later one can tell its choice from the
    // record's.
    record.EapCertificateIndex = 0;
    std::strcpy(record.EapUserName, "alice");
    std::strcpy(record.EapPassword, password);
    return record;
}

std::vector<std::string> Entries(CComboBox& list) {
    std::vector<std::string> entries;
    // Keeps the list's order, so comparing two results also compares the order of the entries.
    for (int i = 0; i < list.GetCount(); ++i) {
        CString entry;
        list.GetLBText(i, entry);
        entries.push_back(entry.GetString());
    }
    return entries;
}

std::string WindowText(CWnd& window) {
    CString text;
    window.GetWindowText(text);
    return text.GetString();
}

// The tests share one path. StartAtTlsPage loads a record into the network-properties page and
// shows the TLS page, ChooseEapTypeOnTls may go on to PEAP, and a handler such as OnNext is called
// directly. The result is then read from the visible page, from m_editor or, after its OnOK, from
// the stored profiles.
class Dot1xPagesTest : public SkinPagesTest {
protected:
    void SetUp() override {
        SkinPagesTest::SetUp();
        m_typePage = AddPage<CBrennicPageSecurityTypeDlg>(IDD_SKIN_SECURITY_TYPE);
        m_tls = AddPage<CBrennicPageSecurityTlsDlg>(IDD_SKIN_SECURITY_TLS);
        m_peap = AddPage<CBrennicPageSecurityPeapDlg>(IDD_SKIN_SECURITY_PEAP);
        m_confirm = AddPage<CBrennicPageSecurityConfirmDlg>(IDD_SKIN_SECURITY_CONFIRM);
        ASSERT_TRUE(m_tls && m_peap && m_typePage && m_confirm);
        // The fixture made the pages itself, so the main window object is given its pointers to
        // them by hand.
        m_main->m_pSecurityTypePage = m_typePage;
        m_main->m_pSecurityTlsPage = m_tls;
        m_main->m_pSecurityPeapPage = m_peap;
        m_main->m_pSecurityConfirmPage = m_confirm;
        // The warnings are owned by the skinned main window, which must exist to show them.
        m_main->Attach(m_window.m_hWnd);
        m_editor = &m_view->m_networkProperty;
        ASSERT_NE(nullptr, m_editor->m_hWnd);
        // Without a language file the expected and the shown texts could both be empty, and
        // comparing them would prove nothing.
        ASSERT_FALSE(g_SkinLanguageTable.TextOfKey("IDS_MSG_CERTIFICATION_EMPTY").empty())
            << "no language file beside the test";
    }

    void TearDown() override {
        // The function may lie in the library that is freed below, so it is unset before its code
        // is unloaded.
        CNetworkProperty::SetCertificateListFunction(nullptr);
        // TearDown also runs after a failed assertion, so the user's store does not keep the
        // test's certificates.
        for (test_certs::TestCert& cert : m_certificates)
            test_certs::Remove(cert);
        if (m_orvMedia)
            FreeLibrary(m_orvMedia);
        // The handle was only lent by m_window, so the main window object gives it up before the
        // base class tears down.
        m_main->Detach();
        SkinPagesTest::TearDown();
    }

    // The WLAN service library's certificate list, with two certificates of the test's own in
    // the store.
    void UseLibraryCertificates() {
        // Two certificates, so that a test can choose one that is not at index 0.
        m_certificates = test_certs::AddSelfSignedSet("Dot1x Page User", 2, 2035);
        ASSERT_EQ(2u, m_certificates.size());
        for (const test_certs::TestCert& cert : m_certificates)
            ASSERT_TRUE(cert.added) << "error " << GetLastError();
        m_orvMedia = LoadLibraryA("OrvMedia.dll");
        ASSERT_NE(nullptr, m_orvMedia) << "error " << GetLastError();
        // GetProcAddress returns a generic function pointer; the step through void* keeps
        // compilers from warning about casting between unlike function types.
        auto list = reinterpret_cast<CNetworkProperty::CertificateListFunction>(
            reinterpret_cast<void*>(GetProcAddress(m_orvMedia, "OrvInitCertList")));
        ASSERT_NE(nullptr, list);
        CNetworkProperty::SetCertificateListFunction(list);
    }

    // The wizard as the security type page leaves it: the record in the network-properties
    // page, the type chosen, the type page pushed and the TLS page shown.
    void StartAtTlsPage(const ProfileRecord& record, const char* type) {
        m_editor->LoadProfile(&record, FALSE, TRUE, TRUE);
        // The type page shows first (its Next hides it as the TLS page shows), then holds the
        // chosen type.
        m_host.PopAllPages();
        m_host.ShowPage(m_typePage);
        // Whatever entries the showing put there, the list is cut down to the one wanted text at
        // index 0, which makes it the chosen type.
        HWND typeList = ::GetDlgItem(m_typePage->m_hWnd, IDC_SECTYPE_LIST);
        ASSERT_NE(nullptr, typeList);
        ::SendMessageA(typeList, CB_RESETCONTENT, 0, 0);
        ::SendMessageA(typeList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(type));
        ::SendMessageA(typeList, CB_SETCURSEL, 0, 0);
        // The stack was emptied above, so the type page is its only entry and Back leads to it,
        // also when a test starts over for its next case.
        m_host.PushPage(m_typePage);
        m_host.ShowPage(m_tls);
        sv::win::PumpPendingMessages();
        ASSERT_TRUE(m_tls->IsWindowVisible());
    }

    // Selecting an entry from code sends no CBN_SELCHANGE, so the handler is called directly. The
    // pump then works off the messages that the switch of pages left behind.
    void ChooseEapTypeOnTls(const char* type) {
        SelectComboEntryByTextForTest(m_tls->m_cbEapType, type);
        m_tls->OnEapTypeSelChange();
        sv::win::PumpPendingMessages();
    }

    static void SelectComboEntryByTextForTest(CComboBox& list, const char* text) {
        // FindStringExact compares the whole text but ignores case. A missing text must fail here,
        // because SetCurSel(-1) would just clear the selection.
        const int index = list.FindStringExact(-1, text);
        ASSERT_GE(index, 0) << text;
        list.SetCurSel(index);
    }

    std::string EditorText(int id) { return ControlText(m_editor, id); }

    // The host shows one page at a time, so the first visible one is the page the wizard stands
    // on; null means that none of the four is shown.
    CWnd* VisiblePage() {
        for (CWnd* page : {static_cast<CWnd*>(m_typePage), static_cast<CWnd*>(m_tls),
                           static_cast<CWnd*>(m_peap), static_cast<CWnd*>(m_confirm)})
            if (page->IsWindowVisible())
                return page;
        return nullptr;
    }

    // The result points into the profile page's own records, so the tests look it up after OnOK
    // has stored them, not before.
    const ProfileRecord* Stored(const char* name) {
        const CWLanProfilePage& profiles = m_view->m_profilePage;
        for (int i = 0; i < profiles.Count(); ++i)
            if (std::strcmp(profiles.Records()[i].ProfileName, name) == 0)
                return &profiles.Records()[i];
        return nullptr;
    }

    CBrennicPageSecurityTypeDlg* m_typePage = nullptr;
    CBrennicPageSecurityTlsDlg* m_tls = nullptr;
    CBrennicPageSecurityPeapDlg* m_peap = nullptr;
    CBrennicPageSecurityConfirmDlg* m_confirm = nullptr;
    CNetworkProperty* m_editor = nullptr;
    HMODULE m_orvMedia = nullptr;
    std::vector<test_certs::TestCert> m_certificates;
};

TEST_F(Dot1xPagesTest, EncryptionListFollowsTheChosenType) {
    struct Case {
        int type;
        std::vector<int> entries;
    };
    const Case kCases[] = {
        {SecurityName::kType8021x, {SecurityName::kCipherWep}},
        {SecurityName::kTypeWpa, {SecurityName::kCipherTkip, SecurityName::kCipherAes}},
        {SecurityName::kTypeWpa2, {SecurityName::kCipherTkip, SecurityName::kCipherAes}},
    };
    for (const Case& c : kCases) {
        const std::string type = (*g_pSecurityNames)[c.type];
        SCOPED_TRACE(type);
        std::vector<std::string> expected;
        for (int entry : c.entries)
            expected.push_back((*g_pSecurityNames)[entry]);
        // The record holds the AES cipher in every case, so the difference between the lists comes
        // from the type text alone.
        StartAtTlsPage(PeapRecord(kPeapTls, ""), type.c_str());
        EXPECT_EQ(expected, Entries(m_tls->m_cbEncryption));
        // The PEAP page has an encryption list of its own, which must offer the same entries after
        // the switch.
        ChooseEapTypeOnTls("PEAP");
        ASSERT_TRUE(m_peap->IsWindowVisible());
        EXPECT_EQ(expected, Entries(m_peap->m_cbEncryption));
    }
}

TEST_F(Dot1xPagesTest, LabelsShowTheTextsOfTheirRoles) {
    struct Case {
        CWnd* page;
        int label;
        const char* key;
    };
    const Case kCases[] = {
        {m_tls, IDC_TLS_TITLE, "IDS_LAB_SECSET_PAGE"},
        {m_tls, IDC_TLS_LABEL_ENCRYPTION, "IDS_LAB_ENC_TYPE"},
        {m_tls, IDC_TLS_LABEL_EAP_TYPE, "IDS_LAB_AUTHEN_TYPE"},
        {m_tls, IDC_TLS_LABEL_LOGIN, "IDS_LAB_LOGINNAME"},
        {m_tls, IDC_TLS_LABEL_CERTIFICATE, "IDS_LAB_CERTIFICATE"},
        {m_peap, IDC_PEAP_TITLE, "IDS_LAB_SECSET_PAGE"},
        {m_peap, IDC_PEAP_LABEL_ENCRYPTION, "IDS_LAB_ENC_TYPE"},
        {m_peap, IDC_PEAP_LABEL_EAP_TYPE, "IDS_LAB_AUTHEN_TYPE"},
        {m_peap, IDC_PEAP_LABEL_LOGIN, "IDS_LAB_LOGINNAME"},
        {m_peap, IDC_PEAP_LABEL_INNER_EAP, "IDS_LAB_PEAP_INEAP"},
    };
    for (const Case& c : kCases) {
        // No page has been shown in this test, so the labels must have their texts from the
        // creation of the pages. The expected text is looked up by its key and so holds for any
        // language.
        EXPECT_EQ(g_SkinLanguageTable.TextOfKey(c.key), ControlText(c.page, c.label))
            << c.label << " " << c.key;
    }
}

TEST_F(Dot1xPagesTest, TlsChecksOfNext) {
    struct Case {
        const char* login;
        bool certificates;
        const char* failureKey; // nullptr: passes
    };
    // An empty login name gives the same message with and without certificates, which shows that
    // the name is checked first.
    const Case kCases[] = {
        {"", true, "IDS_MSG_LOGIN_NAME_EMPTY"},
        {"", false, "IDS_MSG_LOGIN_NAME_EMPTY"},
        {"frank", false, "IDS_MSG_CERTIFICATION_EMPTY"},
        {"frank", true, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.login) + (c.certificates ? " with certificates" : ""));
        // Loading the library and adding the certificates is done once, in the first case that
        // needs them; m_orvMedia being set marks that it has happened.
        if (c.certificates && !m_orvMedia)
            UseLibraryCertificates();
        // Set again in each pass, because the cases switch between having certificates and having
        // none. It comes before StartAtTlsPage so that the pages are filled from the right list.
        CNetworkProperty::SetCertificateListFunction(
            c.certificates ? reinterpret_cast<CNetworkProperty::CertificateListFunction>(
                                 reinterpret_cast<void*>(GetProcAddress(m_orvMedia, "OrvInitCertList")))
                           : nullptr);
        StartAtTlsPage(PeapRecord(kPeapTls, ""), "WPA2");
        m_tls->m_edLoginName.SetWindowText(c.login);
        // Catches the warnings, which would otherwise wait inside OnNext for someone to close
        // them.
        sv::win::MessageBoxInterceptor boxes;
        m_tls->OnNext();
        if (c.failureKey) {
            ASSERT_EQ(1u, boxes.Count());
            EXPECT_EQ(g_SkinLanguageTable.TextOfKey(c.failureKey), boxes.Boxes()[0].text);
            EXPECT_EQ(m_tls, VisiblePage());
            // The type from the record is still there: a failed check stops Next before it writes.
            EXPECT_EQ("PEAP", EditorText(IDC_NP_EAP_TYPE));
            continue;
        }
        EXPECT_EQ(0u, boxes.Count()) << (boxes.Count() ? boxes.Boxes()[0].text : "");
        EXPECT_EQ(m_confirm, VisiblePage());
    }
}

TEST_F(Dot1xPagesTest, TlsNextWritesTheChangedEncryptionWithItsHandler) {
    UseLibraryCertificates();
    StartAtTlsPage(PeapRecord(kPeapTls, ""), "WPA2");
    // The page must start from the record's AES, or choosing TKIP below would not be a change.
    ASSERT_EQ("AES", WindowText(m_tls->m_cbEncryption));
    SelectComboEntryByTextForTest(m_tls->m_cbEncryption, "TKIP");
    m_tls->OnNext();
    EXPECT_EQ(m_confirm, VisiblePage());
    EXPECT_EQ("TKIP", EditorText(IDC_NP_ENCRYPTION));
    // Storing goes through the network-properties page, so the cipher in the record shows whether
    // that page took the new entry as a change and not just as text in its box.
    m_editor->OnOK();
    const ProfileRecord* stored = Stored("Corp");
    ASSERT_NE(nullptr, stored);
    EXPECT_EQ(uint32_t(kCipherTkip), stored->Flags.Cipher());
    EXPECT_EQ(uint32_t(kEapTls), stored->Flags.EapType());
}

// The server-certificate and TTLS pages: nothing leads to them, but their buttons work.
TEST_F(Dot1xPagesTest, UnreachedPagesGoOnToTheConfirmationAndExitToTheStart) {
    auto* serca = AddPage<CBrennicPageSecuritySercaDlg>(IDD_SKIN_SECURITY_SERVER_CERT);
    auto* ttls = AddPage<CBrennicPageSecurityTtlsDlg>(IDD_SKIN_SECURITY_TTLS);
    ASSERT_TRUE(serca && ttls);
    // OnNext and OnExit are called on each page's own class, so a case carries two lambdas that
    // cast the page back; without captures they convert to plain function pointers.
    struct Case {
        CWnd* page;
        void (*next)(CWnd*);
        void (*exit)(CWnd*);
    };
    const Case kCases[] = {
        {serca, [](CWnd* p) { static_cast<CBrennicPageSecuritySercaDlg*>(p)->OnNext(); },
         [](CWnd* p) { static_cast<CBrennicPageSecuritySercaDlg*>(p)->OnExit(); }},
        {ttls, [](CWnd* p) { static_cast<CBrennicPageSecurityTtlsDlg*>(p)->OnNext(); },
         [](CWnd* p) { static_cast<CBrennicPageSecurityTtlsDlg*>(p)->OnExit(); }},
    };
    for (const Case& c : kCases) {
        // Leaves just the type page on the stack below the tested page. It is the start that Exit
        // must reach.
        m_host.PopAllPages();
        m_host.PushPage(m_typePage);
        m_host.ShowPage(c.page);
        c.next(c.page);
        EXPECT_EQ(m_confirm, VisiblePage());
        // Does what Back on the confirmation page does: the popped page is the one that Next
        // pushed.
        m_host.ShowPage(m_host.PopPage());
        EXPECT_TRUE(c.page->IsWindowVisible());
        c.exit(c.page);
        EXPECT_EQ(m_typePage, VisiblePage());
        // Exit must take everything off the stack, not only its top entry, or a later Back would
        // lead to a page already left.
        EXPECT_EQ(nullptr, m_host.PopPage());
    }
    // Their own template's texts stay.
    EXPECT_EQ("Server Certificate Setting", ControlText(serca, IDC_SERCA_TITLE));
}

TEST_F(Dot1xPagesTest, TlsWithoutCertificatesWarnsAndWritesNothing) {
    StartAtTlsPage(PeapRecord(kPeapTls, ""), "WPA2");
    // No certificate function is set in this test, so the list stays empty although the record
    // names certificate 0.
    EXPECT_EQ(0, m_tls->m_cbCertificate.GetCount());
    EXPECT_EQ("alice", WindowText(m_tls->m_edLoginName));
    EXPECT_EQ("TLS", WindowText(m_tls->m_cbEapType));
    // Differs from the record's alice, so a name written in spite of the failed check would show
    // below.
    m_tls->m_edLoginName.SetWindowText("bob");
    sv::win::MessageBoxInterceptor boxes;
    m_tls->OnNext();
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ(g_SkinLanguageTable.TextOfKey("IDS_MSG_CERTIFICATION_EMPTY"), boxes.Boxes()[0].text);
    EXPECT_EQ(m_tls, VisiblePage());
    EXPECT_EQ("PEAP", EditorText(IDC_NP_EAP_TYPE));
    EXPECT_EQ("alice", EditorText(IDC_NP_USER_NAME));
}

TEST_F(Dot1xPagesTest, TlsNextStoresARecordThatHeldPeapAsTls) {
    UseLibraryCertificates();
    StartAtTlsPage(PeapRecord(kPeapMschapV2, "secret"), "WPA2");
    // The record names certificate 0; the user takes the last one.
    ASSERT_GE(m_tls->m_cbCertificate.GetCount(), 2);
    EXPECT_EQ(0, m_tls->m_cbCertificate.GetCurSel());
    // The store may hold more than the test's two certificates, so the last index is computed. It
    // is at least 1 and so differs from the record's 0.
    const int chosen = m_tls->m_cbCertificate.GetCount() - 1;
    m_tls->m_cbCertificate.SetCurSel(chosen);
    CString chosenText;
    m_tls->m_cbCertificate.GetLBText(chosen, chosenText);
    m_tls->m_edLoginName.SetWindowText("carol");
    sv::win::MessageBoxInterceptor boxes;
    m_tls->OnNext();
    EXPECT_EQ(0u, boxes.Count()) << (boxes.Count() ? boxes.Boxes()[0].text : "");
    EXPECT_EQ(m_confirm, VisiblePage());
    // The user never touched the EAP type: Next on the TLS page writes TLS over the record's PEAP
    // by itself.
    EXPECT_EQ("TLS", EditorText(IDC_NP_EAP_TYPE));
    EXPECT_EQ("carol", EditorText(IDC_NP_USER_NAME));
    EXPECT_EQ(chosenText.GetString(), EditorText(IDC_NP_CERTIFICATE));

    // The confirmation's Save hands the record over through the network-properties OK.
    m_editor->OnOK();
    const ProfileRecord* stored = Stored("Corp");
    ASSERT_NE(nullptr, stored);
    EXPECT_EQ(uint32_t(kEapTls), stored->Flags.EapType());
    // The record keeps the certificate both as an index and as a text, and both must name the
    // chosen one.
    EXPECT_EQ(chosen, stored->EapCertificateIndex);
    EXPECT_STREQ(chosenText.GetString(), stored->EapCertificateText);
    EXPECT_STREQ("carol", stored->EapUserName);

    // Back on the confirmation page returns to the TLS page.
    m_host.ShowPage(m_host.PopPage());
    EXPECT_EQ(m_tls, VisiblePage());
}

TEST_F(Dot1xPagesTest, PeapChosenOnTlsReplacesItAndBackReturnsToTheTypePage) {
    StartAtTlsPage(PeapRecord(kPeapTls, ""), "WPA");
    ChooseEapTypeOnTls("PEAP");
    EXPECT_EQ(m_peap, VisiblePage());
    EXPECT_EQ("PEAP", EditorText(IDC_NP_EAP_TYPE));
    EXPECT_EQ("PEAP", WindowText(m_peap->m_cbEapType));
    // The PEAP page took the place of the TLS page without a push, so Back passes over the TLS
    // page and reaches the type page.
    m_peap->OnBack();
    sv::win::PumpPendingMessages();
    EXPECT_EQ(m_typePage, VisiblePage());
}

TEST_F(Dot1xPagesTest, TlsChosenOnPeapSwitchesBackInPlace) {
    StartAtTlsPage(PeapRecord(kPeapTls, ""), "WPA2");
    ChooseEapTypeOnTls("PEAP");
    SelectComboEntryByTextForTest(m_peap->m_cbEapType, "TLS");
    m_peap->OnEapTypeSelChange();
    sv::win::PumpPendingMessages();
    EXPECT_EQ(m_tls, VisiblePage());
    // The switch writes the new type into the network-properties page at once, without waiting for
    // Next.
    EXPECT_EQ("TLS", EditorText(IDC_NP_EAP_TYPE));
    // The first switch left this list on PEAP, so showing the TLS page again must have set it
    // back.
    EXPECT_EQ("TLS", WindowText(m_tls->m_cbEapType));
    m_tls->OnBack();
    EXPECT_EQ(m_typePage, VisiblePage());
}

TEST_F(Dot1xPagesTest, PeapShowsTheLayoutOfTheRecordsInnerMethod) {
    struct Case {
        uint32_t inner;
        const char* innerEntry;  // of the page's list
        const char* editorEntry; // of the network-properties list after the showing
        bool password;
        const char* labelKey;
    };
    // MD5 has no layout of its own on the page. It is shown as TLS, and the showing also sets the
    // network-properties list to TLS, so the two lists do not disagree.
    const Case kCases[] = {
        {kPeapTls, "TLS", "TLS", false, "IDS_LAB_CERTIFICATE"},
        {kPeapMschapV2, "MS-CHAPII", "MSCHAP-V2", true, "IDS_LAB_PASSWORD"},
        {kPeapMd5, "TLS", "TLS", false, "IDS_LAB_CERTIFICATE"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.inner);
        StartAtTlsPage(PeapRecord(c.inner, "secret"), "WPA2");
        // The helper opens the wizard on the TLS page even for a PEAP record, so each case has to
        // switch before it can see the layout.
        ChooseEapTypeOnTls("PEAP");
        EXPECT_EQ(c.innerEntry, WindowText(m_peap->m_cbInnerMethod));
        EXPECT_EQ(c.editorEntry, EditorText(IDC_NP_TUNNEL));
        // The password box and the certificate list share the credential row: exactly one of them
        // is visible, and the row's label names it.
        EXPECT_EQ(c.password, m_peap->m_edPassword.IsWindowVisible() != FALSE);
        EXPECT_EQ(!c.password, m_peap->m_cbCertificate.IsWindowVisible() != FALSE);
        EXPECT_EQ(g_SkinLanguageTable.TextOfKey(c.labelKey), ControlText(m_peap, IDC_PEAP_LABEL_CREDENTIAL));
        EXPECT_EQ("alice", WindowText(m_peap->m_edLoginName));
        if (c.password) {
            EXPECT_EQ("secret", WindowText(m_peap->m_edPassword));
        }
    }
}

TEST_F(Dot1xPagesTest, PeapMsChapWithoutPasswordWarnsAndWritesNothing) {
    StartAtTlsPage(PeapRecord(kPeapMschapV2, ""), "WPA2");
    ChooseEapTypeOnTls("PEAP");
    // Makes sure the password layout is up; with inner TLS the warning would be about the
    // certificate instead.
    ASSERT_EQ(InnerMethod::MsChapV2, m_peap->m_innerMethod);
    m_peap->m_edLoginName.SetWindowText("dave");
    sv::win::MessageBoxInterceptor boxes;
    m_peap->OnNext();
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ(g_SkinLanguageTable.TextOfKey("IDS_MSG_PASSWORD_EMPTY"), boxes.Boxes()[0].text);
    EXPECT_EQ(m_peap, VisiblePage());
    // Next stops at the empty password before it writes, so the typed dave has not replaced the
    // name from the record.
    EXPECT_EQ("alice", EditorText(IDC_NP_USER_NAME));
}

TEST_F(Dot1xPagesTest, PeapChecksOfNext) {
    struct Case {
        uint32_t inner;
        const char* login;
        const char* password;
        bool certificates;
        const char* failureKey; // nullptr: passes
    };
    // The third case shows that MSCHAP-V2 passes without any certificate. The case with
    // certificates stands last, because UseLibraryCertificates leaves the list function set for
    // all passes after it.
    const Case kCases[] = {
        {kPeapMschapV2, "", "pw", false, "IDS_MSG_LOGIN_NAME_EMPTY"},
        {kPeapTls, "erin", "", false, "IDS_MSG_CERTIFICATION_EMPTY"},
        {kPeapMschapV2, "erin", "pw", false, nullptr},
        {kPeapTls, "erin", "", true, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.login) + "/" + c.password + "/" + std::to_string(c.inner));
        if (c.certificates && !m_orvMedia)
            UseLibraryCertificates();
        // The record's password is empty in every case, so a password found later can only be the
        // typed one.
        StartAtTlsPage(PeapRecord(c.inner, ""), "WPA2");
        ChooseEapTypeOnTls("PEAP");
        m_peap->m_edLoginName.SetWindowText(c.login);
        m_peap->m_edPassword.SetWindowText(c.password);
        sv::win::MessageBoxInterceptor boxes;
        m_peap->OnNext();
        if (c.failureKey) {
            ASSERT_EQ(1u, boxes.Count());
            EXPECT_EQ(g_SkinLanguageTable.TextOfKey(c.failureKey), boxes.Boxes()[0].text);
            EXPECT_EQ(m_peap, VisiblePage());
            continue;
        }
        EXPECT_EQ(0u, boxes.Count()) << (boxes.Count() ? boxes.Boxes()[0].text : "");
        EXPECT_EQ(m_confirm, VisiblePage());
        EXPECT_EQ(c.login, EditorText(IDC_NP_USER_NAME));
        // The password is compared only for MSCHAP-V2, the inner method that uses it.
        if (c.inner == kPeapMschapV2) {
            EXPECT_EQ(c.password, EditorText(IDC_NP_PASSWORD));
        }
    }
}

TEST_F(Dot1xPagesTest, ChangingTheInnerMethodReplacesTheEntriesByTheEditors) {
    StartAtTlsPage(PeapRecord(kPeapTls, "secret"), "WPA2");
    ChooseEapTypeOnTls("PEAP");
    struct Step {
        const char* innerEntry;
        const char* editorEntry;
        bool password;
    };
    // The record starts with TLS, so both steps are real changes: to the password layout and back
    // to the certificate.
    const Step kSteps[] = {{"MS-CHAPII", "MSCHAP-V2", true}, {"TLS", "TLS", false}};
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.innerEntry);
        // This text is expected to disappear: changing the method fills the box again from the
        // network-properties page, which still holds the record's alice.
        m_peap->m_edLoginName.SetWindowText("typed");
        SelectComboEntryByTextForTest(m_peap->m_cbInnerMethod, s.innerEntry);
        m_peap->OnInnerMethodSelChange();
        EXPECT_EQ(s.editorEntry, EditorText(IDC_NP_TUNNEL));
        EXPECT_EQ("alice", WindowText(m_peap->m_edLoginName));
        EXPECT_EQ(s.password, m_peap->m_edPassword.IsWindowVisible() != FALSE);
        EXPECT_EQ(!s.password, m_peap->m_cbCertificate.IsWindowVisible() != FALSE);
    }
}

TEST_F(Dot1xPagesTest, PagesHideTheirCheckBoxesAndPeapMovesItsInnerRowUp) {
    StartAtTlsPage(PeapRecord(kPeapTls, ""), "WPA2");
    // StartAtTlsPage has checked that the page itself is visible, so the box must be hidden on its
    // own account and not through its parent.
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(m_tls->m_hWnd, IDC_TLS_VALIDATE_SERVER)));
    ChooseEapTypeOnTls("PEAP");
    HWND box = ::GetDlgItem(m_peap->m_hWnd, IDC_PEAP_VALIDATE_SERVER);
    EXPECT_FALSE(::IsWindowVisible(box));
    // A hidden window keeps its rectangle, so the box still marks the row that the inner-method
    // controls move into.
    RECT boxRect = {};
    ::GetWindowRect(box, &boxRect);
    // The row's label takes the box's top; each control of the row stands in the box's row.
    RECT label = {};
    ::GetWindowRect(::GetDlgItem(m_peap->m_hWnd, IDC_PEAP_LABEL_INNER_EAP), &label);
    EXPECT_LE(std::abs(label.top - boxRect.top), 1) << "label at " << label.top << ", box at " << boxRect.top;
    for (int id : {IDC_PEAP_BULLET_INNER_EAP, IDC_PEAP_LABEL_INNER_EAP, IDC_PEAP_INNER_EAP}) {
        RECT rect = {};
        ::GetWindowRect(::GetDlgItem(m_peap->m_hWnd, id), &rect);
        // The controls differ in height, so their middles are compared with the box and not their
        // edges: one from 100 to 120 has its middle at 110 and fits a box from 100 to 114.
        const LONG middle = (rect.top + rect.bottom) / 2;
        EXPECT_TRUE(middle >= boxRect.top && middle <= boxRect.bottom)
            << "control " << id << " at " << rect.top << "-" << rect.bottom << ", box " << boxRect.top << "-"
            << boxRect.bottom;
    }
    // The limit is checked against the constant and below against the plain number, so changing
    // the constant alone makes the test fail.
    EXPECT_EQ(UINT(CBrennicPageSecurityPeapDlg::kLoginNameLimit), m_peap->m_edLoginName.GetLimitText());
    EXPECT_EQ(36u, m_peap->m_edLoginName.GetLimitText());
    EXPECT_EQ(64u, m_peap->m_edPassword.GetLimitText());
}

} // namespace
