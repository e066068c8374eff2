#include "classic/shell/wizard_flow.h"

#include "classic/shell/main_form.h"

using namespace sv::vcl;

ProfileCaptions ReadProfileCaptions(const TMain_Form& form) {
    ProfileCaptions captions;
    captions.infrastructure = form.Text("Label104");
    captions.adHoc = form.Text("Label105");
    captions.automatic = form.Text("Label112");
    captions.disabled = form.Text("Label107");
    return captions;
}

void EmptySecurityEntries(TMain_Form& form) {
    for (TControl* entry :
         {static_cast<TControl*>(form.Net_Key_1), static_cast<TControl*>(form.Net_Key_2),
          static_cast<TControl*>(form.Net_Key_3), static_cast<TControl*>(form.Net_Key_4),
          static_cast<TControl*>(form.Passphrase), static_cast<TControl*>(form.Pro_8021x_Tunnel),
          static_cast<TControl*>(form.Pro_8021x_username), static_cast<TControl*>(form.Pro_8021x_Identity),
          static_cast<TControl*>(form.Pro_8021x_password), static_cast<TControl*>(form.Pro_8021x_cer)})
        entry->Text = "";
}
