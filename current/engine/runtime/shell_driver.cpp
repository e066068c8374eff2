#include "current/engine/runtime/shell_driver.h"

namespace {

ShellDriver* g_overrideDriver = nullptr;

} // namespace

ShellDriver& CurrentShellDriver() { return g_overrideDriver ? *g_overrideDriver : ProgramShellDriver(); }

void SetShellDriver(ShellDriver* driver) { g_overrideDriver = driver; }
