/*
 * Returns the driver set last, or the program's own; an override is not owned and must outlive its
 * use.
 */
#include "current/engine/runtime/shell_driver.h"

namespace {

ShellDriver* s_overrideDriver = nullptr;

} // namespace

ShellDriver& CurrentShellDriver() {
    return s_overrideDriver ? *s_overrideDriver : ProgramShellDriver();
}

void SetShellDriver(ShellDriver* driver) {
    s_overrideDriver = driver;
}
