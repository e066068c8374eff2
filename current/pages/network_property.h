// CNetworkProperty: the network-properties page embedded as the last station tab. Its own
// editor is not built yet; the page shows its template.
#pragma once

#include "common/profile_record.h"
#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"

class CNetworkProperty : public CPropertyViewPage {
public:
    CNetworkProperty() : CPropertyViewPage(IDD_NETWORK_PROPERTY) {}

    // >>> least form until the editor is built: LoadProfile keeps the record, the modal editor
    // ends at once with IDCANCEL.
    CNetworkProperty(ProfileRecord* record, BOOL apProfile, BOOL nameEditable, BOOL ssidEditable,
                     CWnd* parent)
        : CPropertyViewPage(IDD_NETWORK_PROPERTY) {
        LoadProfile(record, apProfile, nameEditable, ssidEditable);
    }
    void LoadProfile(const ProfileRecord* record, BOOL apProfile, BOOL nameEditable, BOOL ssidEditable) {
        m_loadedRecord = *record;
    }
    INT_PTR DoModal() override { return IDCANCEL; }
    ProfileRecord m_loadedRecord = {};
    // <<< least form
};
