// Built into the programs and tests that run against the simulated world: the interface table
// is the world's (SvlLib.dll's SvSim_ functions) from start-up on.
#include "current/skin/interface_table.h"

#include "sim/svllib/sim_if_table.h"

namespace {

const InterfaceTable kWorldInterfaceTable = {SvSim_GetIfTable, SvSim_GetIfEntry, SvSim_GetNumberOfInterfaces};

const bool s_bound = (SetInterfaceTable(&kWorldInterfaceTable), true);

} // namespace
