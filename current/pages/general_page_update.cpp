/*
 * Builds one ordered list of control changes per refresh. UpdateGeneralPage optionally blanks the
 * link controls, then appends status and SSID, transmit power, link and addresses; each helper
 * either names a control or leaves it as the page last showed it. A control can appear more than
 * once, so the list must be applied in order for the last value to win. The context carries the
 * transmit-power percentage, the throughput baseline and the SoftAP GUID text from one refresh to
 * the next.
 */
#include "current/pages/general_page_update.h"

#include "current/pages/link_speed_text.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

constexpr int kOsCodeWindows2000 = 103;
constexpr int kOsCodeWithVirtualWifi = 109;
constexpr char kNotAvailable[] = "N/A";
constexpr char kNoAddress[] = "0.0.0.0";

// The second block's address texts, and them with its description and labels.
constexpr int kSecondBlockTexts[] = {IDC_GP_SECOND_IP, IDC_GP_SECOND_MASK, IDC_GP_SECOND_GATEWAY};
constexpr int kSecondBlock[] = {IDC_GP_SECOND_DESCRIPTION,  IDC_GP_SECOND_IP,       IDC_GP_SECOND_MASK,
                                IDC_GP_SECOND_GATEWAY,      IDC_GP_SECOND_IP_LABEL, IDC_GP_SECOND_MASK_LABEL,
                                IDC_GP_SECOND_GATEWAY_LABEL};

struct AddressBlock {
    int description, ip, mask, gateway;
};
constexpr AddressBlock kFirstBlock = {IDC_GP_FIRST_DESCRIPTION, IDC_GP_FIRST_IP, IDC_GP_FIRST_MASK,
                                      IDC_GP_FIRST_GATEWAY};
constexpr AddressBlock kSecond = {IDC_GP_SECOND_DESCRIPTION, IDC_GP_SECOND_IP, IDC_GP_SECOND_MASK,
                                  IDC_GP_SECOND_GATEWAY};

struct EntryTexts {
    std::string ip, gateway, mask, name, description;
};

EntryTexts TextsOf(const IpInfoEntry& e) {
    EntryTexts t;
    t.ip = FieldText(e.IpAddressText, sizeof e.IpAddressText);
    t.mask = FieldText(e.SubnetMaskText, sizeof e.SubnetMaskText);
    t.name = FieldText(e.AdapterNameText, sizeof e.AdapterNameText);
    t.description = FieldText(e.DescriptionText, sizeof e.DescriptionText);
    // An adapter without an address shows no gateway.
    if (t.ip != kNoAddress)
        t.gateway = FieldText(e.GatewayText, sizeof e.GatewayText);
    return t;
}

// Writes all four texts, empty ones included, so nothing of an earlier adapter stays in the block;
// MergeEntry is the variant that keeps old texts.
void ShowEntry(GeneralPageChanges& out, const AddressBlock& block, const EntryTexts& e) {
    out.Text(block.description, e.description);
    out.Text(block.ip, e.ip);
    out.Text(block.mask, e.mask);
    out.Text(block.gateway, e.gateway);
}

// Only the texts the entry has replace what the block showed; the gateway always does.
void MergeEntry(GeneralPageChanges& out, const AddressBlock& block, const EntryTexts& e) {
    if (!e.description.empty())
        out.Text(block.description, e.description);
    if (!e.ip.empty())
        out.Text(block.ip, e.ip);
    if (!e.mask.empty())
        out.Text(block.mask, e.mask);
    out.Text(block.gateway, e.gateway);
}

void ShowSecondBlock(GeneralPageChanges& out, bool show) {
    for (int id : kSecondBlock)
        out.Show(id, show);
}

