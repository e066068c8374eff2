// The skinned main window's page table: the eighteen station pages in the order they are
// built, each with its skin template and the member that holds it.
#include "brennicimg/brennic_ids.h"
#include "current/skin/brennic_page_main_ui_dlg.h"

#include <type_traits>

namespace {

// One row serves both building and clearing, so a new station page needs a row in kStationPages
// and no change to the loops.
struct StationPage {
    UINT templateId;
    // A function instead of a stored pointer, so the runtime class is fetched when AddStationPages
    // runs and not while the table is set up.
    CRuntimeClass* (*pageClass)();
    // Stores the page made from the class into its member (null clears it).
    void (*store)(CBrennicPageMainUIDlg& window, CWnd* page);
};

// Derives the page class from the declared type of the member: a member of type T* gives T. A
// table row therefore names just the member, and its class can't disagree with it.
template <auto Member> struct PageSlot {
    using Page = std::remove_pointer_t<
        std::remove_reference_t<decltype(std::declval<CBrennicPageMainUIDlg&>().*Member)>>;
    static CRuntimeClass* Class() { return RUNTIME_CLASS(Page); }
    static void Store(CBrennicPageMainUIDlg& window, CWnd* page) {
        // The cast gives null for a null page, which is how ClearStationPages clears, and also for
        // a page of another class.
        window.*Member = dynamic_cast<Page*>(page);
    }
};

template <auto Member> constexpr StationPage Entry(UINT templateId) {
    return {templateId, &PageSlot<Member>::Class, &PageSlot<Member>::Store};
}

using W = CBrennicPageMainUIDlg;
// AddStationPages walks the rows from the top, so moving a row changes the order in which pages
// are added to the host.
const StationPage kStationPages[] = {
    Entry<&W::m_pLinkInfoPage>(IDD_SKIN_LINKINFO),
    Entry<&W::m_pWpsAuthenPage>(IDD_SKIN_WPS_PROFILE),
    Entry<&W::m_pAdapterPage>(IDD_SKIN_ADAPTER),
    Entry<&W::m_pWpsListViewPage>(IDD_SKIN_WPS_LIST),
    Entry<&W::m_pWpsLinkStatusPage>(IDD_SKIN_WPS_LINK_STATUS),
    Entry<&W::m_pWirelessSettingPage>(IDD_SKIN_WIRELESS_SETTING),
    Entry<&W::m_pSiteSurveyPage>(IDD_SKIN_SITE_SURVEY),
    Entry<&W::m_pSecurityWepPage>(IDD_SKIN_SECURITY_WEP),
    Entry<&W::m_pSecurityTypePage>(IDD_SKIN_SECURITY_TYPE),
    Entry<&W::m_pSecurityTtlsPage>(IDD_SKIN_SECURITY_TTLS),
    Entry<&W::m_pSecurityTlsPage>(IDD_SKIN_SECURITY_TLS),
    Entry<&W::m_pSecuritySetOKPage>(IDD_SKIN_SECURITY_SET_OK),
    Entry<&W::m_pSecuritySercaPage>(IDD_SKIN_SECURITY_SERVER_CERT),
    Entry<&W::m_pSecurityPskPage>(IDD_SKIN_SECURITY_PSK),
    Entry<&W::m_pSecurityPeapPage>(IDD_SKIN_SECURITY_PEAP),
    Entry<&W::m_pProfilePage>(IDD_SKIN_PROFILE_LIST),
    Entry<&W::m_pSecurityConfirmPage>(IDD_SKIN_SECURITY_CONFIRM),
    Entry<&W::m_pProfileCtrlPage>(IDD_SKIN_PROFILE_EDIT),
};

} // namespace

void CBrennicPageMainUIDlg::AddStationPages() {
    for (const StationPage& entry : kStationPages) {
        // Starts as null for each row, so a page from the previous row can't end up in this row's
        // member if AddPage leaves the pointer untouched.
        CWnd* page = nullptr;
        m_pTabSerialDialog->AddPage(&page, entry.templateId, entry.pageClass());
        entry.store(*this, page);
    }
}

void CBrennicPageMainUIDlg::ClearStationPages() {
    // This resets the members and destroys no window; the pages' lifetime is not handled here.
    for (const StationPage& entry : kStationPages)
        entry.store(*this, nullptr);
}
