// CDocument: the data behind a frame's views. It knows its views and routes the commands
// that reach it after the active view.
#pragma once

#include "platform/mfc/cmd_target.h"
#include "platform/mfc/cstring.h"

#include <vector>

class CView;
class CSingleDocTemplate;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument() = default;
    ~CDocument() override;

    virtual BOOL OnNewDocument();
    virtual void DeleteContents() {}
    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCSTR lpszTitle) { m_strTitle = lpszTitle; }
    CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    int GetViewCount() const { return static_cast<int>(m_views.size()); }
    CView* GetView(int index) const;
    // OnUpdate of every view but the sender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    CSingleDocTemplate* m_pDocTemplate = nullptr;

protected:
    BOOL m_bModified = FALSE;
    CString m_strTitle;

private:
    std::vector<CView*> m_views;
};
