// SvlICS, the connection-sharing library, bound at run time: CheckICS by name, the rest by
// ordinal. A machine without the library answers every call with failure (0).
#pragma once

#include "svllib/svlics.h"

namespace svl_ics {

int Check();
int EnumConnections(const char* privateConnection, IcsConnectionEntry* table, int* count, int uiType);
int SetSharing(int enable, const char* privateConnection, const char* publicConnection);
int GetSharing(int* enabled, char* privateConnection, char* publicConnection);
int GetDefaultPublic(char* publicConnection, int size);
int SetPublic(const char* publicConnection);
int Disable();

} // namespace svl_ics
