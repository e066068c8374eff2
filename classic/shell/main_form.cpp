// The main window's start-up, page switcher, tabs, title buttons and end.
#include "classic/shell/main_form.h"

#include "classic/core/install_counters.h"
#include "classic/core/language_captions.h"
#include "classic/core/page_table.h"
#include "classic/core/windows_version.h"
#include "classic/profiles/registry_store_backend.h"
#include "classic/shell/about_pop_page.h"
#include "classic/shell/classic_globals.h"
#include "classic/shell/data_rate.h"
#include "classic/shell/profile_list.h"
#include "classic/shell/site_survey.h"
#include "classic/shell/system_checks.h"
#include "current/engine/runtime/program_folder.h"
#include "platform/win/message_box.h"
#include "platform/win/registry_key.h"
#include "svwlandll/svwlandll.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

#include <shellapi.h>
#include <wtsapi32.h>

#include <cstdlib>

using namespace sv::vcl;

namespace {

constexpr const char* kSkinLibraryName = "brennicimg.dll";
constexpr const char* kHelpFileName = "\\T-914v3_WH_V1_EN.chm";
constexpr int kOffScreen = -1000;
constexpr int kBackgroundLinkInfo = 1000;
constexpr int kLinkInfoPicture = 1004;

// Pairs a message with the member function that takes it over. WndProc returns the handler's
// result and does not pass the message on, so a handler must see to any default treatment itself.
struct MessageRoute {
    UINT message;
    LRESULT (TMain_Form::*handler)(WPARAM, LPARAM);
};

const MessageRoute kMessageRoutes[] = {
    {WM_CLOSE, &TMain_Form::OnWMHSClose},
    {WM_POWERBROADCAST, &TMain_Form::OnPowerBroadcast},
    {WM_WTSSESSION_CHANGE, &TMain_Form::OnSessionChange},
    {WM_WLAN_CONNECTED, &TMain_Form::OnWlanConnected},
    {WM_WLAN_ATTEMPT_FAILED, &TMain_Form::OnWlanAttemptFailed},
    {WM_UTILITY_CLOSE, &TMain_Form::OnUtilityClose},
};

// The single-instance mutex, held until the process ends.
HANDLE s_instanceMutex = nullptr;

std::vector<std::string> CommandLineArguments() {
    std::vector<std::string> arguments;
    // Starts at 1, since argument 0 is the program itself.
    for (int i = 1; i < __argc; ++i)
        arguments.emplace_back(__argv[i]);
    return arguments;
}

} // namespace

TMain_Form::~TMain_Form() {
    // OnDestroy runs while the members still exist.
    BeforeDestruction();
    // Cleared only when it points to this form, so the end of another instance leaves the global
    // alone.
    if (Main_Form == this)
        Main_Form = nullptr;
}

void TMain_Form::RegisterWindowNotifications() {
    RegisterSessionNotices(Handle());
    g_startSessionId = GetOwnSessionId();
    // Explorer broadcasts this message when it creates the taskbar. Its number is known only at
    // run time, so it can't stand in the constant route table.
    g_taskbarCreatedMsg = RegisterWindowMessageA("TaskbarCreated");
}

// Only asks the application to end and keeps the main form from being shown; control comes back to
// the caller, which has to return by itself if it must not go on. Without an owning application it
// does nothing.
void TMain_Form::Terminate() {
    if (TApplication* application = OwningApplication()) {
        application->ShowMainForm = false;
        application->Terminate();
    }
}

// Labels of the form double as its store of translated texts, read by label name. An unknown name
// gives an empty string.
std::string TMain_Form::Text(const char* labelName) const {
    auto* label = FindComponentAs<TLabel>(labelName);
    return label ? label->Caption : std::string();
}

void TMain_Form::LoadSkin(TImage* image, int bitmapId) {
    image->LoadFromResourceID(g_skinLibrary, bitmapId);
}

