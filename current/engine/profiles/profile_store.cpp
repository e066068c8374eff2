/*
 * Moves the client's profiles, MAC filter list and per-station values between memory and the
 * registry. A load or save first names its keys from the globals through CurrentValueKeys, opens
 * one below storeRoot, and wraps it in a RegistryProfileKey for the shared value and table
 * functions. The mode and mesh functions only supply inputs to the rules in mode_profiles.h: a
 * registry-backed store, a copy of the global settings and, for LoadModeProfile, the driver. The
 * root, the driver pointer and the placeholder name are shared by all calls, so set them before
 * the first call that depends on them.
 */
#include "current/engine/profiles/profile_store.h"

#include <winsock2.h> // before <windows.h>

#include "common/profile_value.h"
#include "common/mac_text.h"
#include "current/engine/profiles/mode_profiles.h"
#include "current/engine/profiles/profile_store_keys.h"
#include "current/engine/profiles/profile_table.h"
#include "platform/win/registry_profile_key.h"
#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "platform/win/protected_registry_key.h"
#include "platform/win/registry_key.h"

#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>
#include <vector>

using sv::win::RegistryKey;

namespace {

constexpr char kSoftwareKey[] = "Software\\SvWLan";
constexpr char kComputerNameKey[] = "System\\CurrentControlSet\\Control\\ComputerName\\ComputerName";
// Another text here would make CreateDataFolder use a different folder and leave files in the
// present one behind.
constexpr char kDataFolderName[] = "T-914v3_F7284001-4AEB-4653-B388-54344DC694ED";
constexpr size_t kAdapterKeyChars = 4;
constexpr unsigned long kComputerNameSize = 256;

// The profile, filter and per-station keys hang from this root. The computer name does not:
// GetComputerNameFromRegistry reads HKEY_LOCAL_MACHINE directly, so moving the root does not
// redirect that read.
HKEY storeRoot = HKEY_LOCAL_MACHINE;

// Used until a driver is set, so callers can dereference currentDriver without a null check. Its
// hosted-network call returns -1, which counts as failure, and the calls that fill something leave
// their output untouched.
class NoDriver : public ProfileDriver {
public:
    void DeleteWindowsProfile(const char*) override {}
    int GetHostedNetworkProfile(char*, int) override { return -1; }
    void ProfileFromDocument(const char*, ProfileRecord*) override {}
    void GetMacAddressText(char*) override {}
};
NoDriver noDriver;
// Atomic, so replacing the driver on one thread does not race with reading the pointer on another.
// It is never null, because SetProfileDriver turns null into noDriver.
std::atomic<ProfileDriver*> currentDriver{&noDriver};
std::string placeholderDisplayName = "Default";

// Works on its own copy of the path, so the length and the characters belong to the same text even
// if the global changes meanwhile. A path ending in "7C2E" gives "7C2E"; one shorter than four
// characters is used whole, and an empty path gives an empty name.
std::string AdapterKeyName() {
    const std::string driverPath = g_driverPath.Get();
    const size_t start = driverPath.size() > kAdapterKeyChars ? driverPath.size() - kAdapterKeyChars : 0;
    return driverPath.substr(start);
}

// The keys of one load or save, named once from g_driverPath and the mode as they were when it
// began: an adapter start or a mode switch meanwhile cannot send part of it to another key.
struct ValueKeys {
    std::string adapter;     // the adapter key's name
    std::string adapterPath; // "...\Profile\<adapter>"
    std::string valuePath;   // where the table and the single values are
};

ValueKeys CurrentValueKeys() {
    ValueKeys keys;
    keys.adapter = AdapterKeyName();
    keys.adapterPath = ProfileParentKeyPath() + "\\" + keys.adapter;
    // Both conditions must hold: with g_uiType 1 outside access-point operation the values stay
    // under the adapter key. WriteProfileTable compares valuePath with adapterPath to tell the two
    // cases apart.
    keys.valuePath = g_uiType == 1 && g_opMode == kOpModeAccessPoint ? FolderKeyPath() : keys.adapterPath;
    return keys;
}

RegistryKey CreateProtectedKey(const std::string& parent, const std::string& sub) {
    return sv::win::CreateProtectedRegistryKey(storeRoot, parent, sub);
}

// Opens, or creates when missing, "...\Profile" and "...\Profile\<adapter>".
RegistryKey CreateProfileKeys(const ValueKeys& keys) {
    // The Profile key goes first because the adapter key is created beneath it. Its result is not
    // examined; the key returned by the next step tells the caller whether the path is usable.
    CreateProtectedKey(FolderKeyPath(), "Profile");
    return CreateProtectedKey(ProfileParentKeyPath(), keys.adapter);
}

// The existing key the table and the single values are written to, with the profile keys' access
// list: in companion access-point operation that is the folder key, which then holds keys too.
RegistryKey OpenValueKeyForWriting(const ValueKeys& keys) {
    return sv::win::OpenProtectedRegistryKey(storeRoot, keys.valuePath);
}

// Creates no key, so it writes nothing on a fresh registry unless the caller has run
// CreateProfileKeys first, as WriteSingle does.
void WriteSingleValue(const ValueKeys& keys, const char* valueName, bool last, const ProfileRecord& record) {
    RegistryKey key = OpenValueKeyForWriting(keys);
    if (!key.IsOpen()) {
        return;
    }
    WriteLog("WriteProfile xx 00xx 002");
    RegistryProfileKey values(key.Get());
    WriteProfileValue(values, valueName, last, record, ProfileFormat::Current);
}

// Copies the globals up front, so the mode rules decide one load or save on a fixed set of
// settings. The integer switches become bools, with any nonzero value counting as on.
ModeProfileState CurrentModeState() {
    ModeProfileState state;
    state.uiType = g_uiType;
    state.meshMode = g_meshMode;
    state.osCode = g_osCode;
    state.vwifiEnabled = g_vwifiEnabled != 0;
    state.classicApMode = g_classicApMode != 0;
    state.adapterReady = g_adapterReady != 0;
    state.apProfileName = g_apProfileName;
    state.hostedNetworkProfileName = g_hostedNetworkProfileName;
    return state;
}

// Lets the mode rules read and write values by name without knowing about keys. It holds no state,
// so each call can make a fresh one on the stack.
class RegistryModeProfileStore : public ModeProfileStore {
public:
    // The stored last flag has to be received but is then dropped, as the interface does not carry
    // it; WriteSingle always writes it as true.
    bool ReadSingle(const char* valueName, ProfileRecord* record) override {
        bool last = false;
        return ReadProfileSingle(valueName, &last, record);
    }
    // Names the keys once for both steps, so they agree on adapter and mode. Unlike
    // WriteProfileSingle it creates missing profile keys, which lets a default mode profile be
    // stored on first use.
    void WriteSingle(const char* valueName, const ProfileRecord& record) override {
        const ValueKeys keys = CurrentValueKeys();
        CreateProfileKeys(keys);
        WriteSingleValue(keys, valueName, true, record);
    }
    std::string RegistryComputerName() override {
        char name[kComputerNameSize] = {};
        return GetComputerNameFromRegistry(name, sizeof name) == ERROR_SUCCESS ? name : "";
    }
    std::string HostName() override {
        WSADATA data;
        // gethostname needs Winsock started. Starts are counted per process, so this can run
        // beside other Winsock users as long as each successful start is matched by one
        // WSACleanup.
        if (WSAStartup(MAKEWORD(2, 2), &data) != 0) {
            return std::string();
        }
        char name[kComputerNameSize] = {};
        // Passing one byte less than the buffer keeps its final zero, so the name is terminated
        // even if it fills the rest.
        const bool ok = gethostname(name, sizeof name - 1) == 0;
        WSACleanup();
        return ok ? name : "";
    }
};

// The number is appended without padding: "LOCKED_STA_ADDRESS" with 3 gives "LOCKED_STA_ADDRESS3".
std::string IndexedValueName(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

// Replaces one key's table; a damaged value kept aside gets one log line (names only).
void WriteTableLogged(RegistryProfileKey& values, const ProfileRecord* table, int count) {
    std::vector<KeptAsideValue> keptAside;
    WriteProfileTable(values, ProfileFormat::Current, table, count, &keptAside);
    for (const KeptAsideValue& kept : keptAside) {
        WriteLog(("Unreadable profile value " + kept.from + " kept as " + kept.to).c_str());
    }
}

// Reads the folder key in every mode, so these values depend neither on the adapter nor on
// g_uiType.
bool ReadFolderBinary(const std::string& name, void* out, DWORD size) {
    RegistryKey key = RegistryKey::Open(storeRoot, FolderKeyPath(), KEY_READ);
    return key.IsOpen() && key.ReadExact(name.c_str(), out, size);
}

} // namespace

// Only the handle is kept, so its owner must leave it open while the store is in use.
void SetProfileStoreRoot(HKEY root) {
    storeRoot = root;
}
HKEY ProfileStoreRoot() {
    return storeRoot;
}
std::string FolderKeyPath() {
    return std::string(kSoftwareKey) + "\\" + g_installFolder;
}
std::string ProfileParentKeyPath() {
    return FolderKeyPath() + "\\Profile";
}
std::string AdapterProfileKeyPath() {
    return CurrentValueKeys().adapterPath;
}
// This key sits beside the Profile key, not under it: folder "App" and adapter "7C2E" give
// App\7C2E here but App\Profile\7C2E for the profiles.
std::string AdapterFolderKeyPath() {
    return FolderKeyPath() + "\\" + AdapterKeyName();
}
std::string MacFilterKeyPath() {
    return AdapterFolderKeyPath() + "\\MP_FILTER";
}

// Takes no ownership: the driver must outlive its use by the store. Null brings back the driver
// that does nothing.
void SetProfileDriver(ProfileDriver* driver) {
    currentDriver = driver ? driver : &noDriver;
}
void SetPlaceholderProfileDisplayName(const std::string& name) {
    placeholderDisplayName = name;
}
std::string PlaceholderProfileDisplayName() {
    return placeholderDisplayName;
}

// Passes the current driver and display name to the overload in profile_table.cpp. That changes
// the array and the Windows profile only; the stored table keeps the entry until the caller saves
// it with WriteProfileTable.
int DeleteProfile(ProfileRecord* table, int count, const char* name) {
    return DeleteProfile(table, count, name, *currentDriver, placeholderDisplayName.c_str());
}

bool ReadProfileSingle(const char* valueName, bool* last, ProfileRecord* record) {
    RegistryKey key = RegistryKey::Open(storeRoot, CurrentValueKeys().valuePath, KEY_READ);
    if (!key.IsOpen()) {
        return false;
    }
    RegistryProfileKey values(key.Get());
    return ReadProfileValue(values, valueName, ProfileFormat::Current, record, last) ==
           ProfileValueStatus::Ok;
}

// A missing key reads as an empty table, so a first start needs no special handling.
int LoadProfileTable(ProfileRecord* table) {
    RegistryKey key = RegistryKey::Open(storeRoot, CurrentValueKeys().valuePath, KEY_READ);
    if (!key.IsOpen()) {
        return 0;
    }
    RegistryProfileKey values(key.Get());
    return ReadProfileTable(values, ProfileFormat::Current, table, kMaxProfiles);
}

void WriteProfileSingle(const char* valueName, bool last, const ProfileRecord& record) {
    WriteSingleValue(CurrentValueKeys(), valueName, last, record);
}

void WriteProfileTable(const ProfileRecord* table, int count) {
    const ValueKeys keys = CurrentValueKeys();
    // The adapter key is needed in both modes, either to receive the table or to have its old one
    // cleared. Without it nothing is written, not even to the folder key.
    RegistryKey adapterKey = CreateProfileKeys(keys);
    if (!adapterKey.IsOpen()) {
        return;
    }
    RegistryProfileKey adapterValues(adapterKey.Get());
    if (keys.valuePath == keys.adapterPath) {
        WriteTableLogged(adapterValues, table, count);
        return;
    }
    // Companion access-point operation keeps its values in the folder key; the table under the
    // adapter key is cleared.
    RegistryKey folderKey = OpenValueKeyForWriting(keys);
    if (folderKey.IsOpen()) {
        RegistryProfileKey folderValues(folderKey.Get());
        WriteTableLogged(folderValues, table, count);
    }
    // A table left here would be loaded again as the station list once companion operation ends
    // and valuePath points back to the adapter key.
    WriteTableLogged(adapterValues, nullptr, 0);
}

void SaveModeProfile(ProfileRecord& record) {
    RegistryModeProfileStore store;
    SaveModeProfile(store, CurrentModeState(), record);
}

// Needs the driver because a profile can take its SSID from the adapter's MAC text or come whole
// from the hosted network. Loading can also write: a default built for a missing value is stored.
void LoadModeProfile(ProfileRecord& record) {
    RegistryModeProfileStore store;
    LoadModeProfile(store, *currentDriver, CurrentModeState(), record);
}

void SaveMeshProfile(ProfileRecord& record) {
    RegistryModeProfileStore store;
    SaveMeshProfile(store, CurrentModeState(), record);
}

// While the adapter is not ready the record comes back unchanged, so pass one that already holds
// usable contents.
void LoadMeshProfile(ProfileRecord& record) {
    RegistryModeProfileStore store;
    LoadMeshProfile(store, CurrentModeState(), record);
}

// Counts on past `capacity`, so the result can exceed the number of addresses copied. With 5
// values and a capacity of 3, three are copied and 5 is returned; null `addresses` only counts.
int ReadMacFilterList(unsigned char (*addresses)[6], int capacity) {
    RegistryKey key = RegistryKey::Open(storeRoot, MacFilterKeyPath(), KEY_READ);
    if (!key.IsOpen()) {
        return 0;
    }
    int count = 0;
    for (;;) {
        char name[kMacFilterNameSize];
        // The call overwrites both sizes with the lengths it found, so they are set again each
        // round. Clearing the data leaves zeros after a value shorter than six bytes.
        DWORD nameSize = sizeof name;
        unsigned char data[6] = {};
        DWORD dataSize = sizeof data;
        if (RegEnumValueA(key.Get(), DWORD(count), name, &nameSize, nullptr, nullptr, data, &dataSize) !=
            ERROR_SUCCESS) {
            break;
        }
        if (addresses && count < capacity) {
            std::memcpy(addresses[count], data, sizeof data);
        }
        ++count;
    }
    return count;
}

// The index follows registry enumeration order, the same order in which ReadMacFilterList copies
// addresses. It is only meaningful until the list changes.
std::string GetMacFilterEntryName(int index) {
    RegistryKey key = RegistryKey::Open(storeRoot, MacFilterKeyPath(), KEY_READ);
    if (!key.IsOpen() || index < 0) {
        return std::string();
    }
    char name[kMacFilterNameSize] = {};
    DWORD nameSize = sizeof name;
    if (RegEnumValueA(key.Get(), DWORD(index), name, &nameSize, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS) {
        return std::string();
    }
    return std::string(name, strnlen(name, sizeof name));
}

// Adding opens the filter key, or creates it; removing only opens it. Then one value changes
// and the key is flushed.
static void ChangeMacFilterEntry(const unsigned char mac[6], bool add) {
    RegistryKey key = add ? RegistryKey::Create(storeRoot, MacFilterKeyPath(), KEY_ALL_ACCESS)
                          : RegistryKey::Open(storeRoot, MacFilterKeyPath(), KEY_ALL_ACCESS);
    if (!key.IsOpen()) {
        return;
    }
    char name[kMacTextSize];
    // The address text is the value's name, so adding an address twice rewrites one value, and
    // removal needs only the address.
    MacToText(mac, name);
    if (add) {
        key.WriteBinary(name, mac, 6);
    } else {
        key.DeleteValue(name);
    }
    // Registry changes normally reach the disk later; the flush makes this one durable before
    // returning.
    RegFlushKey(key.Get());
}

void AddMacFilterEntry(const unsigned char mac[6]) {
    ChangeMacFilterEntry(mac, true);
}

void DeleteMacFilterEntry(const unsigned char mac[6]) {
    ChangeMacFilterEntry(mac, false);
}

bool ReadLockedStaAddress(int n, unsigned char mac[6]) {
    return ReadFolderBinary(IndexedValueName("LOCKED_STA_ADDRESS", n), mac, 6);
}

bool ReadStaDataRate(int n, unsigned char rate[8]) {
    return ReadFolderBinary(IndexedValueName("SET_DATA_RATE_STA", n), rate, 8);
}

long GetComputerNameFromRegistry(char* buffer, unsigned long size) {
    if (size == 0) {
        return ERROR_INSUFFICIENT_BUFFER;
    }
    buffer[0] = '\0';
    HKEY key = nullptr;
    LONG rc = RegOpenKeyExA(HKEY_LOCAL_MACHINE, kComputerNameKey, 0, KEY_READ, &key);
    if (rc != ERROR_SUCCESS) {
        return rc;
    }
    DWORD type = 0;
    DWORD bytes = size;
    rc = RegQueryValueExA(key, "ComputerName", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &bytes);
    RegCloseKey(key);
    // Data of another type is not text, so the buffer is emptied again. The query itself succeeded
    // in that case, hence the substitute error code.
    if (rc != ERROR_SUCCESS || type != REG_SZ) {
        buffer[0] = '\0';
        return rc != ERROR_SUCCESS ? rc : ERROR_INVALID_DATA;
    }
    // REG_SZ data may be stored without a terminator. "PC1" stored with one gives bytes = 4 and
    // just a second zero at index 4; data filling a 256-byte buffer has its last byte, index 255,
    // replaced.
    buffer[bytes < size ? bytes : size - 1] = '\0';
    return rc;
}

void CreateDataFolder() {
    char documents[MAX_PATH] = {};
    if (SHGetFolderPathA(nullptr, CSIDL_COMMON_DOCUMENTS, nullptr, SHGFP_TYPE_CURRENT, documents) != S_OK) {
        return;
    }
    // Set before the folder is created, so the path is also there when the folder already exists.
    // If the documents folder cannot be found, the global keeps its former value.
    g_dataFolderPath = std::string(documents) + "\\" + kDataFolderName;
    SHCreateDirectoryExA(nullptr, g_dataFolderPath.c_str(), nullptr);
}
