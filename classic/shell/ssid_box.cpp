#include "classic/shell/ssid_box.h"

using namespace sv::vcl;

TSSID_BOX* SSID_BOX = nullptr;

namespace {

const FormSpec kSsidBox = {"SSID_BOX", "SSID", TFormBorderStyle::bsDialog, 0, 0, 260, 110, {}};

} // namespace

TSSID_BOX::TSSID_BOX(TComponent* AOwner) : TForm(AOwner) {
    LoadLayout(kSsidBox, static_cast<const ControlSpec*>(nullptr), 0);
}
