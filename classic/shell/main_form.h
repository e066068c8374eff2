// TMain_Form: the classic client's one main window. Every page (Link Info, Site Survey,
// Profile, Adapter and the six wizard steps) is a panel on it, shown one at a time; hidden
// labels hold the texts the language files translate. It lives in the tray.
#pragma once

#include "classic/core/adapter_settings.h"
#include "classic/core/image_buttons.h"
#include "classic/core/startup_rules.h"
#include "classic/core/tray_retry.h"
#include "classic/core/wizard_key_checks.h"
#include "platform/vcl/vcl.h"

#include <map>
#include <string>
#include <vector>

// Window messages of the main window, by their numbers.
constexpr UINT WM_WLAN_CONNECTED = WM_USER + 1;       // 1025, from OrvMedia
constexpr UINT WM_WLAN_ATTEMPT_FAILED = WM_USER + 11; // 1035, from OrvMedia
constexpr UINT WM_UTILITY_CLOSE = 2023;               // ends the program

constexpr const char* kMainCaption = "Brennic T-914 v3 Utility";
// The wizard's entry errors are titled with this message label ("Wireless configuration").
constexpr int kWizardTitleMessage = 5;

class TMain_Form : public sv::vcl::TForm {
public:
    explicit TMain_Form(sv::vcl::TComponent* AOwner);
    ~TMain_Form() override;
    const char* ClassName() const override { return "TMain_Form"; }

    // Frame.
    sv::vcl::TImageEx* ImageEx1 = nullptr;
    sv::vcl::TImage *Image1 = nullptr, *Image4 = nullptr, *Image7 = nullptr, *Image8 = nullptr;
    sv::vcl::TLabel *Item_Chang_1 = nullptr, *Item_Chang_2 = nullptr, *Item_Chang_3 = nullptr,
                    *Item_Chang_4 = nullptr;
    sv::vcl::TLabel* Item_Chang_1_2 = nullptr;
    sv::vcl::TImageEx *Help_Btn = nullptr, *About_Btn = nullptr;
    sv::vcl::TPanel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr,
                    *Panel5 = nullptr;
    sv::vcl::TPanel *Panel6 = nullptr, *Panel7 = nullptr, *Panel8 = nullptr, *Panel9 = nullptr,
                    *Panel10 = nullptr;
    sv::vcl::TPageControl* PageControl1 = nullptr;
    sv::vcl::TLabel* Label1 = nullptr;
    sv::vcl::TPanel* MessagePannel = nullptr;
    sv::vcl::TButton *Button1 = nullptr, *Button2 = nullptr, *Button4 = nullptr;
    sv::vcl::TButton *Spanish = nullptr, *Italian = nullptr, *French = nullptr, *German = nullptr;
    sv::vcl::TTrayIcon* TrayIcon = nullptr;
    sv::vcl::TPopupMenu* Tray_PopupMenu = nullptr;
    sv::vcl::TMenuItem *Zeroconf = nullptr, *Exit1 = nullptr;
    sv::vcl::TImageList *ImageList1 = nullptr, *ImageList2 = nullptr;
    sv::vcl::TTimer *Information_timer = nullptr, *TrayIcon_Timer = nullptr, *ProfileTimer = nullptr;
    sv::vcl::TTimer *Formactivetimer = nullptr, *Cardfindtimer = nullptr, *Closetime = nullptr,
                    *ZerocfgTimer = nullptr;