// The order matters: the skin library and the language come before the pictures and captions, the
// instance check before the installation check and the profiles, and the user's rights before
// SetupControls, which reads them. g_formCreated is set at the very end, so a start that returns
// early does not set off Formactivetimer through FormShow.
void TMain_Form::FormCreate(TObject* Sender) {
    WindowOrigin centre =
        CentredOnScreen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), Width, Height);
    SetBounds(centre.left, centre.top, Width, Height);
    g_savedTop = Top;
    g_savedLeft = Left;

    g_langFile = std::make_unique<sv::win::IniFile>(GetProgramFolder() + kMainLanguageFile);

    // Stays loaded until FormDestroy, because LoadSkin and the data-rate window take their
    // pictures from it at any later time.
    g_skinLibrary = LoadLibraryA(kSkinLibraryName);
    if (!g_skinLibrary) {
        sv::win::ShowMessageBox(Handle(), "Can not find brennicimg.dll!!", "Error", MB_OK | MB_ICONERROR);
        Terminate();
        return;
    }
    LoadOrvMedia();
    Label66->Hide();
    Preamble_mode_check->Hide();
    ReadLangId();
    _ReinitializeMainForm(this, g_langId);
    EnsureClassicBaseKey();
    g_startPending = true;

    // Tested before the instance check, so a start that is only to quit neither takes the mutex
    // nor brings a running window forward.
    if (HasQuitArgument(CommandLineArguments())) {
        Terminate();
        Close();
        return;
    }
    if (!CheckSingleInstance())
        return;
    CheckInstallation();

    std::string servicePack;
    GetWindowsVersion(m_windowsName, m_windowsCode, servicePack);
    // Below this code the rights are not queried and g_isAdminUser keeps the value it had.
    if (m_windowsCode >= kClassicNtFamilyCode)
        g_isAdminUser = IsAdminUser();
    OSVERSIONINFOA version{};
    // GetVersionExA fails unless the structure's size is filled in first.
    version.dwOSVersionInfoSize = sizeof version;
    if (GetVersionExA(&version))
        g_isXpOrLater = IsXpOrLaterVersion(version.dwMajorVersion, version.dwMinorVersion);
    // The tests stop at the first false one, so the service is asked about only on XP or later and
    // for a user who is not limited.
    Zeroconf->Visible = g_isXpOrLater && !IsLimitUser(m_windowsCode, g_isXpOrLater, g_driverStarted) &&
                        SV_ZeroConfigService() != 0;
    WireClassicProfiles(*this, m_windowsCode);

    LoadSkin(ImageEx1, kBackgroundLinkInfo);
    LoadSkin(L1_IMG_01, kLinkInfoPicture);
    // Every image button shows its normal picture from the start, whatever page it lies on.
    for (TComponent* component : Components)
        if (auto* image = dynamic_cast<TImage*>(component))
            if (const ImageButton* button = FindImageButton(image->Name.Get().c_str()))
                LoadSkin(image, button->normalBitmap);
    TrayIcon->IconIndex = TrayIconIndex(IsWindows2000Name(m_windowsName), false);
    SetTrayVisible(true);
    SetupControls();
    Main_Form_Update_LAN();
    CaptureButtonPositions();
    g_formCreated = true;
}

// The window's caption is both the mutex name and the title searched for, so two starts find each
// other only if their captions are the same. True lets the start go on; false means that another
// instance was found, its window was brought forward if there was one, and this process was told
// to end.
bool TMain_Form::CheckSingleInstance() {
    TApplication* application = OwningApplication();
    std::string title = Caption;
    if (application)
        application->Title = title;
    HANDLE existing = OpenMutexA(SYNCHRONIZE, FALSE, title.c_str());
    if (!existing) {
        s_instanceMutex = CreateMutexA(nullptr, FALSE, title.c_str());
        return true;
    }
    // The handle was only proof that the name exists; kept open, it would hold the name after the
    // other instance had ended.
    CloseHandle(existing);
    // This process's own hidden window loses the title, so the search finds the other one.
    if (application)
        SetWindowTextA(application->Handle(), "");
    if (HWND first = FindWindowA(TApplication::kWindowClass, title.c_str())) {
        // A minimized window has to be restored, since raising it would leave it minimized.
        if (IsIconic(first))
            ShowWindow(first, SW_RESTORE);
        else
            BringWindowToTop(first);
        SetForegroundWindow(first);
    }
    Terminate();
    return false;
}

