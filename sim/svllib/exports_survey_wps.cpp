// Site survey, Wi-Fi Protected Setup and the driver debug commands.
#include <algorithm>

#include "common/secure_wipe.h"
#include "sim/svllib/svl_call.h"
#include "sim/world/wps_pin.h"

using namespace svl;

namespace {

// Writes the visible networks as survey entries of the client's size (324 bytes for the
// current client, 320 for the classic one). filter: only SSIDs that start with it.
int Survey(SimContext& sim, World& w, void* table, int capacity, const std::string& filter) {
    // A return of 0 covers a null table, a world that is not ready and an empty survey alike; in
    // the first two cases nothing is read or written.
    if (!table || !w.Ready())
        return 0;
    size_t entrySize = sim.classic ? sizeof(SiteSurveyEntryClassic) : sizeof(SiteSurveyEntry);
    unsigned char* out = static_cast<unsigned char*>(table);
    int count = 0;
    for (size_t i : w.Visible()) {
        const NetworkSpec& n = w.Networks()[i];
        if (count == capacity)
            break;
        // Without a filter hidden networks are listed too; with one they are dropped whatever
        // their name. The comparison takes the first filter.size() characters, so "Home" keeps
        // "HomeNet-AES", and an SSID shorter than the filter fails it.
        if (!filter.empty() && (n.hidden || n.ssid.compare(0, filter.size(), filter) != 0))
            continue;
        SiteSurveyEntry entry;
        w.SurveyEntry(i, entry);
        // The entry is built in the larger layout and cut to entrySize, so the classic layout has
        // to match its leading bytes. The third entry (count 2) starts at byte 640 for the classic
        // client and 648 for the current one.
        std::memcpy(out + static_cast<size_t>(count) * entrySize, &entry, entrySize);
        ++count;
    }
    return count;
}

// The header of a debug command: kind, length, code and argument count.
constexpr int kDebugBlockHeader = static_cast<int>(offsetof(DebugCommandBlock, Arguments));

// A debug command as the journal shows it: its header and the non-empty argument slots within
// the bytes the caller gave.
std::string DebugBlockText(int length, const void* block) {
    // Run's arguments are built before its body runs, so this text needs the same bounds that
    // SV_DebugCmdSend checks later; a block outside them is shown only as a pointer and not read.
    if (!block || length < kDebugBlockHeader || length > kSvDebugBlockSize)
        return Out(block);
    DebugCommandBlock command{};
    std::memcpy(&command, block, static_cast<size_t>(length));
    std::string text = "{kind " + Int(command.Kind) + ", length " + Int(command.Length) + ", code " +
                       Int(command.Code) + ", count " + Int(command.ArgumentCount);
    // The division drops a slot the caller gave only in part: a header plus one and a half slots
    // shows one. The zeroed command keeps bytes past length from showing up as garbage.
    const int slots = (length - kDebugBlockHeader) / kDebugArgumentSlotSize;
    for (int i = 0; i < slots; ++i)
        if (command.Arguments[i][0])
            text += ", " + Text(command.Arguments[i], kDebugArgumentSlotSize);
    return text + "}";
}

} // namespace

