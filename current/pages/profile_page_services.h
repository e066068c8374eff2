// What the station profile page's table reaches outside itself, over Win32: the registry store
// with its writer thread, the link engine, the boxes and dialogs that ask the user, and the
// pumping waits of the window thread.
#pragma once

#include "current/pages/profile_table_ops.h"

#include <windows.h>

class CWnd;
class CImageList;

// How long the window thread waits for a save or a rebuild before it goes on.
constexpr DWORD kProfileBusyWaitMs = 10000;

// The pauses of the table's operations; tests make them instant and record them. Null: a
// pumping wait of that length.
using ProfilePauseFunction = void (*)(int ms);
void SetProfilePauseFunction(ProfilePauseFunction pause);

// The writer thread: writes its own copy of the table, clears g_profileWriterBusy and tells the
// page (WM_PROFILE_SAVED). Its argument is a ProfileWriteJob.
UINT WriteProfileThread(LPVOID job);

class ProfileStoreGlue : public ProfileTableStore {
public:
    explicit ProfileStoreGlue(CWnd& page) : m_page(page) {}
    int Load(ProfileRecord* table) override;
    void Write(const ProfileRecord* table, int count) override;
    void WriteInBackground(const ProfileRecord* table, int count) override;
    int Delete(ProfileRecord* table, int count, const char* name) override;

private:
    CWnd& m_page;
};

class ProfileLinkerGlue : public ProfileLinker {
public:
    bool CanLink() override;
    bool InAccessPointMode() override;
    void MarkLinkDirty() override;
    void StartLink(const ProfileRecord* table, int count, const char* name) override;
    void LinkAny() override;
    void LinkDefault() override;
    void StopLinkWorker() override;
};

class ProfileAnswersGlue : public ProfileUserAnswers {
public:
    ProfileAnswersGlue(CWnd& page, CImageList& icons) : m_page(page), m_icons(icons) {}
    void NoSelection() override;
    void TableFull() override;
    void TableFullFixed() override;
    void EmptyName() override;
    void NameExists() override;
    bool AskOverwrite() override;
    bool AskProfileName(char (&name)[kProfileNameMaxChars + 1]) override;
    bool ChooseMatchingProfile(const ProfileRecord* table, int count, const char* ssid, bool infrastructure,
                               int* index) override;
    bool EditProfile(ProfileRecord* record, bool ssidEditable) override;

private:
    CWnd& m_page;
    CImageList& m_icons;
};

class ProfileClockGlue : public ProfileClock {
public:
    void Pause(int ms) override;
    bool WaitWhileSet(const std::atomic<uint8_t>& flag) override;
};
