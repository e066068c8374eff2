/*
 * Works out, from the environment and the location of the running modules, which scenario, state
 * file, lock and client behaviour the simulated libraries use. The variables are read again at
 * each call, and a default applies when one gives no value. OpenSimState joins the parts: it picks
 * the state file, derives a mutex name from that file's path and gives both to a SharedState.
 * Processes thus meet at the same lock by agreeing on the path, with no handle passed between
 * them.
 */
#include "sim/env/sim_env.h"

#include <windows.h>

#include <cctype>
#include <cstdint>
#include <cstdio>

namespace {

// Counts the closing zero, so the longest value accepted has 1023 characters.
constexpr DWORD kMaxEnvText = 1024;
// A holder keeps the lock for one read or one write of the state file; a holder that has not
// let go after this long is taken to be stuck, and the caller goes on without the lock.
constexpr DWORD kStateLockWaitMs = 10000;

bool FileExists(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Lock and Unlock go in pairs on one thread and do not nest: owned_ remembers a single
// acquisition, and Windows lets only the owning thread release a mutex.
class NamedMutexLock : public StateFileLock {
public:
    // FALSE leaves the mutex unowned at creation; if the name already exists, the call opens that
    // mutex.
    explicit NamedMutexLock(const std::string& name) : mutex_(CreateMutexA(nullptr, FALSE, name.c_str())) {}
    ~NamedMutexLock() override {
        if (mutex_)
            CloseHandle(mutex_);
    }
    NamedMutexLock(const NamedMutexLock&) = delete;
    NamedMutexLock& operator=(const NamedMutexLock&) = delete;

    void Lock() override {
        DWORD wait = mutex_ ? WaitForSingleObject(mutex_, kStateLockWaitMs) : WAIT_FAILED;
        // An abandoned mutex means its owner died holding it. The wait has still granted
        // ownership, so it must be released like any other.
        owned_ = wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED;
    }
    void Unlock() override {
        // After a timeout or a failed wait there is nothing to release.
        if (owned_)
            ReleaseMutex(mutex_);
        owned_ = false;
    }

private:
    HANDLE mutex_;
    bool owned_ = false;
};

// The mutex name of a state file: a hash of its full path, case and separators folded.
std::string StateLockName(const std::string& stateFile) {
    char full[MAX_PATH] = {};
    DWORD length = GetFullPathNameA(stateFile.c_str(), MAX_PATH, full, nullptr);
    // If the full path cannot be had or does not fit, the caller's spelling is hashed as it
    // stands.
    std::string path = (length > 0 && length < MAX_PATH) ? std::string(full, length) : stateFile;
    uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (char c : Lower(path)) {
        // C:/T/State.log and c:\t\state.log both enter the hash as c:\t\state.log.
        hash ^= static_cast<unsigned char>(c == '/' ? '\\' : c);
        hash *= 1099511628211ull;
    }
    char name[64];
    std::snprintf(name, sizeof name, "Local\\SvlSimState-%016llx", static_cast<unsigned long long>(hash));
    return name;
}

} // namespace

std::optional<std::string> SimEnv(const char* name) {
    char buffer[kMaxEnvText];
    DWORD length = GetEnvironmentVariableA(name, buffer, kMaxEnvText);
    // The call returns 0 for an unset or empty variable and the size needed for one that is too
    // long; each counts as not set.
    if (length == 0 || length >= kMaxEnvText)
        return std::nullopt;
    return std::string(buffer, length);
}

std::string SimScenarioPath(void* module) {
    if (auto path = SimEnv("SV_SIM_SCENARIO"))
        return *path;
    char modulePath[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(static_cast<HMODULE>(module), modulePath, MAX_PATH);
    if (length > 0 && length < MAX_PATH) {
        std::string folder(modulePath, length);
        // Keeps the last separator: C:\app\x.dll becomes C:\app\.
        folder.erase(folder.find_last_of("\\/") + 1);
        std::string besideModule = folder + "scenarios\\default.ini";
        if (FileExists(besideModule))
            return besideModule;
    }
    // Not checked for existence; a missing file shows up as an error when the scenario is loaded.
    return std::string("Z:") + SV_SIM_SOURCE_SCENARIO;
}

std::string SimStateFile() {
    std::string folder;
    if (auto configured = SimEnv("SV_SIM_STATE")) {
        folder = *configured;
    } else {
        char temp[MAX_PATH] = {};
        DWORD length = GetTempPathA(MAX_PATH, temp);
        folder = std::string(temp, length < MAX_PATH ? length : 0) + "SvlSim";
    }
    // The result is ignored because the folder usually exists already. Only the last level of the
    // path is created.
    CreateDirectoryA(folder.c_str(), nullptr);
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/')
        folder += '\\';
    return folder + "state.log";
}

std::unique_ptr<StateFileLock> SimStateLock(const std::string& stateFile) {
    return std::make_unique<NamedMutexLock>(StateLockName(stateFile));
}

std::unique_ptr<SharedState> OpenSimState() {
    std::string file = SimStateFile();
    return std::make_unique<SharedState>(file, SimStateLock(file));
}

bool SimClassicClient() {
    // When the variable has a value it decides alone: anything but classic, in any case, means
    // current, even for SvWlan.exe.
    if (auto client = SimEnv("SV_SIM_CLIENT"))
        return Lower(*client) == "classic";
    char program[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string name = Lower(std::string(program, length < MAX_PATH ? length : 0));
    name.erase(0, name.find_last_of("\\/") + 1);
    return name == "svwlan.exe";
}
