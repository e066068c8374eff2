/*
 * Supplies the runtime class data that DECLARE_DYNAMIC declares for the page.
 */
#include "platform/mfc/property_page.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
