// CCommandLineInfo: what the command line asks the program to do at start. Flags start with
// '/' or '-'; the first other word is a file to open. Unknown flags are ignored.
#pragma once

#include "platform/mfc/cstring.h"

#include <windows.h>

class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppRegister, AppUnregister, FileNothing = -1 };

    virtual ~CCommandLineInfo() = default;
    // One word of the command line; bFlag when it started with '/' or '-' (then stripped).
    virtual void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast);

    int m_nShellCommand = FileNew;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    CString m_strFileName;
};

// Splits the text after the program name into words (double quotes group) and hands each
// to info.ParseParam.
void AfxParseCommandLine(CCommandLineInfo& info, LPCSTR lpCmdLine);
