// The link thread's rules and the relink of the current profile: what the thread waits for,
// when it links, when it serves the pending address request and when its watchdog relinks or
// ends. The program binds them to its process-wide values (link_engine.cpp); tests script
// those values and the driver.
#pragma once

#include "current/engine/link/link_plan.h"

constexpr unsigned kLinkThreadWaitMs = 1000; // every wait of the thread
constexpr unsigned kRelinkWatchdogSeconds = 60;
constexpr int kTcpipSettleSeconds = 2;

// The process-wide values the rules read, each at the moment its rule needs it.
enum class LinkValue {
    AdapterReady,
    AdapterUnplugged,
    ApOperation, // operating mode 2 or 3
    SurveyRunning,
    LinkStateBusy,
    Linked,
    EditorInUse, // the network-properties editor
    WpsSessionActive,
    TcpipSetPending,
    CurrentInfrastructure, // flags of the current profile
    CurrentDot1x,
    ZeroConfigOwnsAdapter,
    SoftApRunning,
    VirtualWifiInUse, // Virtual WiFi on, classic access-point mode off
};

// The engine around the rules: its values, its flags and its other link requests.
class LinkEngineHost {
public:
    virtual ~LinkEngineHost() = default;

    virtual bool Read(LinkValue value) = 0;
    virtual void SetLinkInProgress(bool on) = 0;
    virtual void SetTcpipSetPending(bool on) = 0;
    // The pending address request: SV_SetNicTcpipAddr with its arguments.
    virtual void ApplyTcpipRequest(LinkDriver& driver) = 0;
    // Links the current profile as it is now, keeping what the link changed in it.
    virtual void LinkCurrentProfile() = 0;

    virtual ProfileRecord CurrentProfile() = 0;
    virtual void SetDefaultLinkBusy() = 0;
    // Starts a link thread with `record`; releasesDefaultLinkBusy: its end clears the flag.
    virtual void StartLinkThread(const ProfileRecord& record, bool releasesDefaultLinkBusy) = 0;
    virtual void LinkAny() = 0;
};

// The link thread: radio wait, first link, pending address request, and for an infrastructure
// profile in station operation the watchdog that relinks every 60 seconds while unassociated.
// Every wait is driver.Wait(kLinkThreadWaitMs); the thread ends at the first one that reports
// a stop request.
void RunLinkThreadWith(LinkEngineHost& host, LinkDriver& driver);

// Links the current profile again, on a new link thread (LinkANY when its SSID is empty); a
// running SoftAP is stopped around it.
void RelinkCurrentProfileWith(LinkEngineHost& host, LinkDriver& driver);
