/*
 * Builds the program's document and frame from their runtime classes and hands the view's class on
 * in a CCreateContext. OpenDocumentFile creates both objects, loads the frame, titles and
 * initialises the document, and then has the frame do its initial update. m_pOnlyDoc marks the
 * template as in use and is what the destructor deletes.
 */
#include "platform/mfc/single_doc_template.h"

#include "platform/mfc/create_context.h"
#include "platform/mfc/document.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/win_app.h"

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CCmdTarget)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass) {
    m_strDocStrings.LoadString(nIDResource);
}

CSingleDocTemplate::~CSingleDocTemplate() {
    delete m_pOnlyDoc;
}

BOOL CSingleDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
    CString rest = m_strDocStrings;
    // Each round cuts off one part with its '\n'. For "Main\nNote\nNew" and docName (1), one cut
    // leaves "Note\nNew", and the text before the next '\n' is "Note". A part that is present but
    // empty also returns FALSE.
    for (int part = 0; part < index; ++part) {
        int end = rest.Find('\n');
        if (end < 0) {
            rString.Empty();
            return FALSE;
        }
        rest = rest.Mid(end + 1);
    }
    int end = rest.Find('\n');
    rString = end < 0 ? rest : rest.Left(end);
    return !rString.IsEmpty();
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCSTR, BOOL bMakeVisible) {
    if (m_pOnlyDoc || !m_pDocClass || !m_pFrameClass)
        return nullptr; // one document per template
    auto* document = dynamic_cast<CDocument*>(m_pDocClass->CreateObject());
    if (!document)
        return nullptr;
    document->m_pDocTemplate = this;
    auto* frame = dynamic_cast<CFrameWnd*>(m_pFrameClass->CreateObject());
    if (!frame) {
        delete document;
        return nullptr;
    }
    CCreateContext context;
    context.m_pCurrentDoc = document;
    context.m_pNewDocTemplate = this;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentFrame = frame;
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
        delete document; // the failed frame deleted itself
        return nullptr;
    }
    m_pOnlyDoc = document;
    CString title;
    if (GetDocString(title, docName))
        document->SetTitle(title);
    if (!document->OnNewDocument()) {
        // The frame goes first, while the document its windows may refer to still exists. Clearing
        // m_pOnlyDoc keeps the destructor from deleting the document again and lets a later call
        // try anew.
        frame->DestroyWindow();
        m_pOnlyDoc = nullptr;
        delete document;
        return nullptr;
    }
    CWinThread* thread = AfxGetThread();
    if (thread && !thread->m_pMainWnd)
        thread->m_pMainWnd = frame;
    frame->InitialUpdateFrame(document, bMakeVisible);
    return document;
}
