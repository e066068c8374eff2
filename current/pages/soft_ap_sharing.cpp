/*
 * Changes the SoftAP and its connection sharing on a worker thread, so the pauses between the
 * steps do not hold up the caller. The caller sets the flags and the public name in the one
 * SoftApSharingState, and the worker then reads them, drives the driver and sharing libraries, and
 * puts the one-run flags back. The flags are atomic and the name is behind a mutex because two
 * threads use them. A run is counted before its thread starts and uncounted as the thread's last
 * step.
 */
#include "current/pages/soft_ap_sharing.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/program_messages.h"
#include "current/engine/runtime/svl_ics_library.h"
#include "current/pages/page_wait.h"
#include "platform/mfc/win_thread.h"
#include "svllib/svllib.h"

#include <algorithm>
#include <cctype>

namespace {

// One byte is kept for the terminator: 127 characters in a 128-byte buffer.
constexpr size_t kPublicNameMax = kIcsPublicNameBytes - 1;
// The pause after each step of the SoftAP and of the sharing service.
constexpr unsigned kStepSettleMs = 1000;
// The worker asks the tab to list the networks; the tab answers from its window thread.
constexpr UINT kFillAnswerTimeoutMs = 5000;
// The SoftAP adapter's address while it does not share a connection.
constexpr char kSoftApAddress[] = "192.168.173.1";
constexpr char kSoftApMask[] = "255.255.255.0";

// Stops the pair that is shared now, then gives the SoftAP adapter its fixed address.
void StopSharingAndFixAddress(const std::string& softApGuid) {
    IcsSharingPair state{};
    // When the library cannot name the current pair, nothing is switched off, but the address is
    // still set.
    if (svl_ics::GetSharing(&state.enabled, state.privateName, state.publicName)) {
        // Both names are passed on as C strings, so each is forced to end inside its buffer.
        state.privateName[sizeof state.privateName - 1] = '\0';
        state.publicName[sizeof state.publicName - 1] = '\0';
        state.enabled = 0;
        svl_ics::SetSharing(0, state.privateName, state.publicName);
        PageWait(kStepSettleMs);
    }
    PageWait(kStepSettleMs);
    SV_SetNicTcpipAddr(softApGuid.c_str(), 0, kSoftApAddress, kSoftApMask, "", "");
}

UINT SoftApSharingThread(LPVOID param) {
    SoftApSharingState& state = SoftApSharing();
    const HWND page = static_cast<HWND>(param);
    g_icsBusy = 1;
    // Asked before the public name is read, so that a choice the tab makes while filling its list
    // is used. After the timeout the run goes on with the stored name.
    if (g_vwifiIcsEnabled && ::IsWindow(page)) {
        DWORD_PTR answer = 0;
        ::SendMessageTimeoutA(page, WM_FILL_SHARED_NETWORKS, 0, 0, SMTO_NORMAL, kFillAnswerTimeoutMs,
                              &answer);
    }
    const std::string publicName = state.Public();
    const bool sharingWanted = !publicName.empty() && g_vwifiIcsEnabled;
    const std::string softApGuid = SoftApGuidText();
    // Copied once, so a change during the pauses does not split the run.
    const bool keep = state.keepSoftApState;
    if (state.startChecked) {
        if (!keep) {
            SV_ACM_SoftAP_Start();
            PageWait(kStepSettleMs);
        }
        if (sharingWanted) {
            svl_ics::SetSharing(1, softApGuid.c_str(), publicName.c_str());
            PageWait(kStepSettleMs);
            IcsSharingPair now{};
            // If sharing reads back as off, the SoftAP is started again and sharing is requested a
            // second time.
            if (svl_ics::GetSharing(&now.enabled, now.privateName, now.publicName) && !now.enabled) {
                SV_ACM_SoftAP_Start();
                PageWait(kStepSettleMs);
                svl_ics::SetSharing(1, softApGuid.c_str(), publicName.c_str());
            }
        } else {
            StopSharingAndFixAddress(softApGuid);
        }
    } else {
        // Sharing is taken down before the SoftAP it leads to is stopped.
        if (sharingWanted)
            StopSharingAndFixAddress(softApGuid);
        if (!keep) {
            SV_ACM_SoftAP_Stop();
            PageWait(kStepSettleMs);
        }
    }
    PageWait(kStepSettleMs);
    // The request holds for one run only.
    state.keepSoftApState = false;
    g_icsBusy = 0;
    state.listRefreshAllowed = true;
    --state.workersRunning;
    return 0;
}

} // namespace

void SoftApSharingState::SetPublic(const std::string& name) {
    std::lock_guard<std::mutex> hold(m_lock);
    m_public = name.substr(0, kPublicNameMax);
}

std::string SoftApSharingState::Public() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_public;
}

void SoftApSharingState::Reset() {
    icsOffered = true;
    startChecked = false;
    keepSoftApState = false;
    listRefreshAllowed = true;
    SetPublic("");
}

SoftApSharingState& SoftApSharing() {
    static SoftApSharingState state;
    return state;
}

std::string SoftApGuidText() {
    // The extra zero byte ends the text even if all kSvGuidTextSize characters are filled.
    char guid[kSvGuidTextSize + 1] = {};
    if (!SV_ACM_SoftAP_GetGUID(guid))
        return {};
    std::string text(guid, strnlen(guid, kSvGuidTextSize));
    if (text.empty())
        return {};
    // toupper needs a non-negative value, hence the unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return "{" + text + "}";
}

bool StartSoftApSharingWorker(HWND page) {
    // Counted first, so the worker's own decrement cannot come before it; a failed start takes it
    // back.
    ++SoftApSharing().workersRunning;
    if (AfxBeginThread(SoftApSharingThread, page))
        return true;
    --SoftApSharing().workersRunning;
    return false;
}

bool SoftApSharingWorkerRunning() {
    return SoftApSharing().workersRunning > 0;
}
