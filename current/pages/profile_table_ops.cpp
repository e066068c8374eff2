/*
 * Keeps the profile records in one fixed in-memory array and turns a button press or another
 * window's request into changes of that array, the store, the link and the list. An operation
 * typically checks that it may run, puts the shared countdown to idle, edits the array, marks the
 * default, links and saves. Saves share one busy flag: wait for it to clear, set it, write. After
 * a removal that leaves records, the countdown delays the save so that several removals can end in
 * one write; SaveTimerTick runs it down and SavePendingNow writes what is still due.
 */
#include "current/pages/profile_table_ops.h"

#include "common/secure_wipe.h"
#include "current/engine/profiles/profile_table.h"

#include <cstring>

// The comparison takes in the terminator: for a stored "home" it covers five bytes, so neither
// "hom" nor "home2" matches. A length that fills the whole field means there is no terminator, and
// such a record matches nothing.
bool ProfileSsidEquals(const ProfileRecord& record, const char* ssid) {
    const size_t length = ProfileTextLength(record.Ssid);
    return length < sizeof record.Ssid && std::strncmp(record.Ssid, ssid, length + 1) == 0;
}

ProfileTableOps::ProfileTableOps(const ProfileTableServices& services) : m_services(services) {}

// Wipes the whole array, not just the first m_count records, because slots past the count can
// still hold bytes of earlier records.
ProfileTableOps::~ProfileTableOps() {
    WipeSecretBytes(m_table, sizeof m_table);
}

// A count of -3 becomes 0 and one above kMaxProfiles is cut to it, so the copy stays inside
// m_table. Slots past the new count keep their old bytes.
void ProfileTableOps::SetTable(const ProfileRecord* records, int count) {
    m_count = count < 0 ? 0 : (count > kMaxProfiles ? kMaxProfiles : count);
    std::memcpy(m_table, records, sizeof(ProfileRecord) * size_t(m_count));
}

// Waits first so that the load does not meet a half-written table. What is loaded replaces changes
// in memory that were not saved yet.
void ProfileTableOps::Reload() {
    m_services.clock.WaitWhileSet(m_services.writerBusy);
    const int count = m_services.store.Load(m_table);
    m_count = count < 0 ? 0 : (count > kMaxProfiles ? kMaxProfiles : count);
}

// The store writes a copy, so the array may change again once this returns. Unlike the direct
// writes below, this does not clear the flag itself, as the write may still be running.
void ProfileTableOps::SaveInBackground() {
    m_services.clock.WaitWhileSet(m_services.writerBusy);
    // Set here rather than on the writer, so no reload or second save slips in before it runs.
    m_services.writerBusy = 1;
    m_services.store.WriteInBackground(m_table, m_count);
}

// Needs a valid index. The mark comes first, so the array given to StartLink already has this
// record as its default. Saving is left to the callers.
void ProfileTableOps::LinkRecord(int index) {
    MarkDefaultProfile(m_table, m_count, m_table[index].ProfileName);
    m_services.linker.MarkLinkDirty();
    m_services.linker.StartLink(m_table, m_count, m_table[index].ProfileName);
}

void ProfileTableOps::Remove(int selected) {
    if (!Valid(selected)) {
        m_services.answers.NoSelection();
        return;
    }
    m_services.linker.StopLinkWorker();
    // Delete gets the array and the name together, so the name is copied out first; a pointer into
    // the array could change under it once records move.
    char name[sizeof(ProfileRecord::ProfileName)];
    std::memcpy(name, m_table[selected].ProfileName, sizeof name);
    name[sizeof name - 1] = '\0';
    m_count = m_services.store.Delete(m_table, m_count, name);
    m_services.view.ShowTable(false);
    // Idle during the pause: a tick left over from an earlier removal then stops the timer instead
    // of saving.
    m_services.saveCountdown = kSaveCountdownIdle;
    m_services.clock.Pause(kTableChangePauseMs);
    // With records left, the save waits for the countdown, and a further removal starts it again
    // at 30. An empty table has no record to link, so LinkAny runs and the save goes out at once.
    if (m_count > 0) {
        m_services.saveCountdown = kSaveCountdownArmed;
        m_services.view.StartSaveTimer();
    } else {
        m_services.linker.LinkAny();
        SaveInBackground();
    }
}

