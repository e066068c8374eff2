// TMain_Form: the classic client's one main window. Every page (Link Info, Site Survey,
// Profile, Adapter and the six wizard steps) is a panel on it, shown one at a time; hidden
// labels hold the texts the language files translate. It lives in the tray.
#pragma once

#include "classic/core/adapter_settings.h"
#include "classic/core/image_buttons.h"
#include "classic/core/startup_rules.h"
#include "classic/core/tray_retry.h"
#include "platform/vcl/vcl.h"

#include <map>
#include <string>
#include <vector>

// Window messages of the main window, by their numbers.
constexpr UINT WM_WLAN_CONNECTED = WM_USER + 1;       // 1025, from OrvMedia
constexpr UINT WM_WLAN_ATTEMPT_FAILED = WM_USER + 11; // 1035, from OrvMedia
constexpr UINT WM_UTILITY_CLOSE = 2023;               // ends the program

constexpr const char* kMainCaption = "Brennic T-914 v3 Utility";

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
    sv::vcl::TCheckBox* Adhoc_check = nullptr;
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
    sv::vcl::TLabel *profile_ntshow = nullptr, *profile_chshow = nullptr, *profile_aushow = nullptr;
    // The wizard's network step (L5) and security step (L6).
    sv::vcl::TEdit *Profile_name = nullptr, *net_ssid = nullptr;
    sv::vcl::TRadioButton* Infra_check = nullptr;
    sv::vcl::TLabel *Label78 = nullptr, *Label80 = nullptr;
    sv::vcl::TComboBox* Authentication = nullptr;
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

    // 4.105: image buttons.
    void CaptureButtonPositions();
    void ImageButtonMouseMove(sv::vcl::TObject* Sender, sv::vcl::TShiftState Shift, int X, int Y);
    void ImageButtonMouseLeave(sv::vcl::TObject* Sender);
    // Loads a skin bitmap into an image; a missing one leaves the picture.
    void LoadSkin(sv::vcl::TImage* image, int bitmapId);

    // A hidden label's current caption (the texts of messages, lists and menus).
    std::string Text(const char* labelName) const;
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
