// The whole VCL-shaped layer, for units written against it.
#pragma once

#include "platform/vcl/application.h"
#include "platform/vcl/button.h"
#include "platform/vcl/check_box.h"
#include "platform/vcl/combo_box.h"
#include "platform/vcl/component.h"
#include "platform/vcl/control.h"
#include "platform/vcl/control_name.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/form.h"
#include "platform/vcl/label.h"
#include "platform/vcl/messages.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/radio_button.h"
#include "platform/vcl/timer.h"
#include "platform/vcl/win_control.h"
