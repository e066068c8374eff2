// The classic client's profile operations: the wizard's save, connecting and deleting from the
// Profile page, loading a profile into the wizard, the default-profile link at start-up and the
// "ANY" fall-back.
#pragma once

#include "classic/profiles/classic_link_plan.h"
#include "classic/profiles/classic_profile_store.h"
#include "classic/profiles/classic_profile_view.h"

// Everything an operation reaches.
struct ClassicProfileWorld {
    ClassicProfileStore& store;
    ClassicDriver& driver;
    ClassicProfileView& view;
    const ClassicProfileTexts& texts;
    ClassicLinkContext link;
};

constexpr unsigned kDefaultLinkWaitMs = 1000;
// A network that does not exist: what an in-use profile is pointed at before it is deleted.
constexpr char kNoNetworkSsid[] = "\t~!@#$%'^&*()_+\t";

// The wizard's save. False when nothing was stored: the table is full (a box says so) or could
// not be written.
bool SaveProfileWith(ClassicProfileWorld& w, const ProfileRecord& record);
// Makes the stored profile named like `record` the default and links it; nothing for an
// unknown name.
void ConnectStoredProfileWith(ClassicProfileWorld& w, const ProfileRecord& record);
// Deletes the profile of the Profile page's selected row, by its name.
void DeleteSelectedProfileWith(ClassicProfileWorld& w);
// The stored access-point profile, or the default one built from the adapter's SSID.
ProfileRecord LoadApProfileWith(ClassicProfileWorld& w);
// Fills the wizard state from the stored profile `name`; false (nothing changed) when unknown.
bool LoadProfileForEditWith(ClassicProfileWorld& w, const char* name);
// Fills the wizard state from a record (the table of LoadProfileForEdit).
void FillWizardState(const ProfileRecord& record, const ClassicProfileTexts& texts);

void UILinkDefaultProfileWith(ClassicProfileWorld& w);
void LinkAnyProfileWith(ClassicProfileWorld& w);
