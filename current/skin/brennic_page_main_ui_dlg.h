// CBrennicPageMainUIDlg: the skinned main window. A modeless dialog on the program's template
// 1027 painted with a background picture of the skin library, with four tab captions, help and
// about icons and a page frame in which the page host shows one skinned page at a time.
#pragma once

#include "current/skin/bitmap_radio_button.h"
#include "current/skin/brennic_page_about_dlg.h"
#include "current/skin/brennic_page_adapter_dlg.h"
#include "current/skin/brennic_page_link_info_dlg.h"
#include "current/skin/brennic_page_security_peap_dlg.h"
#include "current/skin/brennic_page_security_serca_dlg.h"
#include "current/skin/brennic_page_security_tls_dlg.h"
#include "current/skin/brennic_page_security_ttls_dlg.h"
#include "current/skin/brennic_page_profile_ctrl_dlg.h"
#include "current/skin/brennic_page_profile_dlg.h"
#include "current/skin/brennic_page_site_survey_dlg.h"
#include "current/skin/brennic_page_wps_authen_dlg.h"
#include "current/skin/brennic_page_security_confirm_dlg.h"
#include "current/skin/brennic_page_security_psk_dlg.h"
#include "current/skin/brennic_page_security_set_ok_dlg.h"
#include "current/skin/brennic_page_security_type_dlg.h"
#include "current/skin/brennic_page_security_wep_dlg.h"
#include "current/skin/brennic_page_site_survey_dlg.h"
#include "current/skin/brennic_page_wireless_setting_dlg.h"
#include "current/skin/brennic_page_wps_link_status_dlg.h"
#include "current/skin/brennic_page_wps_list_view_dlg.h"
#include "current/skin/finger_static.h"
#include "current/skin/float_static.h"
#include "current/skin/tab_serial_dialog.h"
#include "current/skin/transparent_static.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/property_page.h"

#include <atomic>

class CBrennicPageMainUIDlg : public CDialog {
public:
    explicit CBrennicPageMainUIDlg(CWnd* pParent);
    ~CBrennicPageMainUIDlg() override;
    BOOL OnInitDialog() override;

    afx_msg void OnTabLinkInfo();
    afx_msg void OnTabSiteSurvey();
    afx_msg void OnTabProfile();
    afx_msg void OnTabAdapter();
    // The picture painted behind the pages: a tab's, or m_hbmWizard for pages outside the tabs.
    void SetBackground(HBITMAP picture);
    HBITMAP Background() const { return static_cast<HBITMAP>(m_bmBackground.GetSafeHandle()); }

    // True while one of the window's modal dialogs runs (About, the Adapter page's three WPS
    // dialogs, the Link Info page's data rate): the handler that runs it is still on the stack.
    bool HasModalDialogs() const;
    // Ends every modal dialog of the window; their handlers return once their loops see it.
    void EndModalDialogs();

    CTabSerialDialog* m_pTabSerialDialog = nullptr;
    CStatic m_stFrame;
    CFingerStatic m_stTabLinkInfo;
    CFingerStatic m_stTabSiteSurvey;
    CFingerStatic m_stTabProfile;
    CFingerStatic m_stTabAdapter;
    CFloatStatic m_stHelp;
    CFloatStatic m_stAbout;
    CTransparentStatic m_stBottomText;
    CBitmapRadioButton m_rbApMode;
    CBitmapRadioButton m_rbStationMode;
    CButton m_btnMore;

    // The eighteen pages, in the order they are built; null until built and after the window
    // is destroyed.
    CBrennicPageLinkInfoDlg* m_pLinkInfoPage = nullptr;
    CBrennicPageWpsAuthenDlg* m_pWpsAuthenPage = nullptr;
    CBrennicPageAdapterDlg* m_pAdapterPage = nullptr;
    CBrennicPageWpsListViewDlg* m_pWpsListViewPage = nullptr;
    CBrennicPageWpsLinkStatusDlg* m_pWpsLinkStatusPage = nullptr;
    CBrennicPageWirelessSettingDlg* m_pWirelessSettingPage = nullptr;
    CBrennicPageSiteSurveyDlg* m_pSiteSurveyPage = nullptr;
    CBrennicPageSecurityWepDlg* m_pSecurityWepPage = nullptr;
    CBrennicPageSecurityTypeDlg* m_pSecurityTypePage = nullptr;
    CBrennicPageSecurityTtlsDlg* m_pSecurityTtlsPage = nullptr;
    CBrennicPageSecurityTlsDlg* m_pSecurityTlsPage = nullptr;
    CBrennicPageSecuritySetOKDlg* m_pSecuritySetOKPage = nullptr;
    CBrennicPageSecuritySercaDlg* m_pSecuritySercaPage = nullptr;
    CBrennicPageSecurityPskDlg* m_pSecurityPskPage = nullptr;
    CBrennicPageSecurityPeapDlg* m_pSecurityPeapPage = nullptr;
    CBrennicPageProfileDlg* m_pProfilePage = nullptr;
    CBrennicPageSecurityConfirmDlg* m_pSecurityConfirmPage = nullptr;
    CBrennicPageProfileCtrlDlg* m_pProfileCtrlPage = nullptr;

    // The About box (a CBrennicPageAboutDlg), non-null exactly while it runs modally.
    CDialog* m_pAboutDlg = nullptr;

    CBitmap m_bmBackground; // holds the picture painted, never owns it
    HBITMAP m_hbmLinkInfo = nullptr;
    HBITMAP m_hbmSiteSurvey = nullptr;
    HBITMAP m_hbmProfile = nullptr;
    HBITMAP m_hbmAdapter = nullptr;
    HBITMAP m_hbmWizard = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Opens the skin library; a seam for the tests of a missing library.
    virtual HMODULE OpenSkinLibrary();

    afx_msg void OnHelp();
    afx_msg void OnAbout();
    afx_msg void OnMore();
    afx_msg void EmptyHandler();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void InitControls();
    BOOL LoadSkin();
    void BuildStationPages();
    // Each page of the table, created in order through the host, or every member cleared.
    void AddStationPages();
    void ClearStationPages();
    void PublishSurveyPages();
    // Colours the tab captions (the given one selected), empties the back-stack, refreshes the
    // classic page behind the tab (if any) and shows the page on its picture; false while there
    // is no page host.
    bool SelectTab(CFingerStatic& tab, CWnd* page, HBITMAP background, CPropertyPage* classicPage = nullptr);
};

// The skinned main window while it exists as an object; cleared by its destructor.
extern CBrennicPageMainUIDlg* g_pMainUIDlg;
// The page host of the skinned main window while its pages exist, else null.
extern CTabSerialDialog* g_pTabSerialDialog;
// The skin library BrennicIMG once loaded, else null.
extern HMODULE g_hSkinLibrary;
// 1 after PickNetworkForDefaultProfile chose a network for the placeholder profile, 0 after it
// ran without a choice; written on the link worker, read by the Link Info page.
extern std::atomic<int> g_placeholderNetworkPicked;

struct ProfileRecord;
// Picks a visible infrastructure network of the placeholder profile's security from the Windows
// WLAN service's list and writes its SSID into the record; 0 leaves the record unchanged. Runs
// on the link worker (placeholder_network_picker.cpp).
int PickNetworkForDefaultProfile(ProfileRecord* record);
