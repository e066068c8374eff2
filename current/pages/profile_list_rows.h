// The rows the profile table is shown in: the classic list's rows, how a rebuild changes the
// rows a list already has, and the skinned list's rows.
#pragma once

#include "common/profile_record.h"
#include "current/pages/profile_row.h"

#include <string>
#include <vector>

class SecurityNames;

// Images of the classic list: 0 ad hoc, 1 infrastructure; overlay 1 marks the default record.
constexpr int kProfileOverlayDefault = 1;

struct ClassicProfileRow {
    std::string name;
    std::string ssid;
    int image = 0;
    bool isDefault = false;
};
ClassicProfileRow ClassicRowOf(const ProfileRecord& record);

// How a rebuild treats a list of `rowsBefore` rows with row `selected` (or -1) selected.
// Without keepState every row goes and each record is inserted; with it, rows that exist are
// overwritten, rows past the records are deleted from the end and the selection comes back.
struct ProfileListPlan {
    bool deleteAllFirst = true;
    int overwriteRows = 0; // rows 0..overwriteRows-1 are overwritten, the others inserted
    int deleteFromEnd = 0;
    int reselect = -1;
};
ProfileListPlan PlanProfileList(int rowsBefore, int selected, int records, bool keepState);

// The skinned rows: the one-off record is left out, the placeholder shows the skin's texts.
std::vector<ProfileRow> BuildProfileRows(const ProfileRecord* table, int count, const SecurityNames& names,
                                         const std::string& placeholderName,
                                         const std::string& placeholderSsid);
// The two names a record's flags are shown with.
void SecurityTextOfFlags(CString& authentication, CString& cipher, const ProfileFlags& flags,
                         const SecurityNames& names);
