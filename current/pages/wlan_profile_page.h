// CWLanProfilePage: a tab page whose own behaviour is not built yet; it shows its template and
// refreshes nothing.
#pragma once

#include "common/profile_record.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/profiles/profile_table.h"
#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"

#include <vector>

class CWLanProfilePage : public CPropertyViewPage {
public:
    CWLanProfilePage() : CPropertyViewPage(IDD_WLAN_PROFILE_PAGE) {}
    // The page's refresh, called with TRUE on a forced refresh.
    void UpdatePage(BOOL force) {}
    // The index of the first default profile, or -1 (none yet).
    int GetDefaultIndex() const { return -1; }

    // ---- Hand-over from the network-properties editor (least form until the page is built):
    // the editor fills m_pendingRecord, removes the stored record of that name and adds the
    // pending one to the stored table.
    ProfileRecord m_pendingRecord{};
    void AddPendingProfile() {
        std::vector<ProfileRecord> table(kMaxProfiles);
        int count = LoadProfileTable(table.data());
        if (count >= kMaxProfiles)
            return;
        table[count] = m_pendingRecord;
        WriteProfileTable(table.data(), count + 1);
    }
    bool RemoveProfileByName(const CString& name) {
        std::vector<ProfileRecord> table(kMaxProfiles);
        int count = LoadProfileTable(table.data());
        if (FindProfileByName(table.data(), count, name.GetString()) < 0)
            return false;
        WriteProfileTable(table.data(), DeleteProfile(table.data(), count, name.GetString()));
        return true;
    }
    // ---- End of the hand-over's least form.
};
