/*
 * Connects the profile table's operations to the profile store, the link engine, message boxes,
 * dialogs and timed waits. Many methods pass straight on to one engine function or show one box. A
 * background save takes more steps: WriteInBackground copies the table into a heap job, and
 * WriteProfileThread writes it, wipes and frees it, clears g_profileWriterBusy and posts
 * WM_PROFILE_SAVED to the page. This code clears the busy flag but does not set it.
 */
#include "current/pages/profile_page_services.h"

#include "common/secure_wipe.h"
#include "current/engine/core/operating_mode.h"
#include "current/engine/link/link_engine.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/ini_file_reader.h"
#include "current/engine/runtime/program_messages.h"
#include "current/engine/runtime/pumping_wait.h"
#include "current/pages/choose_match_profile.h"
#include "current/pages/get_profile_name.h"
#include "current/pages/network_property.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/win_thread.h"
#include "platform/win/message_box.h"

#include <cstring>
#include <string>

namespace {

ProfilePauseFunction s_pause = nullptr;

// The table the writer thread stores, copied on the window thread before it starts.
struct ProfileWriteJob {
    // Null when the page has no window; the save then runs without a message at the end.
    HWND page = nullptr;
    int count = 0;
    ProfileRecord table[kMaxProfiles];
};

// A text of section "MessageBox" of String.ini.
std::string BoxText(const char* key, const char* defaultText) {
    IniFileReader reader;
    reader.SetFileName(g_stringIniPath.c_str());
    return reader.ReadString("MessageBox", key, defaultText);
}

std::string BoxCaption() {
    return BoxText("Msg5_Title", "Profile");
}

HWND MainWindow() {
    CWnd* main = AfxGetMainWnd();
    return main ? main->GetSafeHwnd() : nullptr;
}

} // namespace

void SetProfilePauseFunction(ProfilePauseFunction pause) {
    s_pause = pause;
}

UINT WriteProfileThread(LPVOID param) {
    auto* job = static_cast<ProfileWriteJob*>(param);
    // With no job there is nothing to write and no page to tell, but the busy flag is still
    // cleared so that a wait on it can end.
    if (!job) {
        g_profileWriterBusy = 0;
        WriteLog("WriteProfile out point 001");
        return 0;
    }
    WriteLogOwnerNameValue("WriteProfile --[", "nCount", job->count);
    WriteProfileTable(job->table, job->count);
    WriteLogOwnerNameValue("]-- WriteProfile", "nCount", job->count);
    // Kept in a local because the job is freed before the message is posted.
    const HWND page = job->page;
    // Wiped before the delete, so that the records' secrets do not stay behind in freed heap
    // memory.
    WipeSecretBytes(job->table, sizeof job->table);
    delete job;
    // Cleared after the write and before the message, so this save no longer counts as running
    // when the page handles WM_PROFILE_SAVED.
    g_profileWriterBusy = 0;
    // The page rebuilds its list on its own thread.
    if (page && IsWindow(page))
        PostMessageA(page, WM_PROFILE_SAVED, 0, 0);
    return 0;
}

int ProfileStoreGlue::Load(ProfileRecord* table) {
    return LoadProfileTable(table);
}

void ProfileStoreGlue::Write(const ProfileRecord* table, int count) {
    WriteProfileTable(table, count);
}

void ProfileStoreGlue::WriteInBackground(const ProfileRecord* table, int count) {
    auto* job = new ProfileWriteJob;
    job->page = m_page.GetSafeHwnd();
    job->count = count;
    // The caller may change its table as soon as this returns, so the thread works on a copy.
    // count must lie between 0 and kMaxProfiles, the size of the job's table.
    std::memcpy(job->table, table, sizeof(ProfileRecord) * size_t(count));
    CWinThread* thread = AfxBeginThread(WriteProfileThread, job);
    g_profileWriterThread = thread;
    // From the thread's start the job belongs to WriteProfileThread, which deletes it. Run
    // directly, the same function still frees the job, clears the flag and posts the message, but
    // the caller waits for the write.
    if (!thread)
        WriteProfileThread(job); // no thread to be had: save here
}

int ProfileStoreGlue::Delete(ProfileRecord* table, int count, const char* name) {
    return DeleteProfile(table, count, name);
}

bool ProfileLinkerGlue::CanLink() {
    // Reads the engine's state at the moment of the call and holds nothing, so the answer can
    // change before a link is started.
    return !g_linkInProgress && !g_refreshPaused && g_adapterReady;
}

bool ProfileLinkerGlue::InAccessPointMode() {
    return IsAccessPointMode(g_opMode);
}

void ProfileLinkerGlue::MarkLinkDirty() {
    g_linkDirty = 1;
}

