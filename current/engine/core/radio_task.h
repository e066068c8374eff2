// The radio worker's loop: it applies the Radio Off box's state and repeats while the box was
// changed meanwhile. The driver, the settings and the clock are reached through RadioTaskSteps.
#pragma once

constexpr unsigned kRadioOffSettleMs = 2000;

class RadioTaskSteps {
public:
    virtual ~RadioTaskSteps() = default;
    virtual void Log(const char* line) = 0;
    virtual bool LinkWorkerRunning() = 0;
    virtual void StopLinkWorker() = 0;
    // The box's state when the command ran (changed by the window thread while the loop runs).
    virtual bool RadioOffRequested() = 0;
    // Stores "RadioOff" and the program's own radio-off mark.
    virtual void StoreRadioOff(bool off) = 0;
    virtual bool MeshActive() = 0;
    virtual void SetMeshModeOff() = 0;
    virtual void SetRadioOff(bool off) = 0;
    // Waits; false when the worker was asked to stop meanwhile.
    virtual bool Wait(unsigned ms) = 0;
    virtual bool AdapterReady() = 0;
    virtual void StartMeshSwitch() = 0;
    // Neither Windows Zero Configuration owns the adapter nor is the hardware switch off.
    virtual bool MayLinkDefaultProfile() = 0;
    virtual void LinkDefaultProfile() = 0;
};

// Runs the loop; returns the rounds that ran (at least one), ending early on a stop request.
int RunRadioTask(RadioTaskSteps& steps);
