/*
 * Sets up the mesh tab's captions, asks the driver to renew the IP address and edits the stored
 * mesh profile. OnConfig is the path that changes stored data: it loads the record, lets a modal
 * editor work on it, saves it on OK and then calls the starter registered through
 * SetMeshSwitchStarter.
 */
#include "current/pages/wlan_general_mesh_page.h"

#include "current/engine/profiles/profile_store.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/pages/network_property.h"
#include "current/pages/page_texts.h"
#include "platform/mfc/win_app.h"
#include "platform/win/window_text.h"
#include "svllib/svllib.h"

#include <atomic>
#include <memory>

namespace {

constexpr char kSection[] = "WLanGeneralPage";
constexpr int kBarMax = 100;
// "Mesh ID" with the Traditional Chinese full-width colon.
constexpr char kMeshIdDefault[] = "Mesh ID\xA1\x47";
// The link-quality row, which the program's string resource may hide.
const UINT kQualityRow[] = {IDC_MESH_QUALITY_LABEL, IDC_MESH_QUALITY_TEXT, IDC_MESH_QUALITY};

const PageIniTextEntry kPageTexts[] = {
    {IDC_MESH_TYPE_LABEL, kSection, "Type", "Type:"},
    {IDC_MESH_ENCRYPTION_LABEL, kSection, "Encryption", "Encryption:"},
    {IDC_MESH_ID_LABEL, kSection, "MeshID", kMeshIdDefault},
    {IDC_MESH_SIGNAL_LABEL, kSection, "SignalStrength", "Signal Strength:"},
    {IDC_MESH_QUALITY_LABEL, kSection, "LinkQuality", "Link Quality:"},
    {IDC_MESH_ADDRESS_GROUP, kSection, "NetworkAddress", "Network Address:"},
    {IDC_MESH_MAC_LABEL, kSection, "MacAddress", "Mac Address:"},
    {IDC_MESH_IP_LABEL, kSection, "IPAddress", "IP Address:"},
    {IDC_MESH_MASK_LABEL, kSection, "SubnetMask", "Subnet Mask:"},
    {IDC_MESH_GATEWAY_LABEL, kSection, "Gateway", "Gateway:"},
    {IDC_MESH_THROUGHPUT_LABEL, kSection, "Throughput", "Throughput:"},
    {IDC_MESH_RENEW, kSection, "RENEWIP", "RENEWIP"},
};

// Atomic, so the starter can be set on one thread while the window thread runs OnConfig.
std::atomic<MeshSwitchStarter> s_meshSwitchStarter{nullptr};

} // namespace

void SetMeshSwitchStarter(MeshSwitchStarter start) {
    s_meshSwitchStarter = start;
}

BEGIN_MESSAGE_MAP(CWLanGeneralMeshPage, CPropertyViewPage)
ON_BN_CLICKED(IDC_MESH_RENEW, OnRenew)
ON_BN_CLICKED(IDC_MESH_CONFIG, OnConfig)
END_MESSAGE_MAP()

BOOL CWLanGeneralMeshPage::OnInitDialog() {
    CPropertyViewPage::OnInitDialog();
    for (UINT id : {UINT(IDC_MESH_SIGNAL), UINT(IDC_MESH_QUALITY)})
        ::SendDlgItemMessage(m_hWnd, int(id), PBM_SETRANGE32, 0, kBarMax);
    // Only the exact text "0" hides the row; an empty string shows it.
    const bool qualityShown =
        sv::win::LoadStringResource(AfxGetResourceHandle(), IDS_LINK_QUALITY_SHOWN) != "0";
    for (UINT id : kQualityRow)
        ::ShowWindow(::GetDlgItem(m_hWnd, static_cast<int>(id)), qualityShown ? SW_SHOW : SW_HIDE);
    SetPageIniTexts(m_hWnd, kPageTexts);
    SetDlgItemText(IDC_MESH_CONFIG, LanguageText("WLanAPGeneralPage", "Config", "Config").c_str());
    return TRUE;
}

void CWLanGeneralMeshPage::OnRenew() {
    for (UINT id : {UINT(IDC_MESH_IP), UINT(IDC_MESH_MASK), UINT(IDC_MESH_GATEWAY)})
        SetDlgItemText(id, "");
    SV_ReNewIPAddress();
}

void CWLanGeneralMeshPage::OnConfig() {
    ProfileRecord record{};
    LoadMeshProfile(record);
    auto editor = std::make_unique<CNetworkProperty>(&record, TRUE, FALSE, TRUE, this);
    // The global points to the editor only while it is open. It is cleared before the unique_ptr
    // destroys the editor at the end of the method, so it never outlives the object. The editor
    // holds the address of record, which is declared first and so lives longer.
    g_propertyEditor = editor.get();
    if (editor->DoModal() == IDOK) {
        SaveMeshProfile(record);
        // The pointer is loaded once into a local, so a change to null between the test and the
        // call has no effect here.
        if (MeshSwitchStarter start = s_meshSwitchStarter.load())
            start();
    }
    g_propertyEditor = nullptr;
}
