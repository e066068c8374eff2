#include "sim/env/sim_env.h"

#include <windows.h>

#include <cctype>

namespace {

constexpr DWORD kMaxEnvText = 1024;

bool FileExists(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

std::optional<std::string> SimEnv(const char* name) {
    char buffer[kMaxEnvText];
    DWORD length = GetEnvironmentVariableA(name, buffer, kMaxEnvText);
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
        folder.erase(folder.find_last_of("\\/") + 1);
        std::string besideModule = folder + "scenarios\\default.ini";
        if (FileExists(besideModule))
            return besideModule;
    }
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
    CreateDirectoryA(folder.c_str(), nullptr);
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/')
        folder += '\\';
    return folder + "state.log";
}

bool SimClassicClient() {
    if (auto client = SimEnv("SV_SIM_CLIENT"))
        return Lower(*client) == "classic";
    char program[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string name = Lower(std::string(program, length < MAX_PATH ? length : 0));
    name.erase(0, name.find_last_of("\\/") + 1);
    return name == "svwlan.exe";
}
