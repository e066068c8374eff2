// The profile wizard's load and save: the security pages prepared from the wizard state, and
// the profile record built from the pages, to check it or to store it.
#include "classic/shell/main_form.h"

using namespace sv::vcl;

bool TMain_Form::PrepareSecurityPage() {
    return true;
}
bool TMain_Form::BuildWizardProfile() {
    return false;
}
bool TMain_Form::SaveWizardProfile() {
    return false;
}
void TMain_Form::StoreCertificateIndex() {}
void TMain_Form::StoreChosenCertificateName() {}
