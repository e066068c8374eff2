/*
 * Fills an OPENFILENAMEA once, in the constructor, and hands it to the system's dialog in DoModal.
 * The structure points into the object's own strings and path buffer, so the object must stay at
 * its address while m_ofn is in use.
 */
#include "platform/mfc/file_dialog.h"

#include <cstring>

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                         LPCSTR lpszFilter, CWnd* pParentWnd)
    : m_ofn{}, m_open(bOpenFileDialog) {
    if (lpszDefExt)
        m_defaultExtension = lpszDefExt;
    if (lpszFileName)
        lstrcpynA(m_path, lpszFileName, sizeof m_path);
    if (lpszFilter) {
        m_filter = lpszFilter;
        for (char& c : m_filter) {
            if (c == '|')
                c = '\0';
        }
        // Together with c_str's own terminator this ends the list with two nulls even when the
        // closing bars are left out: "Text|*.txt" becomes Text\0*.txt\0\0.
        m_filter.push_back('\0');
    }
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hwndOwner = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.c_str();
    m_ofn.lpstrFile = m_path;
    m_ofn.nMaxFile = sizeof m_path;
    m_ofn.lpstrDefExt = m_defaultExtension.empty() ? nullptr : m_defaultExtension.c_str();
    m_ofn.Flags = dwFlags | OFN_EXPLORER | OFN_ENABLESIZING;
}

INT_PTR CFileDialog::DoModal() {
    const BOOL chosen = m_open ? GetOpenFileNameA(&m_ofn) : GetSaveFileNameA(&m_ofn);
    return chosen ? IDOK : IDCANCEL;
}