void ProfileTableOps::Duplicate(int selected) {
    if (!Valid(selected)) {
        m_services.answers.NoSelection();
        return;
    }
    char name[kProfileNameMaxChars + 1] = {};
    if (!m_services.answers.AskProfileName(name))
        return;
    // Index 49 is the last of the 50 bytes, so the name ends inside the buffer whatever the
    // question put there.
    name[kProfileNameMaxChars] = '\0';
    if (name[0] == '\0') {
        m_services.answers.EmptyName();
        return;
    }
    if (FindProfileByName(m_table, m_count, name) >= 0) {
        m_services.answers.NameExists();
        return;
    }
    if (m_count >= kMaxProfiles) {
        m_services.answers.TableFull();
        return;
    }
    m_services.saveCountdown = kSaveCountdownIdle;
    m_services.clock.Pause(kTableChangePauseMs);
    // The slot at m_count is free and is not counted until it is filled. The copy differs from the
    // selected record in its name and default mark; with the mark left on, copying the default
    // would give the table two.
    ProfileRecord& copy = m_table[m_count];
    copy = m_table[selected];
    SetProfileText(copy.ProfileName, name);
    copy.Flags.SetDefault(false);
    ++m_count;
    m_services.view.ShowTable(false);
    SaveInBackground();
}

// CanLink is asked before the selection is checked, so while no link can start this does nothing
// and shows no box.
void ProfileTableOps::SetDefault(int selected) {
    if (!m_services.linker.CanLink())
        return;
    if (!Valid(selected)) {
        m_services.answers.NoSelection();
        return;
    }
    m_services.saveCountdown = kSaveCountdownIdle;
    LinkRecord(selected);
    if (!m_services.linker.InAccessPointMode())
        m_services.view.ActivateGeneralTab();
    m_services.view.ShowTable(true);
    SaveInBackground();
}

// Armed at 30, the first tick stores 29 and returns; the thirtieth finds 1, stores 0 and goes on
// to save. A tick that finds 0 saves directly, and one that finds more than 30, such as the idle
// 99, only stops the timer.
void ProfileTableOps::SaveTimerTick() {
    const int countdown = m_services.saveCountdown;
    if (countdown != kSaveCountdownSaving) {
        if (countdown > kSaveCountdownArmed) {
            m_services.view.StopSaveTimer();
            return;
        }
        m_services.saveCountdown = countdown - 1;
        if (countdown != 1)
            return;
    }
    m_services.view.StopSaveTimer();
    m_services.clock.WaitWhileSet(m_services.writerBusy);
    m_services.writerBusy = 1;
    m_services.store.Write(m_table, m_count);
    m_services.writerBusy = 0;
    // Idle again: a countdown left at 0 would keep the page from reloading and save once more
    // when the window closes.
    m_services.saveCountdown = kSaveCountdownIdle;
}

// Waits even when nothing is pending, so that a background save can end first. A countdown of 30
// or less is then written on this thread, so the write is over when this returns.
void ProfileTableOps::SavePendingNow() {
    m_services.clock.WaitWhileSet(m_services.writerBusy);
    if (m_services.saveCountdown > kSaveCountdownArmed)
        return;
    m_services.saveCountdown = kSaveCountdownIdle;
    m_services.writerBusy = 1;
    m_services.store.Write(m_table, m_count);
    m_services.writerBusy = 0;
}

// A name already in the table is dropped silently; only a full table brings up a box. The new
// record is neither marked default nor linked.
void ProfileTableOps::AddPending(const ProfileRecord& pending) {
    if (FindProfileByName(m_table, m_count, pending.ProfileName) >= 0)
        return;
    if (m_count >= kMaxProfiles) {
        m_services.answers.TableFullFixed();
        return;
    }
    m_services.saveCountdown = kSaveCountdownIdle;
    m_services.clock.Pause(kTableChangePauseMs);
    m_table[m_count++] = pending;
    SaveInBackground();
}