std::string Upper(std::string text) {
    // The lambda takes unsigned char because toupper is undefined for negative values other than
    // EOF, which a plain char above 127 can become.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// While the link state is busy or the adapter is not ready the control keeps its text. With
// neither display switched on the text is emptied, and the percentage takes precedence when both
// are.
void UpdateTxPower(GeneralPageDriver& d, GeneralPageContext& c, GeneralPageChanges& out) {
    if (c.linkStateBusy || !c.adapterReady)
        return;
    std::string text;
    if (c.txPowerShown) {
        // 0 stands for "not known yet": the driver is asked and its answer kept in the context, so
        // later refreshes reuse it until it is 0 again.
        if (c.txPowerPercent == 0)
            c.txPowerPercent = d.TxPowerPercentage();
        text = TxPowerPercentText(c.txPowerPercent);
    } else if (c.ccxTxPowerShown) {
        text = TxPowerDbmText(d.TxPowerDbm());
    }
    out.Text(IDC_GP_TX_POWER, text);
}

void UpdateLink(GeneralPageDriver& d, GeneralPageContext& c, GeneralPageChanges& out) {
    if (!(c.linked && c.adapterReady)) {
        out.Text(IDC_GP_NETWORK_TYPE, kNotAvailable);
        out.Text(IDC_GP_MAC_ADDRESS, "");
        out.Text(IDC_GP_ENCRYPTION, kNotAvailable);
        out.Text(IDC_GP_SPEED, kNotAvailable);
        out.Text(IDC_GP_SIGNAL_TEXT, "");
        out.Text(IDC_GP_QUALITY_TEXT, "");
        out.Bar(IDC_GP_SIGNAL_BAR, 0);
        out.Bar(IDC_GP_QUALITY_BAR, 0);
        // The baseline follows the counters while there is no link, so the first linked refresh
        // counts only the bytes moved since the last unlinked one.
        c.baseline = d.ExtendedStatistics();
        out.Text(IDC_GP_THROUGHPUT, "");
        return;
    }
    out.Text(IDC_GP_NETWORK_TYPE, c.typeText);
    out.Text(IDC_GP_MAC_ADDRESS, d.MacAddressText());
    // If the driver leaves the value alone, -1 falls to the default case of EncryptionNameOf and
    // shows the "none" text.
    int encryption = -1;
    int authentication = 0;
    d.SecurityInfo(encryption, authentication);
    out.Text(IDC_GP_ENCRYPTION, EncryptionNameOf(encryption, c.encryption));

    const int rate = d.DynamicRate();
    const bool txRxForm = ChipReportsRxRate(c.chipCode) && c.osCode >= kOsCodeWindows2000;
    // The receive rate is asked for only when both the chip and the OS code allow the two-rate
    // form; otherwise 0 is passed on.
    const int rxRate = txRxForm ? d.RxRate() : 0;
    out.Text(IDC_GP_SPEED, LinkSpeedText(rate, rxRate, txRxForm));

    int signal = 0;
    int quality = 0;
    d.SignalInfo(signal, quality);
    out.Text(IDC_GP_SIGNAL_TEXT, std::to_string(signal) + "%");
    out.Text(IDC_GP_QUALITY_TEXT, std::to_string(quality) + "%");
    out.Bar(IDC_GP_SIGNAL_BAR, signal);
    out.Bar(IDC_GP_QUALITY_BAR, quality);

    if (c.throughputShown) {
        // One reading serves as the end of this interval and the start of the next, so no bytes
        // are skipped or counted twice between refreshes.
        const ThroughputCounters now = d.ExtendedStatistics();
        out.Text(IDC_GP_THROUGHPUT, ThroughputShareText(c.baseline, now, LinkHalfMbps(rate)));
        c.baseline = now;
    }
}

void UpdateAddresses(GeneralPageDriver& d, GeneralPageContext& c, GeneralPageChanges& out) {
    if (!c.adapterReady) {
        if (c.vwifiEnabled) {
            ShowSecondBlock(out, true);
            out.Show(IDC_GP_FIRST_DESCRIPTION, true);
            for (int id : kSecondBlockTexts)
                out.Text(id, kNoAddress);
        } else {
            ShowSecondBlock(out, false);
            // With virtual WiFi off, the first description is hidden only below
            // kOsCodeWithVirtualWifi; from that code on its visibility is left as it was.
            if (c.osCode < kOsCodeWithVirtualWifi)
                out.Show(IDC_GP_FIRST_DESCRIPTION, false);
        }
        for (int id : {IDC_GP_FIRST_IP, IDC_GP_FIRST_MASK, IDC_GP_FIRST_GATEWAY})
            out.Text(id, kNoAddress);
        out.Text(IDC_GP_MAC_ADDRESS, "");
        out.Text(IDC_GP_ENCRYPTION, kNotAvailable);
        return;
    }
    // Cleared as soon as the adapter is ready, before the query and whatever its outcome.
    c.needsFull = false;
    IpInfoRecord record;
    // Zeroed so that an entry the query does not fill reads as empty texts; an empty name in entry
    // 1 is what tells the layout choice that there is no second adapter.
    std::memset(&record, 0, sizeof record);
    uint8_t mac[6] = {};
    d.MacAddress(mac);
    // A failed query names no address control, so the page goes on showing the previous addresses.
    if (!d.IpInformation(mac, record))
        return;

    AddressBlockFacts facts{c.osCode, c.vwifiEnabled, !TextsOf(record.Entry[1]).name.empty(), false};
    uint8_t softApMac[6] = {};
    // The SoftAP's MAC is asked for under exactly the conditions in which ChooseAddressLayout gets
    // as far as reading softApMacRead.
    if (facts.osCode >= kOsCodeWithVirtualWifi && facts.vwifiEnabled && !facts.entry1Named)
        facts.softApMacRead = d.SoftApMacAddress(softApMac);

    switch (ChooseAddressLayout(facts)) {
    case AddressLayout::Entry1ThenEntry0:
        ShowEntry(out, kFirstBlock, TextsOf(record.Entry[1]));
        out.Show(IDC_GP_FIRST_DESCRIPTION, true);
        // The second block's texts are filled only when it is about to be shown; the
        // ShowSecondBlock call below hides it otherwise.
        if (c.vwifiEnabled)
            ShowEntry(out, kSecond, TextsOf(record.Entry[0]));
        ShowSecondBlock(out, c.vwifiEnabled);
        break;
    case AddressLayout::SoftApSecondBlock: {
        // The same record: what the second query leaves alone stays from the first.
        d.IpInformation(softApMac, record);
        const std::string guid = Upper(d.SoftApGuid());
        // An empty answer keeps the GUID text of an earlier refresh.
        if (!guid.empty())
            c.softApGuidText = "{" + guid + "}";
        const EntryTexts entry0 = TextsOf(record.Entry[0]);
        // The GUID decides which entry belongs to the SoftAP: entry 0 if its name contains it,
        // else entry 1, which is also the result for an empty GUID. The first block's texts are
        // not touched in this layout.
        MergeEntry(out, kSecond, SoftApIsEntry0(guid, entry0.name) ? entry0 : TextsOf(record.Entry[1]));
        out.Show(IDC_GP_FIRST_DESCRIPTION, true);
        ShowSecondBlock(out, true);
        break;
    }
    case AddressLayout::Entry0Only:
        ShowEntry(out, kFirstBlock, TextsOf(record.Entry[0]));
        out.Show(IDC_GP_FIRST_DESCRIPTION, false);
        ShowSecondBlock(out, false);
        break;
    }
}

} // namespace

