// The simulation's IP Helper interface table, exported by SvlLib.dll beside its SvSim_
// functions: one row per adapter of the world (see World::InterfaceRows), with the calling
// conventions and results of GetIfTable, GetIfEntry and GetNumberOfInterfaces. Clients that
// run against the simulated world bind these in place of iphlpapi.dll's. Calls are not
// journalled: pages read the table every second.
#pragma once

#include <windows.h>

#include <iphlpapi.h>

extern "C" {
DWORD WINAPI SvSim_GetIfTable(MIB_IFTABLE* table, ULONG* size, BOOL order);
DWORD WINAPI SvSim_GetIfEntry(MIB_IFROW* row);
DWORD WINAPI SvSim_GetNumberOfInterfaces(DWORD* count);
}