    // Page controls this window's own code touches.
    sv::vcl::TImage *L1_IMG_01 = nullptr, *L2_IMG_01 = nullptr, *L3_IMG_01 = nullptr, *L4_IMG_01 = nullptr;
    sv::vcl::TImage *L5_IMG_01 = nullptr, *L6_IMG_01 = nullptr, *L7_IMG_01 = nullptr, *L8_IMG_01 = nullptr;
    sv::vcl::TImage *L9_IMG_01 = nullptr, *L10_IMG_01 = nullptr;
    sv::vcl::TListView *Scanlist = nullptr, *Profilelist = nullptr, *Scanlist_02 = nullptr;
    sv::vcl::TLabel *Scan_List_Channel = nullptr, *Scan_List_Mode = nullptr, *Scan_List_EAP = nullptr;
    sv::vcl::TLabel *Scan_List_MAC = nullptr, *Scan_List_NetType = nullptr, *Scan_List_Time = nullptr;
    sv::vcl::TLabel* Label66 = nullptr;
    sv::vcl::TComboBox *Preamble_mode_check = nullptr, *Key_Length = nullptr;
    sv::vcl::TLabel *L06_PAGETitle_1 = nullptr, *L06_PAGETitle_1_2 = nullptr;
    // The skinned image buttons of the pages (the layout pack moves them by member).
    sv::vcl::TImageEx* L01_BTN_PIC_01 = nullptr;
    sv::vcl::TImageEx *L02_Scan_Btn = nullptr, *L02_Conn_Btn = nullptr;
    sv::vcl::TImageEx *L03_Connect_BTN = nullptr, *L03_Add_BTN = nullptr, *L03_Delete_BTN = nullptr,
                      *L03_Edit_BTN = nullptr;
    sv::vcl::TImageEx* L04_Save_Btn = nullptr;
    sv::vcl::TImageEx *L05_Scan_BTN = nullptr, *L5_Select_BTN = nullptr, *L5_Next_BTN = nullptr,
                      *L5_Exit_BTN = nullptr;
    sv::vcl::TImageEx *L6_Back_Btn = nullptr, *L6_Next_Btn = nullptr, *L6_Exit_Btn = nullptr;
    sv::vcl::TImageEx *L10_actnow_Btn = nullptr, *L10_actlater_Btn = nullptr;
    // The Profile page's details of the selected profile.
    sv::vcl::TLabel *profile_ntshow = nullptr, *profile_ssidshow = nullptr, *profile_chshow = nullptr,
                    *profile_aushow = nullptr, *profile_tfshow = nullptr;
    // The hidden "Profile Manager" sheet.
    sv::vcl::TButton *Add_Profile_btn = nullptr, *Remove_Profile_btn = nullptr, *Pro_Config_btn = nullptr,
                     *Profile_Connect = nullptr, *Edit_Profile_btn = nullptr;
    // The wizard's network step (L5).
    sv::vcl::TEdit *Profile_name = nullptr, *net_ssid = nullptr;
    sv::vcl::TRadioButton *Infra_check = nullptr, *Adhoc_check = nullptr;
    sv::vcl::TLabel *Label78 = nullptr, *Label80 = nullptr;
    // The security step (L6): the security type, or the ad hoc channel at the same place.
    sv::vcl::TLabel *Auth_Label = nullptr, *Adhoc_Label = nullptr;
    sv::vcl::TComboBox *Authentication = nullptr, *adhoc_channel = nullptr;
    // The key page (L7): one key row shows at a time.
    sv::vcl::TComboBox *Encryption = nullptr, *Key_Index = nullptr;
    sv::vcl::TEdit *Passphrase = nullptr, *Net_Key_1 = nullptr, *Net_Key_2 = nullptr, *Net_Key_3 = nullptr,
                   *Net_Key_4 = nullptr;
    sv::vcl::TLabel *L7_Item_1 = nullptr, *L7_Item_2 = nullptr, *L7_Item_3 = nullptr, *L7_Item_4 = nullptr;
    sv::vcl::TLabel *L7_Item_5_1 = nullptr, *L7_Item_5_2 = nullptr, *L7_Item_5_3 = nullptr,
                    *L7_Item_5_4 = nullptr;
    sv::vcl::TImage *L07_Icon_3 = nullptr, *L07_Icon_4 = nullptr, *L07_Icon_5 = nullptr;
    sv::vcl::TRadioButton *Ascii_Check = nullptr, *Hex_Check = nullptr, *passphrase_check = nullptr;
    sv::vcl::TImageEx *L07_Back_Btn = nullptr, *L07_Next_Btn = nullptr, *L07_Exit_Btn = nullptr;
    // The 802.1X page (L8).
    sv::vcl::TComboBox *Encryption2 = nullptr, *Pro_8021x_EAPType = nullptr, *Pro_8021x_cer = nullptr,
                       *Pro_8021x_Tunnel = nullptr;
    sv::vcl::TEdit *Pro_8021x_username = nullptr, *Pro_8021x_Identity = nullptr,
                   *Pro_8021x_password = nullptr;
    sv::vcl::TCheckBox* Cert_Check = nullptr;
    sv::vcl::TLabel *L8_Item_3 = nullptr, *L8_Item_4 = nullptr, *L8_Item_5 = nullptr;
    sv::vcl::TImage *L08_Icon_03 = nullptr, *L08_Icon_04 = nullptr, *L08_Icon_05 = nullptr;
    sv::vcl::TImageEx *L8_Back_Btn = nullptr, *L8_Next_Btn = nullptr, *L8_Exit_Btn = nullptr;
    // The confirmation page (L9).
    sv::vcl::TLabel *L9_SSID_Show = nullptr, *L9_Nt_Show = nullptr, *L9_CH_Show = nullptr,
                    *L9_Security_Show = nullptr;
    sv::vcl::TImageEx *L9_Back_Btn = nullptr, *L9_Save_Btn = nullptr, *L9_Exit_Btn = nullptr;
    // The Adapter page and the hidden Advanced sheet.
    sv::vcl::TLabel* Label64 = nullptr;
    sv::vcl::TComboBox *mode_check = nullptr, *PowerSave_check = nullptr, *Channel_Plan_check = nullptr;
    sv::vcl::TEdit *Frag_thres_edit = nullptr, *RTS_thres_edit = nullptr;
    sv::vcl::TTrackBar *Fragment_TrackBar = nullptr, *RTS_TrackBar = nullptr;
    sv::vcl::TRadioButton* power_save_n = nullptr;
    sv::vcl::TButton *Button3 = nullptr, *Advance_default = nullptr;
    // The version panel on the hidden About sheet.
    sv::vcl::TPanel *OS_ver = nullptr, *UI_ver = nullptr, *Driver_ver = nullptr, *EEPROM_ver = nullptr;

