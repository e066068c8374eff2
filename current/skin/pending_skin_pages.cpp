/*
 * Gives two skinned page classes their MFC support for dynamic creation.
 */
#include "current/skin/pending_skin_pages.h"

#include "brennicimg/brennic_ids.h"

IMPLEMENT_DYNCREATE(CBrennicPageWpsListViewDlg, CSkinPageDialog)
IMPLEMENT_DYNCREATE(CBrennicPageWpsLinkStatusDlg, CSkinPageDialog)
