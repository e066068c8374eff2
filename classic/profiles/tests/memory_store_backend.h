// For tests: the classic store's three keys in memory, with switches that make a key fail to
// open, a key protector that marks the text instead of encrypting it, and the warnings shown.
#pragma once

#include "classic/profiles/classic_profile_store.h"

#include <map>
#include <string>
#include <vector>

struct MemoryKey {
    std::map<std::string, std::vector<uint8_t>> values;
    bool exists = false;
};

class MemoryValueKey : public ProfileValueKey {
public:
    explicit MemoryValueKey(MemoryKey& key) : m_key(key) {}
    bool ReadValue(const char* name, uint8_t* buffer, size_t capacity, size_t* length) override {
        auto it = m_key.values.find(name);
        if (it == m_key.values.end())
            return false;
        if (it->second.size() <= capacity)
            std::copy(it->second.begin(), it->second.end(), buffer);
        *length = it->second.size();
        return true;
    }
    bool WriteValue(const char* name, const uint8_t* data, size_t length) override {
        m_key.values[name].assign(data, data + length);
        return true;
    }
    void DeleteValue(const char* name) override { m_key.values.erase(name); }
    void Flush() override {}
    bool ReadAllValues(std::vector<NamedValue>* values) override {
        values->clear();
        for (const auto& value : m_key.values)
            values->push_back({value.first, value.second});
        return true;
    }

private:
    MemoryKey& m_key;
};

class MemoryStoreBackend : public ClassicStoreBackend {
public:
    MemoryKey keys[3];
    bool failOpen[3] = {};
    bool failProtect = false;
    std::vector<std::string> warnings;

    MemoryKey& Key(ClassicStoreKey which) { return keys[int(which)]; }
    // "Profile0", ... in the key, in name order.
    std::vector<std::string> ValueNames(ClassicStoreKey which) {
        std::vector<std::string> names;
        for (const auto& value : Key(which).values)
            names.push_back(value.first);
        return names;
    }
    std::string Text(ClassicStoreKey which, const std::string& name) {
        const std::vector<uint8_t>& bytes = Key(which).values[name];
        return std::string(bytes.begin(), bytes.end());
    }

    std::unique_ptr<ProfileValueKey> OpenKey(ClassicStoreKey which, bool create) override {
        MemoryKey& key = Key(which);
        if (failOpen[int(which)] || (!key.exists && !create))
            return nullptr;
        key.exists = true;
        return std::make_unique<MemoryValueKey>(key);
    }
    // "[text]" as bytes: tests read the protected text back from the document's hex.
    bool ProtectKeyText(const std::string& keyText, std::vector<uint8_t>& blob) override {
        if (failProtect)
            return false;
        const std::string marked = "[" + keyText + "]";
        blob.assign(marked.begin(), marked.end());
        return true;
    }
    void ShowWarning(const char* text, const char* title) override {
        warnings.push_back(std::string(title) + ": " + text);
    }
};
