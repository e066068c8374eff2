// The operating modes of the current client (g_opMode) and its mesh roles (g_meshMode).
// Plain enums: the values are stored as ints in the process-wide values and in the records.
#pragma once

enum OpMode : int {
    kOpModeStation = 1,
    kOpModeAccessPoint = 2,
    kOpModeAccessPointWds = 3, // access point with WDS
    kOpModeMesh = 4,           // set by the three mesh commands; the role is in g_meshMode
};

enum MeshMode : int {
    kMeshModeNone = 0,
    kMeshModeMp = 1,
    kMeshModeMap = 2,
    kMeshModeMpp = 3,
    kMeshModeMsta = 4,
};

// Both access-point modes: with and without WDS.
inline bool IsAccessPointMode(int opMode) {
    return opMode == kOpModeAccessPoint || opMode == kOpModeAccessPointWds;
}
