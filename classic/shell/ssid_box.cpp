/*
 * Builds the SSID prompt from layout tables and reports the outcome through ModalResult. The typed
 * text travels to the caller in g_selSsid, so it has to be read after the box closes with mrOk.
 */
#include "classic/shell/ssid_box.h"

#include "classic/profiles/classic_profile_globals.h"

using namespace sv::vcl;

TSSID_BOX* SSID_BOX = nullptr;

namespace {

// An 802.11 SSID holds at most 32 bytes.
constexpr int kSsidMaxLength = 32;

const TFont kPromptFont = {"MS Sans Serif", -11, true, RGB(255, 0, 0)};

const FormSpec kSsidBox = {"SSID_BOX", "SSID", TFormBorderStyle::bsSingle, 0, 0, 181, 85, {}, 0};

const ControlSpec kControls[] = {
    {VCL_FIELD(TSSID_BOX, TLabel, Label_SSID),
     "",
     {8, 8, 165, 13},
     "Please input SSID:",
     0,
     true,
     kPromptFont},
    {VCL_FIELD(TSSID_BOX, TEdit, Edit_SSID), "", {8, 26, 165, 21}, "", 0, true, kParentFont},
    {VCL_FIELD(TSSID_BOX, TButton, OK), "", {16, 55, 70, 23}, "OK", 0, true, kParentFont},
    {VCL_FIELD(TSSID_BOX, TButton, Cancel), "", {95, 55, 70, 23}, "Cancel", 0, true, kParentFont},
};

const EventSpec<TSSID_BOX> kEvents[] = {
    {"OK", EventKind::OnClick, &TSSID_BOX::OKClick},
    {"Cancel", EventKind::OnClick, &TSSID_BOX::CancelClick},
};

} // namespace

TSSID_BOX::TSSID_BOX(TComponent* AOwner) : TForm(AOwner) {
    LoadLayout(kSsidBox, kControls, kEvents);
    Edit_SSID->MaxLength = kSsidMaxLength;
}

// The text is stored exactly as typed, even when empty.
void TSSID_BOX::OKClick(TObject* Sender) {
    g_selSsid = Edit_SSID->Text;
    ModalResult = mrOk;
}

// g_selSsid is left alone, so it still holds its earlier value after a cancel.
void TSSID_BOX::CancelClick(TObject* Sender) {
    ModalResult = mrCancel;
}
