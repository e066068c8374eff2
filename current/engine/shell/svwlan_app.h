// CSvWLanApp: the program's application object and its start-up road: settings, single
// instance, version code, command line, 96 DPI, and the document template of frame and views.
#pragma once

#include "platform/mfc/single_doc_template.h"
#include "platform/mfc/win_app.h"

#include <memory>

class CSvWLanApp : public CWinApp {
public:
    CSvWLanApp();
    ~CSvWLanApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    // Creates the named mutex (owned, named after the window title) and keeps it for the
    // life of the process; true when another instance holds it or it cannot be created.
    bool IsAnotherInstance();
    // The GDI+ session of the process: its token, 0 while GDI+ is not started.
    ULONG_PTR GdiplusToken() const { return m_gdiplusToken; }

protected:
    afx_msg void OnAppAbout();
    afx_msg void OnFileNew() {}
    // With no main window ("/Q" on a first start) the program ends at once.
    int Run() override;
    DECLARE_MESSAGE_MAP()

private:
    // Copies the installer's file from the program folder when the path the registry names
    // is not empty and holds no file.
    static void RestoreInstallerFile(const char* valueName, const char* fileName);

    std::unique_ptr<CSingleDocTemplate> m_docTemplate;
    HANDLE m_instanceMutex = nullptr;
    bool m_oleStarted = false;
    ULONG_PTR m_gdiplusToken = 0;
};

extern CSvWLanApp theApp;
