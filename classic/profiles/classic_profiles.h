// The classic client's profile store and connection engine as the program calls them: the
// operations over the registry, the driver library and the main window's view. The shell wires
// its view, texts and state in once at start-up; until then the operations show their boxes
// through the message-box gate and leave the page alone.
#pragma once

#include "classic/profiles/classic_link_plan.h"
#include "classic/profiles/classic_profile_view.h"

#include <windows.h>

#include <string>

// Wiring (the objects must outlive every operation; nullptr restores the default).
void SetClassicProfileView(ClassicProfileView* view);
void SetClassicProfileTexts(const ClassicProfileTexts& texts);
void SetClassicLinkContext(const ClassicLinkContext& context);

// A box of the store's kind through the program's one message-box gate; true for Yes.
bool ShowClassicProfileBox(HWND owner, const std::string& text, const std::string& title,
                           ClassicBoxKind kind);

// Store.
bool ReadProfileSingle(const char* valueName, bool* last, ProfileRecord* record);
int LoadProfileTable(ProfileRecord* table, int capacity);
void WriteProfileSingle(const char* valueName, bool last, const ProfileRecord& record);
void WriteProfileTable(const ProfileRecord* table, int count);
void WriteStructProfile(const ProfileRecord& record);
void ReadStructProfile(ProfileRecord* record);

// Operations of the Profile page and the wizard.
bool SaveProfile(const ProfileRecord& record);
void ConnectStoredProfile(const ProfileRecord& record);
void DeleteSelectedProfile();
void LoadApProfile(ProfileRecord* record);
bool LoadProfileForEdit(const char* name);

// Connection engine.
void LinkProfile(ProfileRecord* table, int count, const char* name);
void AcmLinkProfile(ProfileRecord record);

// Waits for the link with the expected encryption and renews the address once (the body of the
// worker thread LinkProfile starts; it sleeps, so never call it on the window thread).
void RenewIpWorker();

// Start-up links.
void UILinkDefaultProfile();
void LinkAnyProfile();

// The debug log is off in this client: both return 0 and write nothing.
int WriteLog(const char* text);
int WriteLogNameValue(const char* name, int value);
