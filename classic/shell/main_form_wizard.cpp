// The profile wizard's flow: Add and Edit, the network step (L5), the security step (L6), the
// confirmation (L9) and the done page (L10).
#include "classic/shell/main_form.h"

using namespace sv::vcl;

void TMain_Form::L03_Add_BTNClick(TObject* Sender) {}
void TMain_Form::L03_Edit_BTNClick(TObject* Sender) {}
void TMain_Form::L05_Scan_BTNClick(TObject* Sender) {}
void TMain_Form::L5_Select_BTNClick(TObject* Sender) {}
void TMain_Form::Infra_checkClick(TObject* Sender) {}
void TMain_Form::Adhoc_checkClick(TObject* Sender) {}
void TMain_Form::L5_Next_BTNClick(TObject* Sender) {}
void TMain_Form::L5_Exit_BTNClick(TObject* Sender) {}
void TMain_Form::AuthenticationSelect(TObject* Sender) {}
void TMain_Form::L6_Next_BtnClick(TObject* Sender) {}
void TMain_Form::L6_Back_BtnClick(TObject* Sender) {}
void TMain_Form::L6_Exit_BtnClick(TObject* Sender) {}
void TMain_Form::L9_Back_BtnClick(TObject* Sender) {}
void TMain_Form::L9_Exit_BtnClick(TObject* Sender) {}
void TMain_Form::L9_Save_BtnClick(TObject* Sender) {}
void TMain_Form::L10_actnow_BtnClick(TObject* Sender) {}
void TMain_Form::L10_actlater_BtnClick(TObject* Sender) {}
