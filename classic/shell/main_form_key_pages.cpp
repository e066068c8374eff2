// The profile wizard's key page (L7) and 802.1X page (L8): their handlers and the set-up of
// their rows for the chosen security type, encryption and EAP type.
#include "classic/shell/main_form.h"

using namespace sv::vcl;

void TMain_Form::Key_LengthChange(TObject* Sender) {}
void TMain_Form::PassphraseChange(TObject* Sender) {}
void TMain_Form::Key_IndexSelect(TObject* Sender) {}
void TMain_Form::EncryptionSelect(TObject* Sender) {}
void TMain_Form::L07_Next_BtnClick(TObject* Sender) {}
void TMain_Form::L07_Back_BtnClick(TObject* Sender) {}
void TMain_Form::L07_Exit_BtnClick(TObject* Sender) {}
void TMain_Form::Pro_8021x_EAPTypeSelect(TObject* Sender) {}
void TMain_Form::Pro_8021x_TunnelSelect(TObject* Sender) {}
void TMain_Form::Pro_8021x_cerDropDown(TObject* Sender) {}
void TMain_Form::Pro_8021x_usernameChange(TObject* Sender) {}
void TMain_Form::L8_Next_BtnClick(TObject* Sender) {}
void TMain_Form::L8_Back_BtnClick(TObject* Sender) {}
void TMain_Form::L8_Exit_BtnClick(TObject* Sender) {}
void TMain_Form::SetupKeyPage() {}
void TMain_Form::SetupKeyEntries() {}
void TMain_Form::Setup8021xRows() {}
void TMain_Form::FillCertificateDropDown() {}
void TMain_Form::ShowTransmitKeyEdit() {}
