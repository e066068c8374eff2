/*
 * Turns WLAN service notifications into window messages. Selecting an interface fills the
 * session's one NotifyRegistration and hands its address to the service as callback context, so
 * that object must live as long as the service may call back. The callback copies the GUID and
 * window under the lock, reduces the notification to a WlanEvent, maps that to a message and posts
 * it to the session window and the windows in the slots. The two exports add and remove slots on
 * the selected session.
 */
#include "orvmedia/notify_registration.h"

#include <cstddef>

#include "orvmedia/orvmedia_api.h"

namespace orv {
namespace {

constexpr DWORD kNotificationSources = WLAN_NOTIFICATION_SOURCE_ACM | WLAN_NOTIFICATION_SOURCE_MSM;

// Reads the connection or radio data of a notification, as far as the service gave it.
WlanEvent EventOf(const WLAN_NOTIFICATION_DATA& data, const GUID& selected) {
    WlanEvent event;
    event.source = data.NotificationSource;
    event.code = data.NotificationCode;
    event.forSelectedInterface = std::memcmp(&data.InterfaceGuid, &selected, sizeof(GUID)) == 0;
    if (data.pData == nullptr) {
        return event;
    }
    // The size test stops at dwFlags because the three fields read here lie before it; shorter
    // data leaves the event's defaults in place.
    if (data.NotificationSource == WLAN_NOTIFICATION_SOURCE_ACM &&
        data.dwDataSize >= offsetof(WLAN_CONNECTION_NOTIFICATION_DATA, dwFlags) &&
        (data.NotificationCode == wlan_notification_acm_connection_start ||
         data.NotificationCode == wlan_notification_acm_connection_complete ||
         data.NotificationCode == wlan_notification_acm_connection_attempt_fail)) {
        const auto* connection = static_cast<const WLAN_CONNECTION_NOTIFICATION_DATA*>(data.pData);
        event.connectionMode = connection->wlanConnectionMode;
        event.reasonCode = connection->wlanReasonCode;
        event.bssType = connection->dot11BssType;
    }
    if (data.NotificationSource == WLAN_NOTIFICATION_SOURCE_MSM &&
        data.NotificationCode == wlan_notification_msm_radio_state_change &&
        data.dwDataSize >= sizeof(WLAN_PHY_RADIO_STATE)) {
        event.softwareRadioState =
            static_cast<const WLAN_PHY_RADIO_STATE*>(data.pData)->dot11SoftwareRadioState;
    }
    return event;
}

} // namespace

void RegisterForNotifications(WlanSession& session) {
    if (session.registration == nullptr) {
        session.registration = new NotifyRegistration();
        session.registration->session = &session;
        session.registration->clientHandle = &session.clientHandle;
        session.registration->interfaceInfo = &session.selected;
    }
    NotifyRegistration& registration = *session.registration;
    {
        // The callback reads these two as a pair, possibly on another thread. They are set before
        // registering, so the first notification already finds them.
        std::lock_guard<std::mutex> guard(registration.lock);
        registration.interfaceGuid = session.selected.InterfaceGuid;
        registration.window = session.window;
    }
    registration.slots.Clear();
    // A failed attempt leaves the flag false, so the next selection tries again. TRUE asks the
    // service to drop duplicate notifications.
    if (!registration.registered && session.clientHandle != nullptr) {
        registration.registered = WlanRegisterNotification(session.clientHandle, kNotificationSources, TRUE,
                                                           DispatchWlanNotification, &registration, nullptr,
                                                           nullptr) == ERROR_SUCCESS;
    }
}

VOID WINAPI DispatchWlanNotification(PWLAN_NOTIFICATION_DATA data, PVOID context) {
    if (data == nullptr || context == nullptr) {
        return;
    }
    auto* registration = static_cast<NotifyRegistration*>(context);
    GUID selected;
    HWND window;
    {
        // Copies are taken so that the lock is free again before mapping and posting.
        std::lock_guard<std::mutex> guard(registration->lock);
        selected = registration->interfaceGuid;
        window = registration->window;
    }
    const EventMessage message = MapWlanEvent(EventOf(*data, selected));
    if (message.message == 0) {
        return;
    }
    // PostMessageA only queues, so a busy window does not hold up the callback. The session window
    // gets the mapped wParam, the slot windows get zero.
    if (window != nullptr) {
        PostMessageA(window, message.message, message.wParam, 0);
    }
    for (uintptr_t target : registration->slots.Targets(message.message)) {
        PostMessageA(reinterpret_cast<HWND>(target), message.message, 0, 0);
    }
}

} // namespace orv

using namespace orv;

// The window is stored as an integer, the form that DispatchWlanNotification casts back when it
// posts.
extern "C" int OrvRegisterMessage(HWND window, UINT message) {
    WlanSession* session = SelectedSession();
    if (session == nullptr) {
        return -1;
    }
    return session->registration->slots.Register(reinterpret_cast<uintptr_t>(window), message);
}

extern "C" int OrvUnRegisterMessage(HWND window, UINT message) {
    WlanSession* session = SelectedSession();
    if (session == nullptr) {
        return -1;
    }
    return session->registration->slots.Unregister(reinterpret_cast<uintptr_t>(window), message);
}
