// The MFC-shaped class layer: one include for a program or library built on it.
#pragma once

#include "platform/mfc/basic_controls.h"
#include "platform/mfc/combo_box.h"
#include "platform/mfc/cstring.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/geometry.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/list_ctrl.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/object.h"
#include "platform/mfc/sync.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/win_thread.h"
#include "platform/mfc/wnd.h"
