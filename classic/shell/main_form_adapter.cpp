// The Adapter page: the wireless mode (and the hidden preamble, power-save, channel-plan and
// threshold controls) from and to the driver, Save re-linking the current profile, and the
// hidden Advanced sheet's Apply and Set Default.
#include "classic/profiles/classic_profiles.h"
#include "classic/shell/classic_wait.h"
#include "classic/shell/main_form.h"
#include "common/wipe_on_exit.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

#include <cstring>

using namespace sv::vcl;

namespace {

constexpr int kFragmentMinimum = 256;
constexpr int kThresholdMaximum = 2432;
constexpr unsigned kBeforeModeMs = 1;

const char* const kPowerSaveItems[] = {"None", "Max", "Min"};
const char* const kChannelPlans[] = {"FCC", "IC",   "ETSI",   "Spain", "France",
                                     "MKK", "MKK1", "Israel", "TELEC"};

std::string SelectedText(const TComboBox& box) {
    const int index = box.ItemIndex;
    return index >= 0 && index < box.Items.Count() ? box.Items[index] : std::string();
}

// Selects an item by a driver's index; a value outside the list leaves the box as it is.
void SelectIfListed(TComboBox& box, int index) {
    if (index >= 0 && index < box.Items.Count())
        box.ItemIndex = index;
}

// Track bar mirroring: the selection ends at the position, which the edit shows.
void MirrorTrackBar(TTrackBar& bar, TEdit& edit) {
    bar.SelEnd = bar.Position;
    edit.Text = std::to_string(bar.Position.Get());
}

} // namespace

void TMain_Form::SetupAdapterPage() {
    for (const char* item : kPowerSaveItems)
        PowerSave_check->Items.Add(item);
    for (const char* plan : kChannelPlans)
        Channel_Plan_check->Items.Add(plan);
    Fragment_TrackBar->Max = kThresholdMaximum;
    Fragment_TrackBar->Min = kFragmentMinimum;
    RTS_TrackBar->Max = kThresholdMaximum;
}

void TMain_Form::LoadAdapterSettings() {
    mode_check->Items.Clear();
    m_modeItems.clear();
    Fragment_TrackBar->Frequency = kFragmentTickFrequency;
    RTS_TrackBar->Frequency = kRtsTickFrequency;

    const int supported = SV_GetSupportedWirelessMode();
    const int current = static_cast<signed char>(SV_GetWirelessMode());
    // Each item keeps its mode: the list holds only the adapter's modes, so a position says
    // nothing about the mode.
    m_modeItems = WirelessModeItems(supported);
    for (const WirelessModeItem& item : m_modeItems)
        mode_check->Items.Add(item.captionLabel ? Text(item.captionLabel) : item.fixedText);
    if (m_modeItems.empty()) {
        mode_check->Text = "";
        return;
    }
    mode_check->ItemIndex = WirelessModeItemIndex(m_modeItems, current);

    const int powerSave = SV_GetPowerSaveMode();
    if (powerSave >= 0 && powerSave < kPowerSaveModes)
        PowerSave_check->ItemIndex = powerSave;
    Preamble_mode_check->ItemIndex = PreambleItemOfDriver(SV_GetPreambleMode());
    int plan = -1;
    int channel = 0;
    SV_GetStatusChannelInfo(&plan, &channel);
    SelectIfListed(*Channel_Plan_check, plan);

    const int fragment = SV_GetFragmentationThreshold();
    Frag_thres_edit->Text = std::to_string(fragment);
    Fragment_TrackBar->Position = fragment;
    const int rts = SV_GetRTSThreshold();
    RTS_thres_edit->Text = std::to_string(rts);
    RTS_TrackBar->Position = rts;
}

void TMain_Form::ApplyAdapterSettings() {
    const int powerSave = PowerSaveDriverOfText(SelectedText(*PowerSave_check));
    if (powerSave >= 0 && SV_GetPowerSaveMode() != powerSave)
        SV_SetPowerSaveMode(powerSave);

    if (mode_check->Items.Count() < 2)
        return;
    const int item = mode_check->ItemIndex;
    if (item >= 0 && item < static_cast<int>(m_modeItems.size())) {
        const int mode = m_modeItems[static_cast<size_t>(item)].mode;
        const BandFlags bands = WirelessModeBands(mode);
        SV_EnableWirelessMode(bands.a, bands.b, bands.g);
        WaitWithMessages(kBeforeModeMs);
        // Set on every apply, changed or not.
        SV_SetWirelessMode(mode);
        SV_SetAdhocDefaultWirelessMode(mode);
    }

    const int preamble = PreambleDriverOfItem(Preamble_mode_check->ItemIndex);
    if (preamble >= 0 && SV_GetPreambleMode() != preamble) {
        SV_SetPreambleMode(preamble);
        SV_Rescan();
    }
}

void TMain_Form::SetAdapterDefaults() {
    // Nothing goes to the driver until Apply or Save.
    SelectIfListed(*mode_check, 1);
    power_save_n->Checked = true;
    Preamble_mode_check->ItemIndex = PreambleItemOfDriver(1);
    SelectIfListed(*Channel_Plan_check, SV_GetStatusPermanentChannelSet());
    Frag_thres_edit->Text = std::to_string(kDefaultThreshold);
    RTS_thres_edit->Text = std::to_string(kDefaultThreshold);
    Fragment_TrackBar->Position = kDefaultThreshold;
    RTS_TrackBar->Position = kDefaultThreshold;
}

void TMain_Form::L04_Save_BtnClick(TObject* Sender) {
    ApplyAdapterSettings();
    // Linking the current profile again through the Windows service applies the new mode.
    ProfileRecord current;
    std::memset(&current, 0, sizeof current);
    WipeOnExit wipe(current);
    ReadStructProfile(&current);
    AcmLinkProfile(current);
}

void TMain_Form::Button3Click(TObject* Sender) {
    ApplyAdapterSettings();
}

void TMain_Form::Advance_defaultClick(TObject* Sender) {
    SetAdapterDefaults();
}

void TMain_Form::Fragment_TrackBarChange(TObject* Sender) {
    MirrorTrackBar(*Fragment_TrackBar, *Frag_thres_edit);
}

void TMain_Form::RTS_TrackBarChange(TObject* Sender) {
    MirrorTrackBar(*RTS_TrackBar, *RTS_thres_edit);
}
