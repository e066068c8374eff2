// CSingleDocTemplate: makes the program's one document with its frame and view. The template
// owns the document; the frame and its views own themselves.
#pragma once

#include "platform/mfc/cmd_target.h"
#include "platform/mfc/cstring.h"

class CDocument;
class CFrameWnd;

class CSingleDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CSingleDocTemplate)
public:
    // Index of the parts of the template's string resource, separated by '\n'.
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName
    };

    CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                       CRuntimeClass* pViewClass);
    ~CSingleDocTemplate() override;

    // With no path: a new document in a new frame (File New). nullptr when document, frame
    // or view cannot be made; nothing is left behind then.
    virtual CDocument* OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible = TRUE);
    BOOL GetDocString(CString& rString, DocStringIndex index) const;
    CDocument* GetDocument() const { return m_pOnlyDoc; }
    UINT GetResourceId() const { return m_nIDResource; }

private:
    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;
    CDocument* m_pOnlyDoc = nullptr;
};
