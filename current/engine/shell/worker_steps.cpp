/*
 * Binds the step interfaces of the sharing, radio and adapter-state jobs to the running program.
 * Driver work goes to CurrentShellDriver, which is looked up on each call; state is read from and
 * written to the shared globals. The waits go through the WorkerSlot given at construction, so a
 * stop request on that slot reaches the job as a false result from Wait.
 */
#include "current/engine/shell/worker_steps.h"

#include "current/engine/link/link_engine.h"
#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/shell_driver.h"
#include "current/engine/runtime/utility_registry.h"
#include "current/engine/shell/mode_switch_workers.h"

#include <windows.h>

#include <vector>

namespace {

// x64drv changes the device within seconds; a hung one is left to itself after this long.
constexpr DWORD kX64drvWaitMs = 30000;

} // namespace

void SetStaticApAddress() {
    ShellDriver& driver = CurrentShellDriver();
    IpInfoRecord info{};
    const bool readOk = driver.ReadIpInformation(&info);
    // The read result is passed along with the zeroed record, so the check can tell a failed read
    // from an adapter that has no address.
    if (NeedsStaticApAddress(readOk, info))
        driver.SetNicTcpipAddr(g_nicName.Get().c_str(), 0, kStaticApAddress, kStaticApSubnetMask, "", "");
}

void ShellIcsSteps::RequestAutomaticAddress() {
    // The flag 1 with four empty strings asks for an automatic address, where SetStaticApAddress
    // passes 0 with a fixed address and mask.
    CurrentShellDriver().SetNicTcpipAddr(g_nicName.Get().c_str(), 1, "", "", "", "");
}

bool ShellIcsSteps::Wait(unsigned ms) {
    return m_slot.Wait(ms);
}

void ShellIcsSteps::ReadIpInformation(IpInfoRecord* info) {
    CurrentShellDriver().ReadIpInformation(info);
}

bool ShellIcsSteps::AdapterReady() {
    return g_adapterReady != 0;
}

bool ShellIcsSteps::GetSharing(IcsSharingPair* pair) {
    return CurrentShellDriver().GetIcsSharing(&pair->enabled, pair->privateName, pair->publicName);
}

bool ShellIcsSteps::SetSharing(bool enable, const char* privateName, const char* publicName) {
    return CurrentShellDriver().SetIcsSharing(enable, privateName, publicName);
}

bool ShellIcsSteps::CheckIcs() {
    return CurrentShellDriver().CheckIcs();
}

void ShellIcsSteps::SetPublic(const char* publicName) {
    CurrentShellDriver().SetIcsPublic(publicName);
}

void ShellRadioSteps::Log(const char* line) {
    WriteLog(line);
}

bool ShellRadioSteps::LinkWorkerRunning() {
    return LinkProfileThreadRunning();
}

void ShellRadioSteps::StopLinkWorker() {
    StopLinkProfileThread();
}

bool ShellRadioSteps::RadioOffRequested() {
    return g_radioOffRequested != 0;
}

void ShellRadioSteps::StoreRadioOff(bool off) {
    // The choice is kept twice: as text in the registry, and in g_swRadioOff, which the link
    // status text is composed from.
    WriteUtilityRegValue(kUtilityRegKey, "RadioOff", off ? "1" : "0");
    g_swRadioOff = off ? 1 : 0;
}

bool ShellRadioSteps::MeshActive() {
    return g_meshActive != 0;
}

void ShellRadioSteps::SetMeshModeOff() {
    CurrentShellDriver().SetMeshMode(kMeshModeNone);
}

void ShellRadioSteps::SetRadioOff(bool off) {
    CurrentShellDriver().SetRadioOff(off);
}

bool ShellRadioSteps::Wait(unsigned ms) {
    return m_slot.Wait(ms);
}

bool ShellRadioSteps::AdapterReady() {
    return g_adapterReady != 0;
}

void ShellRadioSteps::StartMeshSwitch() {
    StartSwitchToMeshWorker();
}

bool ShellRadioSteps::MayLinkDefaultProfile() {
    // Linking is left out while g_wzcOwnsAdapter is set, and also while the hardware switch holds
    // the radio off.
    return !g_wzcOwnsAdapter && !g_hwRadioOff;
}

void ShellRadioSteps::LinkDefaultProfile() {
    UILinkDefaultProfile();
}

void ShellAdapterStateSteps::SetIcsBusy(bool busy) {
    g_icsBusy = busy ? 1 : 0;
}

bool ShellAdapterStateSteps::GetSharing(IcsSharingPair* pair) {
    return CurrentShellDriver().GetIcsSharing(&pair->enabled, pair->privateName, pair->publicName);
}

void ShellAdapterStateSteps::SetSharing(bool enable, const char* privateName, const char* publicName) {
    CurrentShellDriver().SetIcsSharing(enable, privateName, publicName);
}

bool ShellAdapterStateSteps::AdapterReady() {
    return g_adapterReady != 0;
}

void ShellAdapterStateSteps::Disassociate() {
    CurrentShellDriver().Disassociate();
}

void ShellAdapterStateSteps::RunX64drv(const std::string& commandLine) {
    // CreateProcessA takes a writable command line, so the text is copied into a buffer of its own
    // and terminated by hand.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                        &startup, &process)) {
        // The step returns nothing, so a failed start shows only in the log and the caller goes on
        // to its next step.
        WriteLogNameValue("x64drv start failed", static_cast<int>(GetLastError()));
        return;
    }
    // Both handles returned by CreateProcessA belong to this function. The thread handle is not
    // needed; the process handle must stay open until the wait is over. Closing it does not end a
    // process that outlasts the wait.
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, kX64drvWaitMs);
    CloseHandle(process.hProcess);
}

void ShellAdapterStateSteps::NicChangeState(const char* nicGuid, bool enable) {
    CurrentShellDriver().NicChangeState(nicGuid, enable);
}

bool ShellAdapterStateSteps::Wait(unsigned ms) {
    return m_slot.Wait(ms);
}
