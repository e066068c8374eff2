/*
 * Moves profile records between memory and three backend keys: the profile table, one document per
 * record, and the single record applied last. Each call opens its key anew and releases it on
 * return, so no handle outlives a call. Reads and single-value writes do not create a missing key,
 * whereas the table and struct writes do. WriteProfileTable stores the table first and then
 * derives the documents from the same records under the same value names.
 */
#include "classic/profiles/classic_profile_store.h"

#include "common/secure_wipe.h"

#include <cstring>

namespace {

constexpr char kWriteAcmFailText[] = "Write ACM Profile fail";
constexpr char kWarningTitle[] = "Warning";

} // namespace

bool ClassicProfileStore::ReadProfileSingle(const char* valueName, bool* last, ProfileRecord* record) {
    std::unique_ptr<ProfileValueKey> key = m_backend.OpenKey(ClassicStoreKey::Profile, false);
    return key &&
           ReadProfileValue(*key, valueName, ProfileFormat::Classic, record, last) == ProfileValueStatus::Ok;
}

int ClassicProfileStore::LoadProfileTable(ProfileRecord* table, int capacity) {
    std::unique_ptr<ProfileValueKey> key = m_backend.OpenKey(ClassicStoreKey::Profile, false);
    // A key that cannot be opened gives 0, which a caller cannot tell from an empty table.
    return key ? ReadProfileTable(*key, ProfileFormat::Classic, table, capacity) : 0;
}

void ClassicProfileStore::WriteProfileSingle(const char* valueName, bool last, const ProfileRecord& record) {
    std::unique_ptr<ProfileValueKey> key = m_backend.OpenKey(ClassicStoreKey::Profile, false);
    if (key) {
        WriteProfileValue(*key, valueName, last, record, ProfileFormat::Classic);
    }
}

bool ClassicProfileStore::WriteProfileTable(const ProfileRecord* table, int count) {
    std::unique_ptr<ProfileValueKey> key = m_backend.OpenKey(ClassicStoreKey::Profile, true);
    // The leading :: is needed because this method hides the free function of the same name.
    if (!key || !::WriteProfileTable(*key, ProfileFormat::Classic, table, count)) {
        return false;
    }
    // Creating the key here matters because WriteACMProfileSingle opens it without creating it,
    // and would otherwise show its warning once per record. If it cannot be opened the result is
    // still true, since the table itself is already stored.
    std::unique_ptr<ProfileValueKey> documents = m_backend.OpenKey(ClassicStoreKey::AcmProfile, true);
    if (!documents) {
        return true;
    }
    char name[kProfileValueNameSize];
    for (int i = 0; i < count; ++i) {
        FormatProfileValueName(i, name);
        WriteACMProfileSingle(name, i == count - 1, table[i]);
    }
    // Clears every name from count up to the limit: after a table shrinks from 5 records to 3, the
    // documents at indexes 3 and 4 go here, and names without a value are simply tried too.
    for (int i = count; i < kProfileValueNameLimit; ++i) {
        FormatProfileValueName(i, name);
        documents->DeleteValue(name);
    }
    return true;
}

void ClassicProfileStore::WriteACMProfileSingle(const char* valueName, bool, const ProfileRecord& record) {
    std::string document;
    std::unique_ptr<ProfileValueKey> key = m_backend.OpenKey(ClassicStoreKey::AcmProfile, false);
    // A missing key and a document that cannot be built take the same path: the warning appears
    // and the value of that name is not written.
    const bool built = key && BuildAcmProfileDocument(
                                  record,
                                  [this](const std::string& text, std::vector<uint8_t>& blob) {
                                      return m_backend.ProtectKeyText(text, blob);
                                  },
                                  document);
    if (!built) {
        m_backend.ShowWarning(kWriteAcmFailText, kWarningTitle);
        return;
    }
    key->WriteValue(valueName, reinterpret_cast<const uint8_t*>(document.data()), document.size());
    key->Flush();
}

void ClassicProfileStore::WriteStructProfile(const ProfileRecord& record) {
    std::unique_ptr<ProfileValueKey> key = m_backend.OpenKey(ClassicStoreKey::StructProfile, true);
    if (key) {
        key->WriteValue(kStructProfileValueName, reinterpret_cast<const uint8_t*>(&record),
                        kClassicProfileRecordSize);
    }
}

void ClassicProfileStore::ReadStructProfile(ProfileRecord* record) {
    std::unique_ptr<ProfileValueKey> key = m_backend.OpenKey(ClassicStoreKey::StructProfile, false);
    uint8_t buffer[kProfileValueReadLimit];
    size_t length = 0;
    if (!key || !key->ReadValue(kStructProfileValueName, buffer, sizeof buffer, &length) ||
        length > sizeof buffer) {
        return;
    }
    // A value shorter than the record replaces only its leading bytes; the rest of `record` keeps
    // what the caller had there.
    std::memcpy(record, buffer, length < kClassicProfileRecordSize ? length : kClassicProfileRecordSize);
    WipeSecretBytes(buffer, sizeof buffer);
    // The bytes come from the registry as they are, so a text may fill its field without an end
    // until this call.
    TerminateProfileTexts(*record);
}
