// An in-memory ProfileValueKey for tests. `opsLeft` simulates a crash: once it reaches zero,
// every later write and delete is lost, as if the process had died at that point.
#pragma once

#include "common/profile_value.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

class FakeProfileKey : public ProfileValueKey {
public:
    std::map<std::string, std::vector<uint8_t>> values;
    int opsLeft = -1; // -1: no crash
    int flushes = 0;
    int deletes = 0;
    bool listsValues = true; // false: a key that cannot list its values

    bool ReadValue(const char* name, uint8_t* buffer, size_t capacity, size_t* length) override {
        auto it = values.find(name);
        if (it == values.end()) {
            return false;
        }
        if (!it->second.empty() && it->second.size() <= capacity) {
            std::memcpy(buffer, it->second.data(), it->second.size());
        }
        *length = it->second.size();
        return true;
    }
    bool WriteValue(const char* name, const uint8_t* data, size_t length) override {
        if (Crashed()) {
            return true; // the writer cannot notice its own death
        }
        values[name].assign(data, data + length);
        return true;
    }
    void DeleteValue(const char* name) override {
        ++deletes;
        if (!Crashed()) {
            values.erase(name);
        }
    }
    void Flush() override { ++flushes; }
    bool ReadAllValues(std::vector<NamedValue>* out) override {
        out->clear();
        for (const auto& value : values) {
            out->push_back({value.first, value.second});
        }
        return listsValues;
    }

private:
    bool Crashed() {
        if (opsLeft < 0) {
            return false;
        }
        if (opsLeft == 0) {
            return true;
        }
        --opsLeft;
        return false;
    }
};
