#include "current/pages/ez_config_network.h"

#include <memory>

#include "common/profile_lookup.h"
#include "common/secure_wipe.h"
#include "current/engine/link/link_engine.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/pumping_wait.h"
#include "current/pages/ez_config_wizard_rules.h"
#include "current/pages/profile_page_services.h"
#include "svllib/svllib.h"

int ReadEzConfigLinkState(std::string* ssid) {
    int state = kSvLinkChecking;
    int type = 0;
    char text[kSvSsidSize + 1] = {};
    unsigned char bssid[6] = {};
    SV_GetStatusLinkInfo(&state, &type, text, bssid);
    if (ssid != nullptr)
        *ssid = text;
    return state;
}

void LeaveEzConfigLink() {
    if (ReadEzConfigLinkState() != kEzConfigKeepLinkState)
        SV_Disassociate();
}

bool OnEzConfigNetwork() {
    char ssid[kSvSsidSize + 1] = {};
    if (!SV_GetSSID(ssid))
        return false;
    return IsEzConfigSsid(ssid);
}

void RelinkEzConfigDefault() {
    // The table the profile page has just changed may still be on its way to the registry.
    WaitPumpingWhileSet(g_profileWriterBusy, kProfileBusyWaitMs);
    auto table = std::make_unique<ProfileRecord[]>(kMaxProfiles);
    const int count = LoadProfileTable(table.get());
    const int index = FindDefaultProfile(table.get(), count);
    if (index >= 0)
        StartLinkProfileThread(table.get(), count, table[index].ProfileName);
    else
        LinkANY();
    WipeSecretBytes(table.get(), sizeof(ProfileRecord) * size_t(kMaxProfiles));
}