extern "C" {

int SV_SiteSurveyEx(SvSurveyEntry* table, unsigned char* done, int reserved) {
    return Run("SV_SiteSurveyEx", Args(Out(table), Out(done), Int(reserved)), [&](SimContext& sim, World& w) {
        // While a survey is pending the table stays untouched and done is 0, so done, not the
        // count, tells the caller to ask again. A finished survey sets done to 1 even when it
        // found nothing.
        if (w.TakePendingSurvey()) {
            if (done)
                *done = 0;
            return 0;
        }
        int count = Survey(sim, w, table, kSvSurveyTableEntries, "");
        if (done)
            *done = 1;
        return count;
    });
}

// Answers at once: it does not take the pending survey, which stays for SV_SiteSurveyEx.
int SV_SiteSurvey_WS2(SvSurveyEntry* table, int reserved) {
    return Run("SV_SiteSurvey_WS2", Args(Out(table), Int(reserved)),
               [&](SimContext& sim, World& w) { return Survey(sim, w, table, kSvSurveyTableEntries, ""); });
}

int SV_AutoCfgScan(SvSurveyEntry* table, int reserved, const char* filterSsid) {
    return Run("SV_AutoCfgScan", Args(Out(table), Int(reserved), Text(filterSsid, kSvSsidSize)),
               [&](SimContext& sim, World& w) {
                   return Survey(sim, w, table, kSvAutoCfgTableEntries, Bounded(filterSsid, kSvSsidSize - 1));
               });
}

int SV_WS2_init(const char* ssid, const unsigned char* bssid) {
    return Run("SV_WS2_init", Args(Text(ssid, kSvSsidSize), Mac(bssid)), [&](SimContext&, World& w) {
        // Left empty for a null bssid, so WpsSelect can tell a missing address from one made of
        // zeros.
        std::optional<MacAddress> target;
        if (bssid) {
            MacAddress mac;
            std::memcpy(mac.data(), bssid, 6);
            target = mac;
        }
        w.WpsSelect(Bounded(ssid, kSvSsidSize - 1), target);
        // The selection is already stored here, so a 0 for a world that is not ready does not undo
        // it.
        return w.Ready() ? 1 : 0;
    });
}

int SV_Debug_Methodflag(int method) {
    return Run("SV_Debug_Methodflag", Int(method), [&](SimContext&, World& w) {
        // Both ends of the range are accepted; a method outside it leaves the earlier choice
        // standing.
        if (method < kWpsMethodPin || method > kWpsMethodPinFromAp)
            return 0;
        w.WpsSetMethod(method);
        return 1;
    });
}

int SV_GetPIN_WS2(char* pin) {
    return Run("SV_GetPIN_WS2", Out(pin), [&](SimContext&, World& w) {
        // The session starts before the PIN is handed out: if the start fails the buffer is left
        // alone, and a null pin still starts the session and returns 1.
        if (!w.WpsStart(""))
            return 0;
        if (pin)
            CopyOut(pin, kSvWpsPinSize, w.DevicePin());
        return 1;
    });
}

int SV_WPS(const char* pin) {
    return Run("SV_WPS", kRedacted,
               [&](SimContext&, World& w) { return pin && w.WpsStart(Bounded(pin, 8)) ? 1 : 0; });
}

char SV_WSC_Connect(WpsCredential* credential, int* state, char* apName) {
    return static_cast<char>(
        Run("SV_WSC_Connect", Args(Out(credential), Out(state), Out(apName)), [&](SimContext&, World& w) {
            // Each call is one poll. A finished session fills only credential, an unfinished one
            // only state and apName, and the return value says which to read.
            WpsResult r = w.WpsPoll();
            if (r.done) {
                if (credential)
                    *credential = r.credential;
                return 1;
            }
            if (state)
                *state = r.state;
            if (apName)
                CopyOut(apName, kSvSsidSize, r.apName);
            return 0;
        }));
}

int SV_WS2_stop(void) {
    return Run("SV_WS2_stop", "", [&](SimContext&, World& w) {
        w.WpsStop();
        return 1;
    });
}

char SV_Check_Session_Overlap(void) {
    return static_cast<char>(
        Run("SV_Check_Session_Overlap", "", [&](SimContext&, World& w) { return w.WpsOverlap() ? 1 : 0; }));
}

int SV_GEN_PIN(char* pin) {
    return Run("SV_GEN_PIN", Out(pin), [&](SimContext&, World& w) {
        // Checked first so that a refused call does not ask the world for a new PIN.
        if (!pin)
            return 0;
        CopyOut(pin, kSvWpsPinSize, w.NewDevicePin());
        return 1;
    });
}

// Reads up to nine bytes, so a text longer than eight is not mistaken for its first eight; SV_WPS
// cuts at eight instead.
int SV_VERIFY_PIN(const char* pin) {
    return Run("SV_VERIFY_PIN", kRedacted,
               [&](SimContext&, World&) { return pin && WpsPinValid(Bounded(pin, 9)) ? 1 : 0; });
}

int SV_WPSAPSurvey(WpsApEntry* table) {
    return Run("SV_WPSAPSurvey", Out(table), [&](SimContext&, World& w) {
        if (!table)
            return 0;
        int count = 0;
        for (size_t i : w.Visible()) {
            // Once the table is full the remaining networks are skipped, which keeps count within
            // kWpsApTableEntries.
            if (w.NetworkWps(i) == WpsMode::None || count == kWpsApTableEntries)
                continue;
            const NetworkSpec& n = w.Networks()[i];
            WpsApEntry& e = table[count++];
            // Zeroing supplies the terminator of a shorter SSID; one that fills e.Ssid completely
            // has none.
            std::memset(&e, 0, sizeof e);
            std::memcpy(e.Bssid, n.bssid.data(), 6);
            std::memcpy(e.Ssid, n.ssid.data(), std::min<size_t>(n.ssid.size(), sizeof e.Ssid));
        }
        return count;
    });
}

int SV_WPS_External_Registrar(const char* pin) {
    return Run("SV_WPS_External_Registrar", kRedacted,
               [&](SimContext&, World& w) { return pin && w.WpsStartRegistrar(Bounded(pin, 9)) ? 1 : 0; });
}

// Makes the same world call as SV_WPS_External_Registrar, so what sets the two sessions apart must
// be in the world beforehand, such as the method given to SV_Debug_Methodflag.
int SV_WPS_External_Registrar_Add_New_Device(const char* pin) {
    return Run("SV_WPS_External_Registrar_Add_New_Device", kRedacted,
               [&](SimContext&, World& w) { return pin && w.WpsStartRegistrar(Bounded(pin, 9)) ? 1 : 0; });
}

// Keeps the settings the next registrar session hands out; starts nothing.
int SV_WPS_Registrar_APConfig(WpsCredential credential) {
    std::string ssid = Bounded(credential.Ssid, sizeof credential.Ssid);
    const int result =
        Run("SV_WPS_Registrar_APConfig",
            Args(Text(ssid.c_str()), Hex(credential.Authentication), Hex(credential.Encryption), kRedacted),
            [&](SimContext&, World& w) {
                if (ssid.empty())
                    return 0;
                w.WpsSetRegistrarCredential(credential);
                return 1;
            });
    // The by-value credential holds the key, and the body reads it by reference, so the wipe has
    // to follow Run. The caller's own copy is not touched.
    WipeSecretBytes(&credential, sizeof credential);
    return result;
}

int SV_Get_HW_PBCStatus(void) {
    return Run("SV_Get_HW_PBCStatus", "",
               [&](SimContext&, World& w) { return w.HardwareButtonPressed() ? 1 : 0; });
}

int SV_Set_HW_PBCStatus(void) {
    return Run("SV_Set_HW_PBCStatus", "", [&](SimContext&, World& w) {
        w.SetHardwareButton(false);
        return 1;
    });
}

int SV_DebugCmdSend(int length, void* block) {
    return Run("SV_DebugCmdSend", Args(Int(length), DebugBlockText(length, block)),
               [&](SimContext& sim, World& w) {
                   // Comes before the checks, so even a refused command discards what was left of
                   // the previous reply.
                   sim.ClearDebugReply();
                   if (!block || length < kDebugBlockHeader || length > kSvDebugBlockSize || !w.Ready())
                       return 0;
                   DebugCommandBlock command{};
                   std::memcpy(&command, block, static_cast<size_t>(length));
                   const DebugReplyScript* script = w.DebugReplyFor(command.Code);
                   if (script && script->refuse)
                       return 0;
                   const std::string reply = script ? script->reply : std::string();
                   // A reply one byte longer than two full parts becomes three, the last holding
                   // one byte. No part exceeds kDebugReplyDataSize, which SV_DebuggCmdReturn
                   // relies on when it copies.
                   for (size_t at = 0; at < reply.size(); at += kDebugReplyDataSize)
                       sim.debugParts.push_back(reply.substr(at, kDebugReplyDataSize));
                   // A command without a script, or with an empty reply, still gets one empty
                   // part; otherwise SV_DebugCmdCheck would not report ready for it.
                   if (sim.debugParts.empty())
                       sim.debugParts.emplace_back();
                   sim.debugNotReady = script ? script->notReady : 0;
                   sim.debugPartLength = script ? script->partLength : 0;
                   return 1;
               });
}

int SV_DebugCmdCheck(int* ready) {
    return Run("SV_DebugCmdCheck", Out(ready), [&](SimContext& sim, World&) {
        if (!ready)
            return 0;
        // With debugNotReady at 2, two checks answer 0 and count down, and the third answers 1.
        // The return value only says that ready was written.
        const bool waiting = sim.debugNotReady > 0;
        if (waiting)
            --sim.debugNotReady;
        *ready = !waiting && sim.debugNextPart < sim.debugParts.size() ? 1 : 0;
        return 1;
    });
}

// The scripted reply, one part a call: status 2 while more follow, 0 with the last.
int SV_DebuggCmdReturn(void* reply) {
    return Run("SV_DebuggCmdReturn", Out(reply), [&](SimContext& sim, World&) {
        // Does not count debugNotReady down, so the caller must go through SV_DebugCmdCheck until
        // the wait is over.
        if (!reply || sim.debugNotReady > 0 || sim.debugNextPart >= sim.debugParts.size())
            return 0;
        const std::string& data = sim.debugParts[sim.debugNextPart++];
        DebugReplyBlock part{};
        // The index has already moved on, so this asks whether another part follows the one being
        // returned.
        part.Status = sim.debugNextPart < sim.debugParts.size() ? kDebugReplyMore : 0;
        part.PartLength = sim.debugPartLength ? sim.debugPartLength : static_cast<uint32_t>(data.size());
        std::memcpy(part.Data, data.data(), data.size());
        // Writes the whole block however short the part is, so reply needs room for a full
        // DebugReplyBlock.
        std::memcpy(reply, &part, sizeof part);
        return 1;
    });
}

} // extern "C"
