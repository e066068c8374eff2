// A device object for the OID exports' tests: records every control call (path, OID, the
// bytes and the buffer handed over, the calling thread), fails the next `failures` of them
// and otherwise answers with `answer`.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "orvmedia/oid_channel_core.h"

struct OidCall {
    std::string path;
    uint32_t oid;
    std::vector<uint8_t> bytes;
    const void* buffer;
    DWORD thread;
};

class RecordingOidDevice : public orv::OidDevice {
public:
    std::mutex lock;
    std::vector<OidCall> calls;
    int failures = 0;
    std::vector<uint8_t> answer;

    std::unique_ptr<orv::OidHandle> Open(const std::string& path) override {
        if (path.empty()) {
            return nullptr;
        }
        struct Handle : orv::OidHandle {
            RecordingOidDevice& d;
            std::string path;
            Handle(RecordingOidDevice& dev, std::string p) : d(dev), path(std::move(p)) {}
            bool Control(uint32_t oid, void* buffer, uint32_t length, uint32_t*) override {
                std::lock_guard<std::mutex> guard(d.lock);
                const uint8_t* b = static_cast<const uint8_t*>(buffer);
                d.calls.push_back(
                    {path, oid, std::vector<uint8_t>(b, b + (b ? length : 0)), buffer, GetCurrentThreadId()});
                if (d.failures > 0) {
                    --d.failures;
                    return false;
                }
                if (buffer != nullptr && !d.answer.empty()) {
                    std::memcpy(buffer, d.answer.data(), std::min<size_t>(length, d.answer.size()));
                }
                return true;
            }
        };
        return std::make_unique<Handle>(*this, path);
    }
    size_t Count() {
        std::lock_guard<std::mutex> guard(lock);
        return calls.size();
    }
};
