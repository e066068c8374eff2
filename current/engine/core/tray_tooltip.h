// The notification-area icon's rules: the tooltip templates, the tooltip text and the icon that
// show the link (or access-point, mesh and SoftAP) state. Portable; the adapter view sends the
// result to the Shell.
#pragma once

#include "current/engine/core/operating_mode.h"

#include <functional>
#include <string>

// The tooltip templates of the tray icon ("String.ini" [TrayIconShow]).
struct TrayTooltipTemplates {
    std::string connected, disconnected, notFound, disabled, apMode, meshMode;
};

// Reads one text of [TrayIconShow]: (key, default) -> the text.
using TrayTextReader = std::function<std::string(const char* key, const char* defaultText)>;

// Each text is kept when it holds "[Product]", else placed into its template's own form.
TrayTooltipTemplates BuildTrayTooltipTemplates(const TrayTextReader& read);

constexpr int kTrayProductTextMax = 49;
constexpr char kTrayDefaultProduct[] = "T-914v3 Wireless Utility";
constexpr int kTrayTipMaxBeforeVista = 63;
constexpr int kTrayTipMax = 127;

// The icons the tray shows. The five signal steps and the unknown-signal case draw the same
// picture but are separate slots.
enum class TrayIconSlot {
    kSignalStep0,
    kSignalStep1,
    kSignalStep2,
    kSignalStep3,
    kSignalStep4,
    kUnknownSignal,
    kDisconnected,
    kAccessPoint,
    kMesh,
};
constexpr int kTrayIconSlotCount = 9;

constexpr int kIconSignal = 210;
constexpr int kIconDisconnected = 209;
constexpr int kIconAccessPoint = 139;
constexpr int kIconMesh = 208;

// The icon resource a slot is loaded from.
int TrayIconResource(TrayIconSlot slot);

// What the tooltip and the icon are made of.
struct TrayState {
    int opMode = kOpModeStation;
    int osCode = 0;
    bool linked = false;
    // Asked of the driver only when linked in station mode.
    bool wepKeyMismatch = false;
    int signal = 0;
    // Mode 4 shows the mesh icon only when the access-point icon was loaded.
    bool accessPointIconLoaded = true;
    std::string productTitle;
    // The link's SSID text (each '&' already doubled).
    std::string ssidText;
    // The SoftAP line: shown when set.
    bool softApLine = false;
    std::string softApCaption, softApSsid, channelCaption;
    int softApChannel = 0;
};

struct TrayView {
    TrayIconSlot icon = TrayIconSlot::kDisconnected;
    std::string tip;
};

// The product text: the title cut to kTrayProductTextMax, or the default when it is empty.
std::string TrayProductText(const std::string& title);
// How many characters the Shell is given for the tooltip.
int TrayTipLimit(int osCode);
// The icon and the tooltip (already cut to TrayTipLimit) for a state.
TrayView ComposeTrayView(const TrayTooltipTemplates& templates, const TrayState& state);
// The SoftAP line appended to the tooltip.
std::string TraySoftApLine(const std::string& caption, const std::string& ssid,
                           const std::string& channelCaption, int channel);