void TMain_Form::ReadLangId() {
    // Language 0 stands when the key or its value is missing.
    g_langId = 0;
    sv::win::RegistryKey key = sv::win::RegistryKey::Open(HKEY_LOCAL_MACHINE, kWakeKey, KEY_READ);
    if (key.IsOpen())
        g_langId = static_cast<int>(key.ReadDword("LangID").value_or(0));
}

void TMain_Form::SetupControls() {
    for (TButton* button : {Button1, Button2, Button4, Spanish, Italian, German, French})
        button->Hide();
    // Without administrator rights the connect and profile buttons are disabled and the program is
    // told to end. Terminate only asks, so the rest of the set-up still runs.
    if (!g_isAdminUser) {
        for (const char* name : {"L02_Conn_Btn", "L03_Add_BTN", "L03_Delete_BTN", "L03_Edit_BTN"})
            FindComponentAs<TControl>(name)->Enabled = false;
        Terminate();
    }
    SetTabColours(kPageLinkInfo);
    // Parks the window out of sight at its full size. FormCreate has already kept the centred
    // place in g_savedTop and g_savedLeft.
    SetBounds(kOffScreen, kOffScreen, Width, Height);

    // The first column of each list has no caption; a row leaves its text empty there and puts its
    // words from the second column on, as ShowSurveySearching does.
    Scanlist->AddColumn({"", 44, TAlignment::taCenter});
    Scanlist->AddColumn({Text("Label92"), 135, TAlignment::taCenter});
    Scanlist->AddColumn({Text("Label93"), 50, TAlignment::taCenter});
    Scanlist->AddColumn({Text("Label94"), 50, TAlignment::taCenter});
    Profilelist->AddColumn({"", 44, TAlignment::taCenter});
    Profilelist->AddColumn({Text("Label95"), 120, TAlignment::taCenter});
    Profilelist->AddColumn({Text("Label92"), 120, TAlignment::taCenter});
    Scanlist_02->AddColumn({"", 44, TAlignment::taCenter});
    Scanlist_02->AddColumn({Text("Label92"), 140, TAlignment::taCenter});

    Zeroconf->Caption = Text("Label102");
    Exit1->Caption = Text("Label103");

    for (const char* label : {"Label115", "Label116", "Label112"})
        Preamble_mode_check->Items.Add(Text(label));
    Key_Length->Items.Add(Text("Label117"));
    Key_Length->Items.Add(Text("Label118"));
    // An index can be chosen only once the items are there, so each list is filled first.
    Key_Length->ItemIndex = 0;
    for (const char* item : {"1", "2", "3", "4"})
        Key_Index->Items.Add(item);
    Key_Index->ItemIndex = 0;
    for (const char* item : {"TLS", "PEAP"})
        Pro_8021x_EAPType->Items.Add(item);
    Pro_8021x_EAPType->ItemIndex = 0;

    // Sets up by hand what ShowPage does on a switch: one panel visible, moved to the common page
    // position.
    for (int page = 0; page < kClassicPageCount; ++page)
        FindComponentAs<TPanel>(PagePanelName(page))->Visible = page == kPageLinkInfo;
    Panel1->SetBounds(kPageLeft, kPageTop, Panel1->Width, Panel1->Height);
}

