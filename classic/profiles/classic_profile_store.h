// The classic client's stored profiles: the table "Profile0".. under the adapter's Profile key,
// one WLAN profile document per record under its ACMProfile key, the access-point profile and
// the record the connection engine applied last (StructProfile). The registry is reached through
// ClassicStoreBackend, so the rules run over a fake in tests. No table is cached: every operation
// reads the registry afresh.
#pragma once

#include "classic/profiles/acm_profile_document.h"
#include "common/profile_value.h"

#include <memory>

enum class ClassicStoreKey {
    Profile,       // base\Profile\<adapter key>
    AcmProfile,    // base\ACMProfile\<adapter key>
    StructProfile, // base\StructProfileCurrent
};

class ClassicStoreBackend {
public:
    virtual ~ClassicStoreBackend() = default;
    // The key, created (with its parents) when `create` is set; nullptr when it cannot be opened.
    virtual std::unique_ptr<ProfileValueKey> OpenKey(ClassicStoreKey which, bool create) = 0;
    // Protects a document's key text for the local machine.
    virtual bool ProtectKeyText(const std::string& keyText, std::vector<uint8_t>& blob) = 0;
    // A modal warning box (text, title).
    virtual void ShowWarning(const char* text, const char* title) = 0;
};

constexpr char kApProfileValueName[] = "APProfile";
constexpr char kStructProfileValueName[] = "StructProfile";

class ClassicProfileStore {
public:
    explicit ClassicProfileStore(ClassicStoreBackend& backend) : m_backend(backend) {}

    // One value of the Profile key; false when it is missing or not a valid profile value.
    bool ReadProfileSingle(const char* valueName, bool* last, ProfileRecord* record);
    // Profile0, Profile1 ... into table (never more than kMaxProfiles, whatever the capacity).
    int LoadProfileTable(ProfileRecord* table, int capacity);
    // One 1054-byte value into the Profile key, when it exists.
    void WriteProfileSingle(const char* valueName, bool last, const ProfileRecord& record);
    // Replaces the stored table, then the documents (new values first, leftovers deleted after).
    // False when the table could not be written.
    bool WriteProfileTable(const ProfileRecord* table, int count);
    // One document into the ACMProfile key; a warning box when the key cannot be opened.
    void WriteACMProfileSingle(const char* valueName, bool last, const ProfileRecord& record);

    void WriteStructProfile(const ProfileRecord& record);
    // At most the 1048 bytes of the StructProfile value into `record`, texts terminated within
    // their fields; `record` is left as it was when the value is missing.
    void ReadStructProfile(ProfileRecord* record);

private:
    ClassicStoreBackend& m_backend;
};
