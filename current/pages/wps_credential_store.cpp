/*
 * Turns a WPS credential into a profile record and hands it to the station's profile page. The
 * converted record lives in a wrapper whose destructor wipes it, so each return path clears the
 * keys.
 */
#include "current/pages/wps_credential_store.h"

#include "common/secure_wipe.h"
#include "current/engine/runtime/debug_log.h"
#include "current/engine/wps/wps_texts.h"
#include "current/pages/wlan_set_view.h"
#include "platform/mfc/win_app.h"
#include "platform/win/message_box.h"

namespace {

// Holds the converted record and clears its keys when the store is done.
struct WipedRecord {
    ProfileRecord record{};
    ~WipedRecord() { WipeSecretBytes(&record, sizeof record); }
};

} // namespace

bool StoreWpsCredential(const WpsCredential& credential, WpsCredentialForm form, HWND owner,
                        const std::function<void(const ProfileRecord&)>& beforeStore) {
    CWLanSetView* view = g_pStationSetView;
    if (!view) {
        WriteLog("WPS credential without a station view: not stored");
        return false;
    }
    CWLanProfilePage& page = view->m_profilePage;
    WipedRecord converted;
    const WpsCredentialRefusal refusal = WpsCredentialToProfile(credential, form, converted.record);
    if (refusal != WpsCredentialRefusal::kNone) {
        WriteLogNameValue("WPS credential refused", static_cast<int>(refusal));
        // Only the dialog form relinks here; the skinned form just reports the refusal.
        if (form == WpsCredentialForm::Dialog)
            page.ConnectDefaultProfile();
        sv::win::ShowMessageBox(owner, kWpsCredentialRefusedBox.text.text,
                                kWpsCredentialRefusedBox.caption.text, MB_OK | MB_ICONERROR);
        return false;
    }
    // The skinned form needs a profile name chosen against the existing records, and stores
    // nothing when none can be found.
    if (form == WpsCredentialForm::Skinned &&
        !PickWpsProfileName(page.Records(), page.Count(), converted.record.ProfileName)) {
        AfxMessageBox(kWpsNoProfileNameLeft.text, MB_OK);
        return false;
    }
    if (beforeStore)
        beforeStore(converted.record);
    // The record is wiped on return, so neither beforeStore nor the page may keep its address.
    page.AddOrOverwriteProfile(&converted.record);
    return true;
}

void SaveWpsCredential(WpsCredential credential) {
    StoreWpsCredential(credential, WpsCredentialForm::Dialog, nullptr);
    // The parameter is a copy, so this wipes only that copy; the caller must clear its own. The
    // first tab comes forward even if storing was refused.
    WipeSecretBytes(&credential, sizeof credential);
    if (CWLanSetView* view = g_pStationSetView)
        view->SetActivePage(0);
}

void RelinkDefaultProfile() {
    if (CWLanSetView* view = g_pStationSetView)
        view->m_profilePage.ConnectDefaultProfile();
}
