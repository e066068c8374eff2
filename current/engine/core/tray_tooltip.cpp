/*
 * Builds tooltip templates from configurable texts and turns a state of the wireless adapter into
 * an icon slot and a finished tooltip. Templates carry the tags [Product] and [SSID];
 * ComposeTrayView picks one by operating mode and link state, fills the tags, appends the SoftAP
 * line and cuts the result last. Nothing is kept between calls, so the caller passes templates and
 * state each time.
 */
#include "current/engine/core/tray_tooltip.h"

#include "current/engine/core/link_status_text.h"
#include "current/engine/core/os_version_code.h"

#include <cstdio>
#include <vector>

namespace {

constexpr char kProductTag[] = "[Product]";
constexpr char kSsidTag[] = "[SSID]";
constexpr int kSignalStepWidth = 20;

// "%s" in `form` stands for the text read.
std::string Formed(const char* form, const std::string& text) {
    // The form has to hold "%s", since replace throws when nothing was found; the first one is
    // replaced.
    std::string result = form;
    size_t at = result.find("%s");
    result.replace(at, 2, text);
    return result;
}

// A text without the product tag is taken as a bare phrase: "is linked to" with the form
// "[Product] %s [SSID]" becomes "[Product] is linked to [SSID]".
std::string TemplateText(const TrayTextReader& read, const char* key, const char* defaultText,
                         const char* form) {
    std::string text = read(key, defaultText);
    if (text.find(kProductTag) != std::string::npos)
        return text;
    return Formed(form, text);
}

// The search resumes behind the inserted text, so a replacement that contains the tag itself
// cannot loop forever.
void ReplaceAll(std::string& text, const std::string& tag, const std::string& by) {
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + by.size()))
        text.replace(at, tag.size(), by);
}

std::string DoubledAmpersands(const std::string& text) {
    // The worst case is a text of ampersands only: 3 of them need 6 characters and the terminator,
    // 7 in all.
    std::vector<char> out(2 * text.size() + 1);
    DoubleAmpersands(text.c_str(), out.data(), static_cast<int>(out.size()));
    return out.data();
}

TrayIconSlot StationIcon(const TrayState& state) {
    if (!state.linked || state.wepKeyMismatch)
        return TrayIconSlot::kDisconnected;
    // Integer division maps 1-19 to step 0, 20-39 to step 1 and 80-99 to step 4, so the cast
    // relies on the five steps being the first enum values.
    if (state.signal >= 1 && state.signal <= 99)
        return static_cast<TrayIconSlot>(state.signal / kSignalStepWidth);
    return TrayIconSlot::kUnknownSignal;
}

} // namespace

TrayTooltipTemplates BuildTrayTooltipTemplates(const TrayTextReader& read) {
    TrayTooltipTemplates t;
    t.connected =
        TemplateText(read, "Is_connected_to", "[Product] is connected to [SSID]", "[Product] %s [SSID]");
    t.disconnected =
        TemplateText(read, "Is_Disconnected", "[Product] is Disconnected [SSID]", "[Product] %s [SSID]");
    t.notFound = TemplateText(read, "Has_not_found", "no [Product]", "%s [Product]");
    t.disabled = TemplateText(read, "Is_Disable", "[Product] is Disable", "[Product] %s");
    t.apMode = TemplateText(read, "Is_AP_Mode", "[Product] is AP Mode", "[Product] %s");
    t.meshMode = TemplateText(read, "Is_Mesh_Mode", "[Product] is Mesh Mode", "[Product] %s");
    return t;
}

int TrayIconResource(TrayIconSlot slot) {
    switch (slot) {
    case TrayIconSlot::kDisconnected:
        return kIconDisconnected;
    case TrayIconSlot::kAccessPoint:
        return kIconAccessPoint;
    case TrayIconSlot::kMesh:
        return kIconMesh;
    default:
        return kIconSignal;
    }
}

std::string TrayProductText(const std::string& title) {
    if (title.empty())
        return kTrayDefaultProduct;
    return title.substr(0, kTrayProductTextMax);
}

int TrayTipLimit(int osCode) {
    return IsXpOrEarlier(osCode) ? kTrayTipMaxBeforeVista : kTrayTipMax;
}

std::string TraySoftApLine(const std::string& caption, const std::string& ssid,
                           const std::string& channelCaption, int channel) {
    return "\n" + caption + " [ " + ssid + " ]  " + channelCaption + " : " + std::to_string(channel);
}

TrayView ComposeTrayView(const TrayTooltipTemplates& templates, const TrayState& state) {
    TrayView view;
    if (IsAccessPointMode(state.opMode)) {
        view.icon = TrayIconSlot::kAccessPoint;
        view.tip = Formed("%s \n[SSID]", templates.apMode);
    } else if (state.opMode == kOpModeMesh) {
        view.icon = state.accessPointIconLoaded ? TrayIconSlot::kMesh : TrayIconSlot::kAccessPoint;
        view.tip = Formed("%s \n[SSID]", templates.meshMode);
    } else {
        view.icon = StationIcon(state);
        view.tip = state.linked ? templates.connected : templates.disconnected;
    }

    // The text "ANY" counts as no name, so the tag is replaced by nothing.
    std::string ssid = state.ssidText == "ANY" ? std::string() : state.ssidText;
    // From Windows 2000 on the Shell shows "&&" as "&".
    if (!ssid.empty() && !IsBeforeWindows2000(state.osCode))
        ssid = DoubledAmpersands(ssid);
    // The product goes in first, so a "[Product]" inside an SSID stays as it is.
    ReplaceAll(view.tip, kProductTag, TrayProductText(state.productTitle));
    ReplaceAll(view.tip, kSsidTag, ssid);

    if (state.softApLine)
        view.tip +=
            TraySoftApLine(state.softApCaption, state.softApSsid, state.channelCaption, state.softApChannel);
    // The cut comes after the SoftAP line, so a long name can cost part of that line.
    if (static_cast<int>(view.tip.size()) > TrayTipLimit(state.osCode))
        view.tip.resize(static_cast<size_t>(TrayTipLimit(state.osCode)));
    return view;
}
