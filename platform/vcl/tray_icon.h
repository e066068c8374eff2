// TTrayIcon: the program's icon in the notification area, with its own hidden callback
// window. Setting Visible asks the shell and throws when the shell refuses (the state then
// stays as it was). The Shell call is replaceable for tests (a headless shell refuses).
#pragma once

#include "platform/vcl/component.h"
#include "platform/vcl/image_list.h"
#include "platform/vcl/menu_item.h"
#include "platform/win/window_object.h"

#include <windows.h>
#include <shellapi.h>

#include <functional>

namespace sv::vcl {

enum class TTrayMouseTrigger {
    imNone,
    imClick,
    imDoubleClick,
    imLeftClickUp,
    imLeftDoubleClick,
    imRightClickUp
};

// Shell_NotifyIcon as the tray icon calls it; an empty function: the real call.
using NotifyIconCall = std::function<BOOL(DWORD message, NOTIFYICONDATAA* data)>;

class TTrayIcon : public TComponent, public sv::win::WindowObject {
public:
    // The callback message the shell sends to the icon's window.
    static constexpr UINT kCallbackMessage = WM_APP + 0x3A1;
    static constexpr UINT kIconId = 1;

    explicit TTrayIcon(TComponent* AOwner);
    ~TTrayIcon() override;
    const char* ClassName() const override { return "TTrayIcon"; }

    bool GetVisible() const { return m_visible; }
    void SetVisible(const bool& visible);
    int GetIconIndex() const { return m_iconIndex; }
    void SetIconIndex(const int& index);

    Property<TTrayIcon, bool, &TTrayIcon::GetVisible, &TTrayIcon::SetVisible> Visible{this};
    Property<TTrayIcon, int, &TTrayIcon::GetIconIndex, &TTrayIcon::SetIconIndex> IconIndex{this};

    TImageList* Icons = nullptr;
    TPopupMenu* PopupMenu = nullptr;
    std::string Hint;
    // Hide: the application's window has no taskbar button while minimised.
    bool Hide = true;
    TTrayMouseTrigger RestoreOn = TTrayMouseTrigger::imLeftDoubleClick;
    TTrayMouseTrigger PopupMenuOn = TTrayMouseTrigger::imRightClickUp;
    TNotifyEvent OnClick;

    bool SetEvent(EventKind kind, TNotifyEvent handler) override;

    // After the shell restarted (it forgot every icon): adds the icon again, whatever Visible
    // says; Visible is true afterwards, or the call throws and it is false.
    void AddToNewShell();

    // The application's windows go to the tray, and come back.
    void Minimize();
    void Restore();

    static void SetNotifyIconCall(NotifyIconCall call);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool Notify(DWORD message);
    void MouseNotification(UINT mouseMessage);

    bool m_visible = false;
    int m_iconIndex = 0;
};

} // namespace sv::vcl
