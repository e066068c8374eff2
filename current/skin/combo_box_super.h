// CComboBoxSuper: the base of the skinned pages' combo boxes; it adds nothing to CComboBox and
// keeps the class chain the pages bind to.
#pragma once

#include "platform/mfc/combo_box.h"

class CComboBoxSuper : public CComboBox {};
