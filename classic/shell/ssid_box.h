// TSSID_BOX: the modal box that asks the SSID of a network that hides its name. OK keeps the
// text in g_selSsid; the callers centre it, empty the entry and reject an empty answer.
#pragma once

#include "platform/vcl/vcl.h"

class TSSID_BOX : public sv::vcl::TForm {
public:
    explicit TSSID_BOX(sv::vcl::TComponent* AOwner);
    const char* ClassName() const override { return "TSSID_BOX"; }

    sv::vcl::TLabel* Label_SSID = nullptr;
    sv::vcl::TEdit* Edit_SSID = nullptr;
    sv::vcl::TButton* OK = nullptr;
    sv::vcl::TButton* Cancel = nullptr;

    void OKClick(sv::vcl::TObject* Sender);
    void CancelClick(sv::vcl::TObject* Sender);
};

extern TSSID_BOX* SSID_BOX;