void ProfileLinkerGlue::StartLink(const ProfileRecord* table, int count, const char* name) {
    StartLinkProfileThread(table, count, name);
}

void ProfileLinkerGlue::LinkAny() {
    LinkANY();
}

void ProfileLinkerGlue::LinkDefault() {
    UILinkDefaultProfile();
}

void ProfileLinkerGlue::StopLinkWorker() {
    TerminateLinkWorker();
}

void ProfileAnswersGlue::NoSelection() {
    const std::string caption = BoxCaption();
    sv::win::ShowOnlyMessageBox(m_page.GetSafeHwnd(),
                                BoxText("Msg5_Value", "No profile is selected!").c_str(), caption.c_str(),
                                MB_ICONERROR);
}

void ProfileAnswersGlue::TableFull() {
    const std::string caption = BoxCaption();
    sv::win::ShowOnlyMessageBox(m_page.GetSafeHwnd(), BoxText("Msg7_Value", "Profile full !!").c_str(),
                                caption.c_str(), MB_ICONERROR);
}

// Shows fixed English words, where TableFull looks up its text and caption in the language file.
void ProfileAnswersGlue::TableFullFixed() {
    sv::win::ShowOnlyMessageBox(m_page.GetSafeHwnd(), "Profile full !!", "Profile", MB_ICONERROR);
}

// The boxes about names are given the main window as owner, not the page; MainWindow passes null
// if there is no main window.
void ProfileAnswersGlue::EmptyName() {
    const std::string caption = BoxCaption();
    sv::win::ShowOnlyMessageBox(MainWindow(), BoxText("Msg20_Value", "Empty profile name !!").c_str(),
                                caption.c_str(), MB_ICONERROR);
}

void ProfileAnswersGlue::NameExists() {
    const std::string caption = BoxCaption();
    sv::win::ShowOnlyMessageBox(MainWindow(), BoxText("Msg6_Value1", "Profile exist !!").c_str(),
                                caption.c_str(), MB_ICONERROR);
}

bool ProfileAnswersGlue::AskOverwrite() {
    const std::string caption = BoxCaption();
    // Puts the text of NameExists on the first line and the question on the second. Only Yes gives
    // true; any other result leaves the profile alone.
    const std::string text = BoxText("Msg6_Value1", "Profile exist !!") + " \n" +
                             BoxText("Msg6_Value2", "Do you want to overwrite it ?");
    return sv::win::ShowOnlyMessageBox(MainWindow(), text.c_str(), caption.c_str(),
                                       MB_ICONQUESTION | MB_YESNO) == IDYES;
}

bool ProfileAnswersGlue::AskProfileName(char (&name)[kProfileNameMaxChars + 1]) {
    CGetProfileName dialog(&m_page);
    // On cancel the caller's name stays as it was.
    if (dialog.DoModal() != IDOK)
        return false;
    std::strncpy(name, dialog.m_name.GetString(), kProfileNameMaxChars);
    // strncpy writes no terminator when the text has kProfileNameMaxChars characters or more, so
    // the last byte is set here and a longer name is cut.
    name[kProfileNameMaxChars] = '\0';
    return true;
}

bool ProfileAnswersGlue::ChooseMatchingProfile(const ProfileRecord* table, int count, const char* ssid,
                                               bool infrastructure, int* index) {
    CChooseMatchProfile dialog(&m_icons, table, count, ssid, infrastructure, &m_page);
    // index is written only after OK, so the caller must test the result before using it.
    if (dialog.DoModal() != IDOK)
        return false;
    *index = dialog.GetSelectedIndex();
    return true;
}

bool ProfileAnswersGlue::EditProfile(ProfileRecord* record, bool ssidEditable) {
    auto* editor = new CNetworkProperty(record, FALSE, TRUE, ssidEditable ? TRUE : FALSE, &m_page);
    // Set before DoModal, which does not return until the dialog closes, so the open editor can be
    // reached through the global.
    g_propertyEditor = editor;
    const INT_PTR result = editor->DoModal();
    delete editor;
    g_propertyEditor = nullptr;
    return result == IDOK;
}

void ProfileClockGlue::Pause(int ms) {
    // ms must not be negative for the pumping wait: the cast to DWORD would turn -1 into
    // 4294967295.
    if (s_pause)
        s_pause(ms);
    else
        WaitPumping(DWORD(ms));
}

bool ProfileClockGlue::WaitWhileSet(const std::atomic<uint8_t>& flag) {
    // The time limit keeps a flag that is never cleared from holding the window thread for good.
    return WaitPumpingWhileSet(flag, kProfileBusyWaitMs);
}
