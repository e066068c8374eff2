// The virtual Wi-Fi tab's sharing worker: it starts or stops the SoftAP and shares the chosen
// public connection towards it through the connection-sharing library, or stops sharing and
// gives the SoftAP adapter its fixed address. The state it shares with the tab is here.
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>

struct SoftApSharingState {
    std::atomic<bool> icsOffered{true};       // false on the Starter edition of Windows
    std::atomic<bool> startChecked{false};    // the SoftAP box, as handed to the worker
    std::atomic<bool> keepSoftApState{false}; // the next run changes sharing only
    std::atomic<bool> listRefreshAllowed{true};
    std::atomic<int> workersRunning{0};

    // The connection chosen as the public side (at most 127 characters).
    void SetPublic(const std::string& name);
    std::string Public() const;
    // Back to the start values (tests).
    void Reset();

private:
    mutable std::mutex m_lock;
    std::string m_public;
};

SoftApSharingState& SoftApSharing();

// The SoftAP adapter's GUID as SvlICS names it: upper case, in braces; empty when the driver
// library does not answer.
std::string SoftApGuidText();

// Starts the worker for the tab `page` (which it asks through WM_FILL_SHARED_NETWORKS); false
// when the thread could not start.
bool StartSoftApSharingWorker(HWND page);
// A worker started by StartSoftApSharingWorker has not ended yet.
bool SoftApSharingWorkerRunning();
