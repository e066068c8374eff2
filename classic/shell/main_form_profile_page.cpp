// The Profile page: the stored profiles' list, the selected one's details, Connect and Delete,
// the profile timer, and the entry for a network chosen on the Site Survey page.
#include "classic/shell/main_form.h"

using namespace sv::vcl;

void TMain_Form::ProfileTimerTimer(TObject* Sender) {}
void TMain_Form::ProfilelistClick(TObject* Sender) {}
void TMain_Form::ProfilelistDblClick(TObject* Sender) {}
void TMain_Form::ProfilelistCustomDrawItem(TObject* Sender, int Item, COLORREF& Background) {}
void TMain_Form::L03_Connect_BTNClick(TObject* Sender) {}
void TMain_Form::L03_Delete_BTNClick(TObject* Sender) {}
void TMain_Form::ShowProfileInfo() {}
void TMain_Form::ConfigureSelectedNetwork() {}
void TMain_Form::QuickConnectOpenNetwork() {}
void TMain_Form::Add_Profile_btnClick(TObject* Sender) {}
void TMain_Form::Remove_Profile_btnClick(TObject* Sender) {}
void TMain_Form::Pro_Config_btnClick(TObject* Sender) {}
void TMain_Form::Profile_ConnectClick(TObject* Sender) {}
void TMain_Form::Edit_Profile_btnClick(TObject* Sender) {}
