// SvlICS.dll over the simulated world: the network connections come from the scenario,
// the shared pair lives in the shared state. CheckICS is exported by name, the others by
// ordinal (svllib/svlics.def).
#include <windows.h>

#include <cstring>
#include <memory>

#include "sim/env/sim_env.h"
#include "sim/svllib/sim_exports.h"
#include "sim/world/ics.h"
#include "svllib/svlics.h"

namespace {

HMODULE g_module = nullptr;

// Opened on first use and again when the state file changes name (tests move it), always
// under the host's lock.
IcsHost::Hold Ics() {
    // A function static, so the host is built on the first call, after DllMain has stored g_module
    // for the scenario path.
    static IcsHost host(
        [] {
            // The file is loaded afresh in each call of this lambda. A scenario that fails to load
            // yields an empty list, so the host starts with no connections instead of an error.
            ScenarioResult loaded = LoadScenarioFile(SimScenarioPath(g_module));
            return loaded.ok ? loaded.scenario.icsConnections : std::vector<IcsSpec>{};
        },
        [](const std::string& path) { return std::make_unique<SharedState>(path, SimStateLock(path)); });
    return host.Open(SimStateFile());
}

// Reads at most limit bytes, so a caller's text without a terminator ends there. Null becomes an
// empty string.
std::string Bounded(const char* text, size_t limit) {
    return text ? std::string(text, strnlen(text, limit)) : "";
}

// Cuts the text to size - 1 characters and terminates it: with size 4, "abcdef" becomes "abc". The
// size must be at least 1, since size - 1 would wrap on 0.
void Copy(char* out, size_t size, const std::string& text) {
    size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

// Hands the result back, so an export can record its outcome and return it in one statement.
int Journal(const char* function, const std::string& arguments, int result) {
    SvSim_JournalAdd(function, arguments.c_str(), std::to_string(result).c_str());
    return result;
}

// Keeps null apart from an empty string in the journal: null without quotes against "".
std::string Quoted(const char* text, size_t limit) {
    return text ? "\"" + Bounded(text, limit) + "\"" : "null";
}

} // namespace

extern "C" {

int CheckICS(void) {
    IcsHost::Hold ics = Ics();
    return Journal("CheckICS", "", ics->Check() ? 1 : 0);
}

int EnumICSConnections(const char* privateConnection, IcsConnectionEntry* table, int* count, int uiType) {
    // Built before the pointers are checked, so that a refused call is journaled with its
    // arguments too. The output pointers appear just as "out".
    std::string arguments =
        Quoted(privateConnection, kIcsPrivateNameSize) + ", out, out, " + std::to_string(uiType);
    if (!privateConnection || !table || !count)
        return Journal("EnumICSConnections", arguments, 0);
    IcsHost::Hold ics = Ics();
    std::vector<IcsConnectionEntry> list = ics->Enumerate(Bounded(privateConnection, kIcsPrivateNameSize));
    for (size_t i = 0; i < list.size(); ++i)
        table[i] = list[i];
    *count = static_cast<int>(list.size());
    return Journal("EnumICSConnections", arguments, 1);
}

int SetICSSharing(int enable, const char* privateConnection, const char* publicConnection) {
    std::string arguments = std::to_string(enable) + ", " + Quoted(privateConnection, kIcsPrivateNameSize) +
                            ", " + Quoted(publicConnection, kIcsPublicNameSize);
    IcsHost::Hold ics = Ics();
    // The null checks come first, so SetSharing does not run on a missing name. An empty name does
    // reach it.
    bool ok = privateConnection && publicConnection &&
              ics->SetSharing(enable != 0, Bounded(privateConnection, kIcsPrivateNameSize),
                              Bounded(publicConnection, kIcsPublicNameSize));
    return Journal("SetICSSharing", arguments, ok ? 1 : 0);
}

int GetICSSharing(int* enabled, char* privateConnection, char* publicConnection) {
    if (!enabled || !privateConnection || !publicConnection)
        return Journal("GetICSSharing", "out, out, out", 0);
    IcsHost::Hold ics = Ics();
    // One copy of the pair feeds all three outputs, so the flag and the names belong to the same
    // state.
    IcsPair pair = ics->Sharing();
    *enabled = pair.enabled ? 1 : 0;
    // The entry takes no buffer sizes: the caller's buffers must have the sizes that svlics.h
    // fixes.
    Copy(privateConnection, kIcsPrivateNameSize, pair.privateConnection);
    Copy(publicConnection, kIcsPublicNameSize, pair.publicConnection);
    return Journal("GetICSSharing", "out, out, out", 1);
}

int GetICSDefaultPublic(char* publicConnection, int size) {
    // A size of zero or less must stop here, because the cast below would turn a negative size
    // into a huge one.
    if (!publicConnection || size <= 0)
        return Journal("GetICSDefaultPublic", "out, " + std::to_string(size), 0);
    IcsHost::Hold ics = Ics();
    Copy(publicConnection, static_cast<size_t>(size), ics->DefaultPublic());
    return Journal("GetICSDefaultPublic", "out, " + std::to_string(size), 1);
}

int SetICSPublic(const char* publicConnection) {
    IcsHost::Hold ics = Ics();
    // A null name arrives as an empty string, and the entry answers 1 whatever name it got.
    ics->SetPublic(Bounded(publicConnection, kIcsPublicNameSize));
    return Journal("SetICSPublic", Quoted(publicConnection, kIcsPublicNameSize), 1);
}

int DisableICS(void) {
    IcsHost::Hold ics = Ics();
    ics->DisableAll();
    return Journal("DisableICS", "", 1);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH)
        g_module = instance;
    return TRUE;
}

} // extern "C"