// Tab indexes equal page numbers, which is why i can be compared with kPageLinkInfo. The first tab
// has a second label, Item_Chang_1_2, that has to follow its colour.
void TMain_Form::SetTabColours(int selectedTab) {
    TLabel* tabs[] = {Item_Chang_1, Item_Chang_2, Item_Chang_3, Item_Chang_4};
    for (int i = 0; i < 4; ++i) {
        TFont font = tabs[i]->GetFont();
        font.Color = i == selectedTab ? kTabSelectedColor : kTabOtherColor;
        tabs[i]->SetFont(font);
        if (i == kPageLinkInfo)
            Item_Chang_1_2->SetFont(font);
    }
}

// Takes the page from the sender's Tag, so any component carrying a page number can switch pages;
// a sender that is no component counts as -1. Label1 takes the number even when no page belongs to
// it, and the method then ends with the old page still showing.
void TMain_Form::ShowPage(TObject* Sender) {
    auto* control = dynamic_cast<TComponent*>(Sender);
    int tag = control ? control->Tag : -1;
    Label1->Caption = std::to_string(tag);
    const PageView* view = FindPageView(tag);
    if (!view)
        return;
    if (view->background != kNoSkinBitmap)
        LoadSkin(ImageEx1, view->background);
    int picture = view->pictureBitmap;
    // This page has two forms: Adhoc_check decides on the picture and on which of the two titles
    // is visible.
    if (tag == kPageWizardSecurity) {
        bool adhoc = Adhoc_check->Checked;
        picture = SecurityPagePicture(adhoc);
        L06_PAGETitle_1_2->Visible = adhoc;
        L06_PAGETitle_1->Visible = !adhoc;
    }
    LoadSkin(FindComponentAs<TImage>(view->picture), picture);
    // Every image button of the page shows its normal picture with the page.
    auto* panel = FindComponentAs<TPanel>(view->panel);
    // The cast rests on the button table: a control whose name is found there must be a TImage.
    for (int i = 0; i < panel->ControlCount(); ++i)
        if (const ImageButton* button = FindImageButton(panel->Controls(i)->Name.Get().c_str()))
            LoadSkin(static_cast<TImage*>(panel->Controls(i)), button->normalBitmap);
    // Comes after the pictures are loaded, so the page does not appear with old ones.
    for (int page = 0; page < kClassicPageCount; ++page)
        FindComponentAs<TPanel>(PagePanelName(page))->Visible = page == tag;
    panel->SetBounds(kPageLeft, kPageTop, panel->Width, panel->Height);
    if (view->selectedTab != kNoTab)
        SetTabColours(view->selectedTab);
}

// The page is given twice, as the argument and as the Tag that ShowPage reads, so the two must
// agree. A click drops the wizard's and the survey's pending state, and while a quick connect runs
// only the Link Info tab is accepted.
void TMain_Form::TabClick(TObject* Sender, int page) {
    if (page != kPageLinkInfo && g_quickConnectRunning)
        return;
    // Has to be tested before the flag is cleared below: a connect begun from the survey then no
    // longer counts as the source of the link.
    if (g_fromSurveyConnect)
        g_linkedFromSurvey = false;
    g_fromSurveyConnect = false;
    g_wizardAdding = false;
    g_wizardEditing = false;
    g_surveyTarget = false;
    if (page == kPageAdapter)
        LoadAdapterSettings();
    ShowPage(Sender);
    if (page == kPageSiteSurvey) {
        ClearSurveyDetails();
        // With a survey already under way, the list stays as it is and no second survey starts.
        if (!g_surveyBusy)
            ShowSurveySearching();
    }
    if (page == kPageProfile)
        g_profileListDirty = true;
}

void TMain_Form::ShowSurveySearching() {
    Scanlist->Clear();
    // Added before the survey starts, so the waiting text can't land among its results.
    Scanlist->AddItem({"", {Text("Label101")}, -1});
    StartSiteSurvey(*this);
}

void TMain_Form::Image1Click(TObject* Sender) {
    TabClick(Sender, kPageLinkInfo);
}

void TMain_Form::Image4Click(TObject* Sender) {
    TabClick(Sender, kPageSiteSurvey);
}

