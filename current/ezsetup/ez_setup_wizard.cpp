/*
 * Connects the step order in RunEzSetupFlow with the real dialogs, the frame's callbacks and the
 * profile pages. The step dialogs are members that live as long as the wizard, so their answers
 * remain readable after each one closes. ShowStep first lets Prepare carry earlier answers into
 * the next dialog, then runs it modally; Settings and SetSummarySource later pick the answers of
 * the advanced or the normal path. The end actions pass on to the access-point page, the station
 * view's profile page, the sharing library or the shared TCP/IP request.
 */
#include "current/ezsetup/ez_setup_wizard.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/shell_driver.h"
#include "current/engine/runtime/svl_ics_library.h"
#include "current/pages/page_texts.h"
#include "current/pages/wlan_ap_general_page.h"
#include "current/pages/wlan_ap_set_view.h"
#include "current/pages/wlan_set_view.h"

#include <cstring>

namespace {

// Bounds the wait for the network step's survey at the wizard's end.
constexpr unsigned kSurveyEndWaitMs = 30000;

// One observer serves every wizard, as it is kept outside the objects.
EzSetupWizard::StepObserver& Observer() {
    static EzSetupWizard::StepObserver observer;
    return observer;
}

struct Heading {
    const char* section;
    const char* name;
    const char* description;
};
constexpr char kSettingsName[] = "Wireless network properties:";
constexpr char kSettingsDescription[] = "Setting AP the mode parameter.";
constexpr char kKeyName[] = "Wireless network security:";
constexpr char kKeyDescription[] = "This network requires a key for the following.";

// The built-in texts are the defaults for the language file's "StepName" and "Description" entries
// in the given section.
void SetHeading(CEzsetupStep& step, const Heading& h) {
    step.StepName = LanguageText(h.section, "StepName", h.name);
    step.Description = LanguageText(h.section, "Description", h.description);
}

} // namespace

EzSetupWizard::EzSetupWizard(EzSetupFrameCalls frame) : m_frame(std::move(frame)) {
    SetHeadings();
    opMode.Choice = -1;
    // The sharing page belongs to the access-point view, so that view must outlive the wizard;
    // without a view the pointer is null.
    connection.SharingPage = m_frame.apView ? &m_frame.apView->m_icsPage : nullptr;
    network.StationView = m_frame.stationView;
}

EzSetupWizard::~EzSetupWizard() {
    // The wait comes first, before any step window is destroyed and before the network member
    // itself goes after this body.
    network.WaitForSurvey(kSurveyEndWaitMs);
    for (CEzsetupStep* step : std::initializer_list<CEzsetupStep*>{
             &opMode, &network, &tcpip, &userMode, &advancedSettings, &normalSettings, &advancedKey,
             &normalKey, &summary, &connection, &finish}) {
        // The handle alone is not proof of a window, so IsWindow is asked as well before
        // destroying it.
        if (step->m_hWnd && ::IsWindow(step->m_hWnd))
            step->DestroyWindow();
    }
}

void EzSetupWizard::SetStepObserver(StepObserver observer) {
    Observer() = std::move(observer);
}

void EzSetupWizard::SetHeadings() {
    // Only the description depends on whether access-point mode is enabled; the step name below
    // comes from the same section in both cases.
    const std::string opDescription =
        g_apModeEnabled
            ? LanguageText("EzsetupOpMode", "Description", "Choice work in AP or Station Mode.")
            : LanguageText("EzsetupStype", "Description", "Choose work in Infrastructure or Ad-Hoc Mode.");
    opMode.StepName = LanguageText("EzsetupOpMode", "StepName", "Select Operation Mode:");
    opMode.Description = opDescription;
    SetHeading(network, {"EzsetupWNetwork", "Select the IBSS connection list:", "Click on item to select."});
    SetHeading(tcpip, {"EzsetupTcpip", "Setup TCP/IP:", "Chooses automatic or manual obtains IP."});
    SetHeading(userMode, {"EzsetupApUserMode", "Setup a wireless network:", "Select the Setting Mode."});
    SetHeading(advancedKey, {"EzsetupApAKeySet", kKeyName, kKeyDescription});
    SetHeading(normalKey, {"EzsetupApAKeySet", kKeyName, kKeyDescription});
    SetHeading(advancedSettings, {"EzsetupApASet", kSettingsName, kSettingsDescription});
    SetHeading(normalSettings, {"EzsetupApNset", kSettingsName, kSettingsDescription});
    SetHeading(summary, {"EzsetupApShowInfo", "Show Setting Information:", "Confirms the parameter."});
    SetHeading(connection,
               {"EzsetupApInetList", "Select the internet connection list:", "Click on item to select."});
    SetHeading(finish, {"EzsetupApFin", "Finish:", "Confirms the parameter."});
}

