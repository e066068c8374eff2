/*
 * Makes CSvWLanDoc creatable at run time, as the application's document template needs.
 */
#include "current/engine/shell/svwlan_doc.h"

IMPLEMENT_DYNCREATE(CSvWLanDoc, CDocument)