    // Session of the last session change.
    DWORD m_nSessionID = 0;

    // 4.101: creation, pages and the window's life.
    void FormCreate(sv::vcl::TObject* Sender);
    void FormShow(sv::vcl::TObject* Sender);
    void FormClose(sv::vcl::TObject* Sender, sv::vcl::TCloseAction& Action);
    void FormDestroy(sv::vcl::TObject* Sender);
    void SetupControls();
    void ShowPage(sv::vcl::TObject* Sender);
    void Image1Click(sv::vcl::TObject* Sender);
    void Image4Click(sv::vcl::TObject* Sender);
    void Image7Click(sv::vcl::TObject* Sender);
    void Image8Click(sv::vcl::TObject* Sender);
    void Help_BtnClick(sv::vcl::TObject* Sender);
    void About_BtnClick(sv::vcl::TObject* Sender);
    void ReadLangId();
    LRESULT OnPowerBroadcast(WPARAM, LPARAM);
    LRESULT OnUtilityClose(WPARAM, LPARAM);

    // 4.102: the adapter.
    void Program_Active();
    int CreatForm();
    void FormactivetimerTimer(sv::vcl::TObject* Sender);
    void CardfindtimerTimer(sv::vcl::TObject* Sender);
    void Information_timerTimer(sv::vcl::TObject* Sender);
    LRESULT OnSessionChange(WPARAM code, LPARAM);
    LRESULT OnWlanConnected(WPARAM, LPARAM);
    LRESULT OnWlanAttemptFailed(WPARAM, LPARAM);
    bool LoadOrvMedia();
    void CheckInstallation();
    void ZeroconfClick(sv::vcl::TObject* Sender);
    void WriteZeroConfigFlag(bool on);
    void Exit1Click(sv::vcl::TObject* Sender);
    // 4.150: the Information sheet's counter reset.
    void Reset_tx_rxClick(sv::vcl::TObject* Sender);

    // 4.160: the Adapter page.
    void LoadAdapterSettings();
    void ApplyAdapterSettings();
    void SetAdapterDefaults();
    void L04_Save_BtnClick(sv::vcl::TObject* Sender);
    void Button3Click(sv::vcl::TObject* Sender);
    void Advance_defaultClick(sv::vcl::TObject* Sender);
    void Fragment_TrackBarChange(sv::vcl::TObject* Sender);
    void RTS_TrackBarChange(sv::vcl::TObject* Sender);
    // 4.161: the version panel.
    void ShowVersionPanel();
    // 4.162: the data-rate window, from the Link Info page.
    void L01_BTN_PIC_01Click(sv::vcl::TObject* Sender);

