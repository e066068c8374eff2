// Storing the credential of a finished WPS session as the station's default profile, through
// the station set view's profile page, which links it.
#pragma once

#include <windows.h>

#include <functional>

#include "current/engine/wps/wps_credential_profile.h"

// Converts with the form's rules and stores through CWLanProfilePage::AddOrOverwriteProfile. A
// credential the conversion refuses is reported in a box (owned by `owner`) and nothing is
// stored; the push-button and PIN dialogs' form then links the default profile again, since
// their opener removed the Windows profiles. `beforeStore` sees the record first (the skinned
// page shows it). False when nothing was stored.
bool StoreWpsCredential(const WpsCredential& credential, WpsCredentialForm form, HWND owner,
                        const std::function<void(const ProfileRecord&)>& beforeStore = {});

// The push-button and PIN dialogs' form; the station view's first tab comes forward after it.
void SaveWpsCredential(WpsCredential credential);

// Links the station's default profile again, after a WPS path that removed the Windows profiles
// ended without a credential.
void RelinkDefaultProfile();
