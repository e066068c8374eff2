/*
 * Turns stored profile records into rows for two list styles and works out how a rebuild should
 * change an existing list. No window is touched: the caller gets rows or a plan and applies them.
 * BuildProfileRows leaves the two security texts to SecurityTextOfFlags.
 */
#include "current/pages/profile_list_rows.h"

#include "current/skin/profile_list_rules.h"
#include "current/skin/record_security_names.h"
#include "current/skin/security_names.h"

#include <cstring>

namespace {

template <size_t N> std::string FieldText(const char (&field)[N]) {
    // The string gets an explicit length, so it does not itself search the field for a terminator.
    return std::string(field, ProfileTextLength(field));
}

template <size_t N> bool FieldIs(const char (&field)[N], const char* text) {
    return FieldText(field) == text;
}

} // namespace

ClassicProfileRow ClassicRowOf(const ProfileRecord& record) {
    ClassicProfileRow row;
    row.name = FieldText(record.ProfileName);
    row.ssid = FieldText(record.Ssid);
    row.image = record.Flags.Infrastructure() ? 1 : 0;
    row.isDefault = record.Flags.IsDefault();
    return row;
}

ProfileListPlan PlanProfileList(int rowsBefore, int selected, int records, bool keepState) {
    ProfileListPlan plan;
    if (!keepState)
        return plan;
    plan.deleteAllFirst = false;
    // With 5 rows and 3 records, 3 rows are overwritten and 2 deleted from the end. With 3 rows
    // and 5 records, 3 are overwritten, none deleted, and 2 records remain to be inserted.
    plan.overwriteRows = rowsBefore < records ? rowsBefore : records;
    plan.deleteFromEnd = rowsBefore > records ? rowsBefore - records : 0;
    // A row that no longer exists gives -1, and no selection stays -1. With 3 records, row 2 is
    // selected again but row 3 is not.
    plan.reselect = selected < records ? selected : -1;
    return plan;
}

void SecurityTextOfFlags(CString& authentication, CString& cipher, const ProfileFlags& flags,
                         const SecurityNames& names) {
    // Without privacy the other security flags are not looked at, whatever they hold.
    if (!flags.Privacy()) {
        authentication = names[SecurityName::kAuthOpen];
        cipher = names[SecurityName::kCipherNone];
        return;
    }
    const RecordSecurity shown = SecurityNamesOfRecord(flags);
    // An 802.1X kind without a name of its own counts as WPA.
    authentication = names[shown.auth >= 0 ? shown.auth : int(SecurityName::kAuthWpa)];
    cipher = names[shown.cipher];
}

std::vector<ProfileRow> BuildProfileRows(const ProfileRecord* table, int count, const SecurityNames& names,
                                         const std::string& placeholderName,
                                         const std::string& placeholderSsid) {
    std::vector<ProfileRow> rows;
    for (int i = 0; i < count; ++i) {
        const ProfileRecord& record = table[i];
        // Skipping a record shifts the later rows, so a row's index can be smaller than its
        // record's index in the table.
        if (IsHiddenRow(FieldText(record.ProfileName)))
            continue;
        ProfileRow row;
        // Only the name and SSID are replaced for the placeholder; its images, security texts and
        // channel still come from the record.
        if (FieldIs(record.ProfileName, kPlaceholderProfileName)) {
            row.name = placeholderName;
            row.ssid = placeholderSsid;
        } else {
            row.name = FieldText(record.ProfileName);
            row.ssid = FieldText(record.Ssid);
        }
        row.secured = record.Flags.Privacy() ? 1 : 0;
        row.image = record.Flags.IsDefault() ? kProfileRowImageDefault : kProfileRowImageOther;
        SecurityTextOfFlags(row.authentication, row.cipher, record.Flags, names);
        row.channel = record.Channel;
        row.infrastructure = record.Flags.Infrastructure() ? 1 : 0;
        rows.push_back(row);
    }
    return rows;
}