// Copies what a step needs from earlier ones each time it is about to be shown, so an answer
// changed after Back reaches the later steps.
CEzsetupStep& EzSetupWizard::Prepare(EzStep step) {
    switch (step) {
    case EzStep::kOpMode:
        return opMode;
    case EzStep::kNetwork:
        network.Mode = opMode.Choice;
        return network;
    case EzStep::kTcpip:
        return tcpip;
    case EzStep::kUserMode:
        return userMode;
    case EzStep::kAdvSet:
        return advancedSettings;
    case EzStep::kNormSet:
        return normalSettings;
    case EzStep::kAdvKey:
        // The key step checks the key by cipher, so it must get the one chosen in its own path's
        // settings step.
        advancedKey.Cipher = advancedSettings.Cipher;
        return advancedKey;
    case EzStep::kNormKey:
        normalKey.Cipher = normalSettings.Cipher;
        return normalKey;
    case EzStep::kAdvSummary:
    case EzStep::kNormSummary:
        return summary;
    case EzStep::kConnection:
        return connection;
    case EzStep::kFinish:
    case EzStep::kEnd:
        break;
    }
    // The summary's pointers are null until SetSummarySource has run, which gives empty texts. The
    // flow calls it before every way to the finish step.
    finish.Ssid = summary.Ssid ? *summary.Ssid : std::string();
    finish.KeyText = summary.KeyText ? *summary.KeyText : std::string();
    finish.Connection =
        EzConnectionDevice(connection.Connections, connection.ConnectionCount, connection.Selected);
    return finish;
}

int EzSetupWizard::ShowStep(EzStep step) {
    CEzsetupStep& dialog = Prepare(step);
    // The observer runs before DoModal, which returns only when the step has ended. It gets the
    // prepared dialog, though its window doesn't exist yet.
    if (Observer())
        Observer()(step, dialog);
    return static_cast<int>(dialog.DoModal());
}

bool EzSetupWizard::FrameGone() {
    // A frame that gave no callback counts as gone, which ends the flow right after its first
    // step.
    return !m_frame.gone || m_frame.gone();
}

bool EzSetupWizard::IsApMode() {
    return CurrentShellDriver().ApGetIsApMode();
}

void EzSetupWizard::SwitchToStation() {
    if (m_frame.switchToStation)
        m_frame.switchToStation();
}

void EzSetupWizard::SwitchToAccessPoint() {
    if (m_frame.switchToAccessPoint)
        m_frame.switchToAccessPoint();
}

EzApSettings EzSetupWizard::Settings(bool advanced) {
    if (advanced)
        return {advancedSettings.Ssid, advancedSettings.Cipher, advancedSettings.ChannelIndex,
                advancedSettings.AuthIndex};
    // The normal path has no channel or authentication choice; AccessPointAnswers ignores these
    // two zeros and uses its own values.
    return {normalSettings.Ssid, normalSettings.Cipher, 0, 0};
}

void EzSetupWizard::SetSummarySource(bool advanced) {
    // Addresses are stored, not copies, so the summary and finish steps see the latest name and
    // key text even after the user has gone back and changed them.
    summary.Ssid = advanced ? &advancedSettings.Ssid : &normalSettings.Ssid;
    summary.KeyText = advanced ? &advancedKey.KeyText : &normalKey.KeyText;
}

std::string EzSetupWizard::ConnectionName(int index) {
    // Covers both -1, for nothing chosen, and an index past the end of the list.
    if (index < 0 || index >= connection.ConnectionCount)
        return {};
    const IcsConnectionEntry& entry = connection.Connections[index];
    // The length is bounded by the field's size, so a name that fills it without a terminator is
    // not read past its end.
    return std::string(entry.ConnectionName, strnlen(entry.ConnectionName, sizeof entry.ConnectionName));
}

void EzSetupWizard::HandOverTcpip() {
    TcpipRequest request;
    request.nicName = g_nicName.Get();
    request.dhcp = tcpip.ObtainIp;
    request.ip = tcpip.IpText;
    request.mask = tcpip.MaskText;
    request.gateway = tcpip.GatewayText;
    request.dns = tcpip.DnsText;
    // The request is complete and stored before the pending flag is raised, so code that acts on
    // the flag finds the new values.
    g_tcpipSetArgs.Set(std::move(request));
    g_tcpipSetPending = 1;
}

bool EzSetupWizard::SetModeProfile(const ModeProfileAnswers& answers) {
    return CWLanAPGeneralPage::SetModeProfile(answers);
}

void EzSetupWizard::RestoreModeProfile() {
    ProfileRecord record;
    // Zeroed first so that no field holds leftover stack bytes when the record is stored again.
    std::memset(&record, 0, sizeof record);
    CWLanAPGeneralPage::GetModeProfile(&record);
    CWLanAPGeneralPage::StoreModeProfile(&record);
}

int EzSetupWizard::DefaultProfileIndex() {
    // Without a station view the answer is -1, the value for which the flow's Restore connects
    // nothing.
    return m_frame.stationView ? m_frame.stationView->m_profilePage.GetDefaultIndex() : -1;
}

void EzSetupWizard::ConnectProfileAt(int index) {
    if (m_frame.stationView)
        m_frame.stationView->m_profilePage.ConnectProfileAt(index);
}

void EzSetupWizard::StartIcsSetup(const std::string& connectionName) {
    if (m_frame.startIcsSetup)
        m_frame.startIcsSetup(connectionName);
}

void EzSetupWizard::DisableIcs() {
    svl_ics::Disable();
}
