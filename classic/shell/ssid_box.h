// TSSID_BOX: the wizard's SSID question, in its least form (a hidden frame) until the wizard
// comes.
#pragma once

#include "platform/vcl/vcl.h"

class TSSID_BOX : public sv::vcl::TForm {
public:
    explicit TSSID_BOX(sv::vcl::TComponent* AOwner);
    const char* ClassName() const override { return "TSSID_BOX"; }
};

extern TSSID_BOX* SSID_BOX;