void TMain_Form::Image7Click(TObject* Sender) {
    TabClick(Sender, kPageProfile);
}

void TMain_Form::Image8Click(TObject* Sender) {
    TabClick(Sender, kPageAdapter);
}

void TMain_Form::FormShow(TObject* Sender) {
    SetTrayVisible(true);
    // SetupControls hides Button1, so a visible one shows that FormCreate returned early; the
    // program then ends instead of starting up half prepared.
    if (Button1->Visible) {
        Terminate();
        return;
    }
    if (!Formactivetimer->Enabled && g_formCreated) {
        Formactivetimer->Enabled = true;
        // Used up here, so showing the window again later does not start the timer a second time.
        g_formCreated = false;
    }
}

void TMain_Form::FormClose(TObject* Sender, TCloseAction& Action) {
    SetTrayVisible(false);
}

void TMain_Form::FormDestroy(TObject* Sender) {
    // The survey worker changes the lists through the window thread: it ends first.
    WaitForSiteSurvey(kSurveyShutdownWaitMs);
    StopRenewIpWorkers();
    UnwireClassicProfiles();
    if (g_skinLibrary) {
        FreeLibrary(g_skinLibrary);
        g_skinLibrary = nullptr;
    }
    // Here and above, what is released is also set to null, so a form created later in this
    // process starts without stale pointers.
    delete[] g_workProfile;
    g_workProfile = nullptr;
    if (g_isXpOrLater)
        UnregisterSessionNotices(Handle());
    // The instance ends here; the next start in this process is a first start again.
    if (s_instanceMutex) {
        CloseHandle(s_instanceMutex);
        s_instanceMutex = nullptr;
    }
}

void TMain_Form::Help_BtnClick(TObject* Sender) {
    // Without the installer's folder the help file is looked for beside the program.
    std::string folder = ReadMachineRegistryText(kWakeKey, "InstallPath");
    if (folder.empty()) {
        folder = GetProgramFolder();
        if (!folder.empty())
            folder.pop_back();
    }
    std::string path = folder + kHelpFileName;
    ShellExecuteA(Handle(), "open", path.c_str(), nullptr, nullptr, SW_SHOWDEFAULT);
}

void TMain_Form::About_BtnClick(TObject* Sender) {
    // The main form is created before this one, so the pointer can still be null.
    if (!About_Pop_Page)
        return;
    // Worked out at each click, because the main window may have moved since the last one.
    WindowOrigin place = CentredOver(Left, Top, Width, Height, About_Pop_Page->Width, About_Pop_Page->Height);
    About_Pop_Page->SetBounds(place.left, place.top, About_Pop_Page->Width, About_Pop_Page->Height);
    About_Pop_Page->Show();
}

void TMain_Form::L01_BTN_PIC_01Click(TObject* Sender) {
    if (!Data_Rate)
        return;
    WindowOrigin place = CentredOverByHalves(Left, Top, Width, Height, Data_Rate->Width, Data_Rate->Height);
    Data_Rate->SetBounds(place.left, place.top, Data_Rate->Width, Data_Rate->Height);
    Data_Rate->Show();
}

// WndProc returns this 0 directly, so TForm gets no power messages.
LRESULT TMain_Form::OnPowerBroadcast(WPARAM, LPARAM) {
    return 0;
}

LRESULT TMain_Form::OnUtilityClose(WPARAM, LPARAM) {
    Terminate();
    Close();
    return 0;
}

// Routed messages end at their handler, while the taskbar message is handled and then still goes
// to TForm. Its number is tested for zero first, because an unregistered 0 would match WM_NULL.
LRESULT TMain_Form::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    for (const MessageRoute& route : kMessageRoutes)
        if (route.message == message)
            return (this->*route.handler)(wParam, lParam);
    if (g_taskbarCreatedMsg && message == g_taskbarCreatedMsg)
        OnTaskbarCreated(wParam, lParam);
    return TForm::WndProc(message, wParam, lParam);
}
