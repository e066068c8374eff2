// The stand-in's control functions for tests: inject notifications, drive the world, set
// the outcome of the next connect or scan, and read what it recorded.
#include <cstring>

#include "sim/wlanapi/control_api.h"
#include "sim/wlanapi/stand_in_service.h"

namespace {

// Returns the full length without the terminator, even when the text is cut, so a caller can
// measure first with a null buffer. "hello" with size 4 writes "hel" and a terminator and returns
// 5.
int CopyText(const std::string& text, char* out, DWORD size) {
    if (out == nullptr || size == 0) {
        return static_cast<int>(text.size());
    }
    const size_t n = std::min<size_t>(text.size(), size - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return static_cast<int>(text.size());
}

} // namespace

extern "C" {

void SimWlanInject(DWORD source, DWORD code, const GUID* guid, const void* data, DWORD size) {
    StandInService& s = StandInService::Get();
    StandInNotification n;
    n.source = source;
    n.code = code;
    {
        auto lock = s.Lock();
        n.guid = guid != nullptr ? *guid : s.InterfaceGuid(0);
    }
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    // Null data sends an empty payload, whatever the size says.
    if (bytes != nullptr) {
        n.data.assign(bytes, bytes + size);
    }
    s.Broadcast(n);
}

int SimWlanControl(const char* command, char* error, DWORD size) {
    StandInService& s = StandInService::Get();
    auto lock = s.Lock();
    const std::string result = s.world().Control(command != nullptr ? command : "");
    // Written on success too, so error then holds an empty string and not an older message.
    CopyText(result, error, size);
    return result.empty() ? 0 : -1;
}

void SimWlanSetValue(const char* key, const char* value) {
    StandInService& s = StandInService::Get();
    auto lock = s.Lock();
    // The prefix keeps these settings apart from other keys in the shared state. A null value is
    // stored as an empty one.
    s.world().Shared().Set(std::string("wlanapi.") + key, value != nullptr ? value : "");
}

void SimWlanFailNextConnect(DWORD reason) {
    StandInService& s = StandInService::Get();
    auto lock = s.Lock();
    s.failNextConnect = reason;
}

void SimWlanFailNextScan(void) {
    StandInService& s = StandInService::Get();
    auto lock = s.Lock();
    s.failNextScan = true;
}

void SimWlanFailIhvControl(int times) {
    StandInService& s = StandInService::Get();
    auto lock = s.Lock();
    s.ihvFailures = times;
}

int SimWlanIhvInputs(unsigned char* last, DWORD size) {
    StandInService& s = StandInService::Get();
    auto lock = s.Lock();
    // At most size bytes are copied, and last stays as it was when no call was made. The result
    // counts calls, not bytes.
    if (!s.ihvInputs.empty() && last != nullptr) {
        const std::vector<uint8_t>& input = s.ihvInputs.back();
        std::memcpy(last, input.data(), std::min<size_t>(input.size(), size));
    }
    return static_cast<int>(s.ihvInputs.size());
}

int SimWlanUserData(const char* profile, char* out, DWORD size) {
    StandInService& s = StandInService::Get();
    auto lock = s.Lock();
    auto data = s.UserData(profile != nullptr ? profile : "");
    // Stored but empty data gives 0, which keeps it distinct from the -1 for none.
    return data ? CopyText(*data, out, size) : -1;
}

int SimWlanJournal(char* out, DWORD size) {
    StandInService& s = StandInService::Get();
    auto lock = s.Lock();
    return CopyText(s.journal().Text(), out, size);
}

void SimWlanClearJournal(void) {
    StandInService& s = StandInService::Get();
    auto lock = s.Lock();
    s.journal().Clear();
}

} // extern "C"
