// CSvWLanDoc: the program's document. It holds no data; only the modified flag, which the
// property views set.
#pragma once

#include "platform/mfc/document.h"

class CSvWLanDoc : public CDocument {
    DECLARE_DYNCREATE(CSvWLanDoc)
public:
    BOOL OnNewDocument() override { return CDocument::OnNewDocument(); }
    BOOL IsModified() override { return m_bModified; }
    void SetModifiedFlag(BOOL bModified = TRUE) override { m_bModified = bModified; }
};
