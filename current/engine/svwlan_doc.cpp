/*
 * Lets MFC create the document through its runtime class.
 */
#include "current/engine/svwlan_doc.h"

IMPLEMENT_DYNCREATE(CSvWLanDoc, CDocument)
