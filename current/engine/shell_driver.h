// The driver-library calls the shell makes, behind one seam: the program binds SvlLib, tests
// bind a fake, and a build without the library answers "no adapter".
#pragma once

#include "current/engine/link_status_text.h"

class ShellDriver : public LinkStatusDriver {
public:
    // Selects the first adapter of the library's list and opens it; true when it is ready.
    virtual bool StartFirstAdapter() = 0;
    virtual void Stop() = 0;
    virtual bool ApIsSupported() = 0;
    virtual bool ApGetIsApMode() = 0;
    virtual bool HardwareRadioOff() = 0;
    virtual bool IsRadioOff() = 0;
    virtual bool ZeroConfigService() = 0;
    virtual bool IsXpConfig() = 0;
    virtual bool SoftApIsEnable() = 0;
    virtual int SoftApGetStatus() = 0;
};

ShellDriver& CurrentShellDriver();
// Replaces the driver (tests); nullptr restores the program's own.
void SetShellDriver(ShellDriver* driver);
// The program's own binding (SvlLib when it is built, else one without an adapter).
ShellDriver& ProgramShellDriver();