// Leaves the rest to the caller: unlike Remove, it does not stop the link worker, touch the
// countdown or refresh the list.
bool ProfileTableOps::RemoveByName(const char* name) {
    if (FindProfileByName(m_table, m_count, name) < 0)
        return false;
    m_count = m_services.store.Delete(m_table, m_count, name);
    return true;
}

// The default mark and the link go by `name`, not by the name inside `pending`. A false return
// means nothing was added.
bool ProfileTableOps::AddAndConnect(const ProfileRecord& pending, const char* name) {
    if (!m_services.linker.CanLink())
        return false;
    if (m_count >= kMaxProfiles) {
        m_services.answers.TableFullFixed();
        return false;
    }
    m_services.saveCountdown = kSaveCountdownIdle;
    m_services.clock.Pause(kTableChangePauseMs);
    m_table[m_count++] = pending;
    MarkDefaultProfile(m_table, m_count, name);
    SaveInBackground();
    m_services.linker.StartLink(m_table, m_count, name);
    return true;
}

void ProfileTableOps::ConnectByName(const char* name) {
    if (!m_services.linker.CanLink())
        return;
    const int index = FindProfileByName(m_table, m_count, name);
    if (index < 0)
        return;
    m_services.saveCountdown = kSaveCountdownIdle;
    LinkRecord(index);
    if (!m_services.linker.InAccessPointMode())
        m_services.view.ActivateGeneralTab();
    SaveInBackground();
}

// Takes the same steps as LinkRecord but updates the list between the mark and the link. It does
// not ask CanLink, so a caller that depends on that must ask first.
void ProfileTableOps::ConnectAt(int index) {
    if (!Valid(index))
        return;
    MarkDefaultProfile(m_table, m_count, m_table[index].ProfileName);
    m_services.view.ShowTable(true);
    m_services.linker.MarkLinkDirty();
    m_services.linker.StartLink(m_table, m_count, m_table[index].ProfileName);
    SaveInBackground();
}

int ProfileTableOps::DefaultIndex() const {
    return FindDefaultProfile(m_table, m_count);
}

// Without a default record there is nothing to select or save, so LinkAny ends it. Otherwise
// SetDefault does the work, including its own CanLink check.
void ProfileTableOps::ConnectDefault() {
    m_services.linker.MarkLinkDirty();
    const int index = DefaultIndex();
    if (index < 0) {
        m_services.linker.LinkAny();
        return;
    }
    m_services.view.SelectRow(index);
    SetDefault(index);
}

// A record counts only if its SSID, network type, key management, cipher and privacy all agree
// with the arguments. `firstIndex` may be null and is written only on the first match, so a caller
// presets it to tell "none" apart.
int ProfileTableOps::CountMatching(const char* ssid, bool infrastructure, const SurveyedSecurity& offered,
                                   int* firstIndex) const {
    int matches = 0;
    for (int i = 0; i < m_count; ++i) {
        const ProfileRecord& record = m_table[i];
        if (!ProfileSsidEquals(record, ssid) || record.Flags.Infrastructure() != infrastructure ||
            uint32_t(record.KeyMgmtCode) != offered.keyMgmtBits ||
            uint32_t(record.CipherCode[1]) != offered.cipherBits || record.Flags.Privacy() != offered.privacy)
            continue;
        if (matches++ == 0 && firstIndex)
            *firstIndex = i;
    }
    return matches;
}

// One match is linked without a question. With none or several the user chooses, starting from -1
// or from the first match; the check afterwards catches a choice that is still -1.
void ProfileTableOps::ConnectMatching(const char* ssid, bool infrastructure,
                                      const SurveyedSecurity& offered) {
    int first = -1;
    const int matches = CountMatching(ssid, infrastructure, offered, &first);
    int chosen = first;
    if (matches != 1 &&
        !m_services.answers.ChooseMatchingProfile(m_table, m_count, ssid, infrastructure, &chosen))
        return;
    if (!Valid(chosen))
        return;
    m_services.view.SelectRow(chosen);
    SetDefault(chosen);
}

