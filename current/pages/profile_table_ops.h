// The station profile table and its operations, without Win32: add, remove, duplicate,
// overwrite and link decisions, the matching count for a surveyed network and the delayed save's
// countdown. The page around it supplies the registry store, the link engine, the user's answers,
// the clock and the display through the interfaces below.
#pragma once

#include "common/profile_record.h"

#include <atomic>
#include <cstdint>

// Longest profile name the dialogs accept (the field keeps a terminator).
constexpr int kProfileNameMaxChars = 49;

// Values of the delayed save's countdown: idle, armed by a removal, saving. Above
// kSaveCountdownIdleAbove counts as idle, kSaveCountdownArmed or less as pending.
constexpr int kSaveCountdownIdle = 99;
constexpr int kSaveCountdownArmed = 30;
constexpr int kSaveCountdownSaving = 0;
constexpr int kSaveCountdownIdleAbove = 50;
// The pause before a change of the table.
constexpr int kTableChangePauseMs = 200;

// The registry store of the table and of the Windows profiles.
class ProfileTableStore {
public:
    virtual ~ProfileTableStore() = default;
    // Reads the stored table into `table` (room for kMaxProfiles); the count.
    virtual int Load(ProfileRecord* table) = 0;
    // Writes the table now, on the calling thread.
    virtual void Write(const ProfileRecord* table, int count) = 0;
    // Writes a copy of the table on the writer thread; the caller has set the writer's busy flag.
    virtual void WriteInBackground(const ProfileRecord* table, int count) = 0;
    // Removes the record named `name` and its Windows profile; the new count.
    virtual int Delete(ProfileRecord* table, int count, const char* name) = 0;
};

// The link engine as the table sees it.
class ProfileLinker {
public:
    virtual ~ProfileLinker() = default;
    // False while a link runs, the refresh is paused or the adapter is not ready.
    virtual bool CanLink() = 0;
    virtual bool InAccessPointMode() = 0;
    virtual void MarkLinkDirty() = 0;
    virtual void StartLink(const ProfileRecord* table, int count, const char* name) = 0;
    virtual void LinkAny() = 0;
    virtual void LinkDefault() = 0;
    // Stops a running link worker (cooperatively).
    virtual void StopLinkWorker() = 0;
};

// The questions and boxes of the table's operations.
class ProfileUserAnswers {
public:
    virtual ~ProfileUserAnswers() = default;
    virtual void NoSelection() = 0;
    // The table-full box of the page's texts, and the fixed one of the plain add operations.
    virtual void TableFull() = 0;
    virtual void TableFullFixed() = 0;
    virtual void EmptyName() = 0;
    virtual void NameExists() = 0;
    // "Profile exist !! Do you want to overwrite it ?"; true for Yes.
    virtual bool AskOverwrite() = 0;
    // The name for a copy; false when the user cancelled.
    virtual bool AskProfileName(char (&name)[kProfileNameMaxChars + 1]) = 0;
    // One of the matching records; false when the user cancelled.
    virtual bool ChooseMatchingProfile(const ProfileRecord* table, int count, const char* ssid,
                                       bool infrastructure, int* index) = 0;
    // The modal profile editor on `record`; true when the user confirmed (the record then holds
    // the edit).
    virtual bool EditProfile(ProfileRecord* record, bool ssidEditable) = 0;
};

// Time as the table's operations spend it.
class ProfileClock {
public:
    virtual ~ProfileClock() = default;
    virtual void Pause(int ms) = 0;
    // Waits (bounded) while the flag is set; false when the wait gave up.
    virtual bool WaitWhileSet(const std::atomic<uint8_t>& flag) = 0;
};

// The page's display of the table.
class ProfileTableView {
public:
    virtual ~ProfileTableView() = default;
    // Rebuilds the list from the table in memory; with keepState the rows are updated in place.
    virtual void ShowTable(bool keepState) = 0;
    virtual void SelectRow(int index) = 0;
    virtual void ActivateGeneralTab() = 0;
    virtual void StartSaveTimer() = 0;
    virtual void StopSaveTimer() = 0;
};

// What a surveyed network offers, to find the stored profiles made for it.
struct SurveyedSecurity {
    uint32_t keyMgmtBits = 0;
    uint32_t cipherBits = 0;
    bool privacy = false;
};

struct ProfileTableServices {
    ProfileTableStore& store;
    ProfileLinker& linker;
    ProfileUserAnswers& answers;
    ProfileClock& clock;
    ProfileTableView& view;
    // The program's shared save state: the writer's busy flag and the countdown.
    std::atomic<uint8_t>& writerBusy;
    std::atomic<int>& saveCountdown;
};

class ProfileTableOps {
public:
    explicit ProfileTableOps(const ProfileTableServices& services);
    ~ProfileTableOps();
    ProfileTableOps(const ProfileTableOps&) = delete;
    ProfileTableOps& operator=(const ProfileTableOps&) = delete;

    ProfileRecord* Records() { return m_table; }
    const ProfileRecord* Records() const { return m_table; }
    int Count() const { return m_count; }
    // For tests and the page's own reload.
    void SetTable(const ProfileRecord* records, int count);
    // Reads the stored table after a running save has ended.
    void Reload();

    // The buttons; `selected` is the selected row or -1.
    void Remove(int selected);
    void Duplicate(int selected);
    void SetDefault(int selected);
    // The save timer's tick and the window's end.
    void SaveTimerTick();
    void SavePendingNow();

    // The operations other windows call.
    void AddPending(const ProfileRecord& pending);
    bool RemoveByName(const char* name);
    bool AddAndConnect(const ProfileRecord& pending, const char* name);
    void ConnectByName(const char* name);
    void ConnectAt(int index);
    int DefaultIndex() const;
    void ConnectDefault();
    int CountMatching(const char* ssid, bool infrastructure, const SurveyedSecurity& offered,
                      int* firstIndex) const;
    void ConnectMatching(const char* ssid, bool infrastructure, const SurveyedSecurity& offered);
    bool AddWithEditor(ProfileRecord* record, bool ssidEditable);
    bool AddOrOverwrite(const ProfileRecord& record);
    void AddWizard(const ProfileRecord& record);
    // A profile received from elsewhere: a record of its name is removed without a question, the
    // new one is appended, made the only default, shown, selected, linked and saved; the first
    // tab shows. False (the table-full box, nothing stored or linked) when the table is full.
    bool AddReplacingByName(const ProfileRecord& record);

private:
    void SaveInBackground();
    void LinkRecord(int index);
    // Appends or replaces `record`, marks it default, shows and selects it, links and saves.
    void StoreAndLink(const ProfileRecord& record, int index);
    // The overwrite question for an existing record; true when it was overwritten.
    bool OverwriteAndLink(const ProfileRecord& record, int index);
    bool Valid(int index) const { return index >= 0 && index < m_count; }

    ProfileTableServices m_services;
    int m_count = 0;
    ProfileRecord m_table[kMaxProfiles] = {};
};

// True when the record's SSID (terminated within its field) equals `ssid` exactly.
bool ProfileSsidEquals(const ProfileRecord& record, const char* ssid);