const int kGeneralPageAddressTexts[6] = {IDC_GP_FIRST_IP,  IDC_GP_FIRST_MASK,  IDC_GP_FIRST_GATEWAY,
                                         IDC_GP_SECOND_IP, IDC_GP_SECOND_MASK, IDC_GP_SECOND_GATEWAY};

GeneralPageChanges UpdateGeneralPage(GeneralPageDriver& d, GeneralPageContext& c, bool force) {
    GeneralPageChanges out;
    // The blanks go in ahead of the real values, so a control that a later helper skips ends up
    // blank instead of stale. The baseline is taken anew as well, so a throughput text added by
    // UpdateLink covers only what moved since this reading.
    if (force) {
        out.Text(IDC_GP_NETWORK_TYPE, kNotAvailable);
        for (int id : {IDC_GP_ENCRYPTION, IDC_GP_MAC_ADDRESS, IDC_GP_SIGNAL_TEXT, IDC_GP_QUALITY_TEXT})
            out.Text(id, "");
        out.Bar(IDC_GP_SIGNAL_BAR, 0);
        out.Bar(IDC_GP_QUALITY_BAR, 0);
        c.baseline = d.ExtendedStatistics();
        out.Text(IDC_GP_THROUGHPUT, "");
    }
    out.Text(IDC_GP_STATUS, c.statusText);
    out.Text(IDC_GP_SSID, c.ssidText);
    UpdateTxPower(d, c, out);
    UpdateLink(d, c, out);
    UpdateAddresses(d, c, out);
    return out;
}

int StartTxPowerPercent(const char* storedText, GeneralPageDriver& driver) {
    const int stored = StoredTxPowerPercent(storedText);
    // 0 can mean "nothing usable stored" because accepted percentages start at 1.
    if (stored == 0)
        return driver.TxPowerPercentage();
    driver.SetTxPowerPercentage(stored);
    return stored;
}

std::string TxPowerPercentText(int percent) {
    return std::to_string(percent) + " %";
}

std::string FieldText(const char* field, size_t size) {
    // strnlen never reads past the field: an 8-byte field holding 8 characters and no terminator
    // yields all 8, while "AB" followed by zeros yields 2.
    return std::string(field, strnlen(field, size));
}