// An index equal to m_count appends, a lower one replaces. The callers have made sure there is
// room, as nothing here checks it. `name` is taken from the stored record, so it stays readable
// for the calls that follow.
void ProfileTableOps::StoreAndLink(const ProfileRecord& record, int index) {
    m_table[index] = record;
    if (index == m_count)
        ++m_count;
    const char* name = m_table[index].ProfileName;
    MarkDefaultProfile(m_table, m_count, name);
    m_services.view.ShowTable(false);
    m_services.view.SelectRow(index);
    m_services.linker.MarkLinkDirty();
    m_services.linker.StartLink(m_table, m_count, name);
    SaveInBackground();
}

bool ProfileTableOps::AddWithEditor(ProfileRecord* record, bool ssidEditable) {
    bool stored = false;
    while (m_services.answers.EditProfile(record, ssidEditable)) {
        // Looked up again on each round, since the user may have changed the name in the editor.
        const int existing = FindProfileByName(m_table, m_count, record->ProfileName);
        if (existing >= 0 && !m_services.answers.AskOverwrite())
            continue; // back into the editor with the record as it was left
        // The limit matters only for a new name; overwriting works in a full table too.
        if (existing < 0 && m_count >= kMaxProfiles) {
            m_services.answers.TableFull();
            break;
        }
        m_services.saveCountdown = kSaveCountdownIdle;
        m_services.clock.Pause(kTableChangePauseMs);
        StoreAndLink(*record, existing >= 0 ? existing : m_count);
        stored = true;
        break;
    }
    if (stored && !m_services.linker.InAccessPointMode())
        m_services.view.ActivateGeneralTab();
    return stored;
}

bool ProfileTableOps::OverwriteAndLink(const ProfileRecord& record, int index) {
    if (!m_services.answers.AskOverwrite())
        return false;
    StoreAndLink(record, index);
    return true;
}

// Reloads first so that the name and the room are judged against the stored table. If the user
// declines to overwrite, LinkDefault runs and the new record is dropped.
bool ProfileTableOps::AddOrOverwrite(const ProfileRecord& record) {
    Reload();
    const int existing = FindProfileByName(m_table, m_count, record.ProfileName);
    if (existing >= 0) {
        if (OverwriteAndLink(record, existing))
            return true;
        m_services.linker.LinkDefault();
        return false;
    }
    if (m_count >= kMaxProfiles) {
        m_services.answers.TableFull();
        return false;
    }
    StoreAndLink(record, m_count);
    return true;
}

bool ProfileTableOps::AddReplacingByName(const ProfileRecord& record) {
    Reload();
    if (FindProfileByName(m_table, m_count, record.ProfileName) >= 0)
        m_count = m_services.store.Delete(m_table, m_count, record.ProfileName);
    // Tested after the removal, which may have freed a slot: a full table that held this name has
    // room again.
    const bool room = m_count < kMaxProfiles;
    if (room) {
        m_services.saveCountdown = kSaveCountdownIdle;
        StoreAndLink(record, m_count);
    } else {
        m_services.answers.TableFull();
    }
    m_services.view.ActivateGeneralTab();
    return room;
}

// A known name changes just that record, and only after a Yes; a No leaves the reloaded table as
// it is.
void ProfileTableOps::AddWizard(const ProfileRecord& record) {
    Reload();
    const int existing = FindProfileByName(m_table, m_count, record.ProfileName);
    if (existing >= 0) {
        OverwriteAndLink(record, existing);
        return;
    }
    // A new name replaces the whole table; the store writes the new table before it drops the
    // old values, so an interrupted save leaves one of the two.
    WipeSecretBytes(m_table, sizeof(ProfileRecord) * size_t(m_count));
    m_count = 0;
    m_table[m_count++] = record;
    const char* name = m_table[0].ProfileName;
    MarkDefaultProfile(m_table, m_count, name);
    m_services.view.ShowTable(false);
    SaveInBackground();
    m_services.view.SelectRow(0);
    m_services.linker.MarkLinkDirty();
    m_services.linker.StartLink(m_table, m_count, name);
}
