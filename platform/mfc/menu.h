// CMenu: a menu handle, owned unless detached.
#pragma once

#include <windows.h>

// Ties a menu handle to an object's lifetime. Creating and loading go through Attach, which
// accepts a handle only while the object is empty, and the other calls pass the held handle
// straight to Win32.
class CWnd;

class CMenu {
public:
    HMENU m_hMenu = nullptr;
    CMenu() = default;
    ~CMenu() { DestroyMenu(); }
    // A copy would hold the same handle, and both destructors would destroy it.
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    operator HMENU() const { return m_hMenu; }
    HMENU GetSafeHmenu() const { return m_hMenu; }

    BOOL CreateMenu() { return Attach(::CreateMenu()); }
    BOOL CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
    // From the resource module.
    BOOL LoadMenu(UINT nIDResource);
    BOOL DestroyMenu();
    BOOL Attach(HMENU hMenu);
    // The caller takes over destroying the handle; the object is empty and can attach another.
    HMENU Detach();

    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR lpszNewItem = nullptr) {
        return ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
    }
    BOOL DeleteMenu(UINT nPosition, UINT nFlags) { return ::DeleteMenu(m_hMenu, nPosition, nFlags); }
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
        return ::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable);
    }
    DWORD CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
        return ::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck);
    }
    int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
    // Gives (UINT)-1 for an entry that opens a submenu, since it has no command id.
    UINT GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }
    // A submenu stays owned by its menu: the returned handle is not destroyed by the caller.
    HMENU GetSubMenuHandle(int nPos) const { return ::GetSubMenu(m_hMenu, nPos); }
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);
};
