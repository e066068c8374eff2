// SvlICS: Windows Internet connection sharing between a public connection and the adapter.
// CheckICS is bound by name, the others by ordinal (see svlics_ordinals below); link with the
// import library built from svlics.def.
#pragma once

#include "svllib/svl_records.h"

constexpr int kIcsPrivateNameSize = 56;
constexpr int kIcsPublicNameSize = 128;

enum SvlIcsOrdinal : int {
    kIcsOrdinalEnumConnections = 1,
    kIcsOrdinalSetSharing = 2,
    kIcsOrdinalGetSharing = 3,
    kIcsOrdinalGetDefaultPublic = 4,
    kIcsOrdinalSetPublic = 5,
    kIcsOrdinalDisable = 8,
};

extern "C" {
int CheckICS(void);
int EnumICSConnections(const char* privateConnection, IcsConnectionEntry* table /*kIcsTableEntries*/,
                       int* count, int uiType);
int SetICSSharing(int enable, const char* privateConnection, const char* publicConnection);
int GetICSSharing(int* enabled, char* privateConnection /*kIcsPrivateNameSize*/,
                  char* publicConnection /*kIcsPublicNameSize*/);
int GetICSDefaultPublic(char* publicConnection, int size);
int SetICSPublic(const char* publicConnection);
int DisableICS(void);
}
