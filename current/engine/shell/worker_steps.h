// The workers' steps over the program: the shell's driver seam, SvlICS, the globals and the
// worker's own wait. The order and bounds of the steps live in the portable cores.
#pragma once

#include "current/engine/core/adapter_state_change.h"
#include "current/engine/core/ics_sharing_setup.h"
#include "current/engine/core/radio_task.h"
#include "current/engine/shell/worker_slot.h"

class ShellIcsSteps : public IcsSharingSteps {
public:
    explicit ShellIcsSteps(WorkerSlot& slot) : m_slot(slot) {}
    void RequestAutomaticAddress() override;
    bool Wait(unsigned ms) override;
    void ReadIpInformation(IpInfoRecord* info) override;
    bool AdapterReady() override;
    bool GetSharing(IcsSharingPair* pair) override;
    bool SetSharing(bool enable, const char* privateName, const char* publicName) override;
    bool CheckIcs() override;
    void SetPublic(const char* publicName) override;

private:
    WorkerSlot& m_slot;
};

class ShellRadioSteps : public RadioTaskSteps {
public:
    explicit ShellRadioSteps(WorkerSlot& slot) : m_slot(slot) {}
    void Log(const char* line) override;
    bool LinkWorkerRunning() override;
    void StopLinkWorker() override;
    bool RadioOffRequested() override;
    void StoreRadioOff(bool off) override;
    bool MeshActive() override;
    void SetMeshModeOff() override;
    void SetRadioOff(bool off) override;
    bool Wait(unsigned ms) override;
    bool AdapterReady() override;
    void StartMeshSwitch() override;
    bool MayLinkDefaultProfile() override;
    void LinkDefaultProfile() override;

private:
    WorkerSlot& m_slot;
};

class ShellAdapterStateSteps : public AdapterStateSteps {
public:
    explicit ShellAdapterStateSteps(WorkerSlot& slot) : m_slot(slot) {}
    void SetIcsBusy(bool busy) override;
    bool GetSharing(IcsSharingPair* pair) override;
    void SetSharing(bool enable, const char* privateName, const char* publicName) override;
    bool AdapterReady() override;
    void Disassociate() override;
    void RunX64drv(const std::string& commandLine) override;
    void NicChangeState(const char* nicGuid, bool enable) override;
    bool Wait(unsigned ms) override;

private:
    WorkerSlot& m_slot;
};

// Gives the adapter the fixed access-point address unless it already has it.
void SetStaticApAddress();
