// CFileDialog: the system's open and save dialogs. The filter is MFC's form, pairs separated by
// '|' and ended by "||".
#pragma once

#include "platform/mfc/cstring.h"
#include "platform/mfc/wnd.h"

#include <commdlg.h>

#include <string>

class CFileDialog {
public:
    CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = nullptr,
                CWnd* pParentWnd = nullptr);

    // IDOK with a chosen path, else IDCANCEL.
    INT_PTR DoModal();
    CString GetPathName() const { return CString(m_path); }

    OPENFILENAMEA m_ofn;

private:
    BOOL m_open;
    std::string m_defaultExtension;
    std::string m_filter; // '|' turned into the terminators the system wants
    char m_path[MAX_PATH] = {};
};