    // 4.103: the tray.
    void SetTrayVisible(bool show);
    void TrayIcon_TimerTimer(sv::vcl::TObject* Sender);
    void TrayIconClick(sv::vcl::TObject* Sender);
    LRESULT OnWMHSClose(WPARAM, LPARAM);
    LRESULT OnTaskbarCreated(WPARAM, LPARAM);
    // Whether the last tray click was seen (a single click has no other effect).
    bool TrayClickSeen() const { return m_trayClickSeen; }

    // 4.104: captions.
    void Main_Form_Update_LAN();
    void ApplyLanguageSection(const std::string& section);
    void Button1Click(sv::vcl::TObject* Sender);
    void Button2Click(sv::vcl::TObject* Sender);
    void Button4Click(sv::vcl::TObject* Sender);

    // The Site Survey page.
    void L02_Scan_BtnClick(sv::vcl::TObject* Sender);
    void L02_Conn_BtnClick(sv::vcl::TObject* Sender);
    void ScanlistClick(sv::vcl::TObject* Sender);
    void ScanlistDblClick(sv::vcl::TObject* Sender);
    void ScanlistKeyUp(sv::vcl::TObject* Sender, WORD& Key, sv::vcl::TShiftState Shift);
    void ScanlistKeyDown(sv::vcl::TObject* Sender, WORD& Key, sv::vcl::TShiftState Shift);
    void ScanlistColumnClick(sv::vcl::TObject* Sender, int Column);
    void ScanlistCompare(sv::vcl::TObject* Sender, const sv::vcl::TListItem& Item1,
                         const sv::vcl::TListItem& Item2, int Data, int& Compare);
    void ScanlistCustomDrawItem(sv::vcl::TObject* Sender, int Item, COLORREF& Background);
    // Refreshes the detail panel and the chosen row's texts from the selected row.
    void ShowSurveyDetails();
    // Sorts Scanlist strongest first; rows of equal signal keep their order.
    void SortScanlistBySignal();

    // The Profile page.
    void ProfileTimerTimer(sv::vcl::TObject* Sender);
    void ProfilelistClick(sv::vcl::TObject* Sender);
    void ProfilelistDblClick(sv::vcl::TObject* Sender);
    void ProfilelistCustomDrawItem(sv::vcl::TObject* Sender, int Item, COLORREF& Background);
    void L03_Connect_BTNClick(sv::vcl::TObject* Sender);
    void L03_Delete_BTNClick(sv::vcl::TObject* Sender);
    // Fills the information panel from the selected row's stored record.
    void ShowProfileInfo();
    // The network of the wizard state, chosen on the Site Survey page (or by the hidden
    // Configure button): an open one is joined at once, a secured one opens the key or 802.1X
    // page.
    void ConfigureSelectedNetwork();
    void QuickConnectOpenNetwork();
    // The hidden "Profile Manager" sheet.
    void Add_Profile_btnClick(sv::vcl::TObject* Sender);
    void Remove_Profile_btnClick(sv::vcl::TObject* Sender);
    void Pro_Config_btnClick(sv::vcl::TObject* Sender);
    void Profile_ConnectClick(sv::vcl::TObject* Sender);
    void Edit_Profile_btnClick(sv::vcl::TObject* Sender);

    // The profile wizard: entries, network step, security step, confirmation and done.
    void L03_Add_BTNClick(sv::vcl::TObject* Sender);
    void L03_Edit_BTNClick(sv::vcl::TObject* Sender);
    void L05_Scan_BTNClick(sv::vcl::TObject* Sender);
    void L5_Select_BTNClick(sv::vcl::TObject* Sender);
    void Infra_checkClick(sv::vcl::TObject* Sender);
    void Adhoc_checkClick(sv::vcl::TObject* Sender);
    void L5_Next_BTNClick(sv::vcl::TObject* Sender);
    void L5_Exit_BTNClick(sv::vcl::TObject* Sender);
    void AuthenticationSelect(sv::vcl::TObject* Sender);
    void L6_Next_BtnClick(sv::vcl::TObject* Sender);
    void L6_Back_BtnClick(sv::vcl::TObject* Sender);
    void L6_Exit_BtnClick(sv::vcl::TObject* Sender);
    void L9_Back_BtnClick(sv::vcl::TObject* Sender);
    void L9_Exit_BtnClick(sv::vcl::TObject* Sender);
    void L9_Save_BtnClick(sv::vcl::TObject* Sender);
    void L10_actnow_BtnClick(sv::vcl::TObject* Sender);
    void L10_actlater_BtnClick(sv::vcl::TObject* Sender);

    // The wizard's key page (L7) and 802.1X page (L8).
    void Key_LengthChange(sv::vcl::TObject* Sender);
    void PassphraseChange(sv::vcl::TObject* Sender);
    void Key_IndexSelect(sv::vcl::TObject* Sender);
    void EncryptionSelect(sv::vcl::TObject* Sender);
    void L07_Next_BtnClick(sv::vcl::TObject* Sender);
    void L07_Back_BtnClick(sv::vcl::TObject* Sender);
    void L07_Exit_BtnClick(sv::vcl::TObject* Sender);
    void Pro_8021x_EAPTypeSelect(sv::vcl::TObject* Sender);
    void Pro_8021x_TunnelSelect(sv::vcl::TObject* Sender);
    void Pro_8021x_cerDropDown(sv::vcl::TObject* Sender);
    void Pro_8021x_usernameChange(sv::vcl::TObject* Sender);
    void L8_Next_BtnClick(sv::vcl::TObject* Sender);
    void L8_Back_BtnClick(sv::vcl::TObject* Sender);
    void L8_Exit_BtnClick(sv::vcl::TObject* Sender);

    // The security pages' set-up for the chosen security type and encryption, and the key
    // page's checks (a box and false on failure).
    void SetupKeyPage();
    void SetupKeyEntries();
    void Setup8021xRows();
    bool CheckKeyPage();
    // Turns the typed WEP keys into the hexadecimal texts of g_selKeys (a box and false on
    // failure); leaves the edits showing the zeros of empty keys and the transmit key.
    bool PrepareWepKeys();

    // The wizard's load and save: the security pages from the wizard state (false after the
    // invalid-channel box), the certificate list, the transmit key's edit, and the record built
    // only to check it (L9) or to store it.
    bool PrepareSecurityPage();
    void FillCertificateDropDown();
    void ShowTransmitKeyEdit();
    bool BuildWizardProfile();
    bool SaveWizardProfile();
    void StoreCertificateIndex();
    void StoreChosenCertificateName();

    // 4.105: image buttons.
    void CaptureButtonPositions();
    void ImageButtonMouseMove(sv::vcl::TObject* Sender, sv::vcl::TShiftState Shift, int X, int Y);
    void ImageButtonMouseLeave(sv::vcl::TObject* Sender);
    // Loads a skin bitmap into an image; a missing one leaves the picture.
    void LoadSkin(sv::vcl::TImage* image, int bitmapId);

    // A hidden label's current caption (the texts of messages, lists and menus).
    std::string Text(const char* labelName) const;
    // The caption of the message label Message_<number>.
    std::string MessageText(int number) const;
    // The wizard's entry errors: one modal box with the error icon.
    void ShowWizardError(const std::string& text, const std::string& title);
    // The key page's entries as the key checks read them.
    KeyPageEntries ReadKeyPageEntries() const;
    // The Windows version read at start.
    const std::string& WindowsName() const { return m_windowsName; }

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void RegisterWindowNotifications();
    void WireImageButtons();
    void WireSiteSurvey();
    void ClearSurveyDetails();
    void ResetWizardEntries();
    bool CheckSingleInstance();
    void ShowHover(sv::vcl::TObject* Sender, bool hovered);
    void TabClick(sv::vcl::TObject* Sender, int page);
    void SetTabColours(int selectedTab);
    void ShowSurveySearching();
    void LinkDefaultOrAny();
    void ApplyWlanSettings();
    void Terminate();
    void SetupAdapterPage();

    std::string m_windowsName;
    int m_windowsCode = 0;
    bool m_trayClickSeen = false;
    std::map<const sv::vcl::TControl*, ButtonPlace> m_buttonPlaces;
    // The wireless-mode box's items with the driver mode each stands for.
    std::vector<WirelessModeItem> m_modeItems;
};

extern TMain_Form* Main_Form;
