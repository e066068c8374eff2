/*
 * Finds the WEP key a request carries and overwrites the request's secrets. SelectTransmitKey
 * walks the slots in order through ReadSlotKey, which takes the key from the caller's record when
 * the handle is nonzero and from the inline copy otherwise. Both sources set KeyIndex before
 * judging the key, so the transmit bit can still be tested on a BadKey slot.
 */
#include "orvmedia/connect_request.h"

#include "common/secure_wipe.h"

#include <cstring>

namespace {

bool UsableKeyLength(uint32_t length) {
    return length >= 1 && length <= kMaxWepKeyLength;
}

SlotKeyState ReadKeyRecord(const KeyRecordMemory& records, uint32_t handle, WepKeyInline& key) {
    uint32_t words[3] = {}; // Length, KeyIndex, KeyLength
    static_assert(sizeof words == offsetof(NdisKeyRecordHead, Bssid));
    if (!records.Read(handle, 0, words, sizeof words)) {
        return SlotKeyState::NoKey;
    }
    const uint32_t recordLength = words[0];
    key.KeyIndex = words[1];
    key.KeyLength = words[2];
    // The key length is tested first, so the sum is at most 32 + 13 = 45 and cannot wrap. A 5-byte
    // key needs a record Length of at least 37.
    if (!UsableKeyLength(key.KeyLength) || recordLength < kKeyRecordMaterialOffset + key.KeyLength) {
        return SlotKeyState::BadKey;
    }
    if (!records.Read(handle, kKeyRecordMaterialOffset, key.KeyMaterial, key.KeyLength)) {
        // The failed read may have filled part of the buffer.
        WipeSecretBytes(key.KeyMaterial, sizeof key.KeyMaterial);
        return SlotKeyState::BadKey;
    }
    return SlotKeyState::Key;
}

} // namespace

SlotKeyState ReadSlotKey(const ConnectRequest& request, uint32_t slot, const KeyRecordMemory* records,
                         WepKeyInline& key) {
    if (slot >= kWepKeySlots || request.WepKey[slot].Present == 0) {
        return SlotKeyState::NoKey;
    }
    const uint32_t handle = request.WepKey[slot].Handle;
    if (handle != 0) {
        return records != nullptr ? ReadKeyRecord(*records, handle, key) : SlotKeyState::NoKey;
    }
    const WepKeyInline& inlineKey = request.WepKeyData[slot];
    key.KeyIndex = inlineKey.KeyIndex;
    key.KeyLength = inlineKey.KeyLength;
    if (!UsableKeyLength(key.KeyLength)) {
        return SlotKeyState::BadKey;
    }
    std::memcpy(key.KeyMaterial, inlineKey.KeyMaterial, key.KeyLength);
    return SlotKeyState::Key;
}

int SelectTransmitKey(const ConnectRequest& request, const KeyRecordMemory* records, WepKeyInline& key) {
    for (uint32_t slot = 0; slot < kWepKeySlots; ++slot) {
        WepKeyInline read{};
        const SlotKeyState state = ReadSlotKey(request, slot, records, read);
        const bool transmit = state != SlotKeyState::NoKey && (read.KeyIndex & kTransmitKeyBit) != 0;
        if (transmit && state == SlotKeyState::Key) {
            key = read;
        }
        // Wiped before either return, so no pass leaves key bytes behind in the local copy.
        WipeSecretBytes(&read, sizeof read);
        if (transmit) {
            // A transmit slot with a bad key ends the search: if slot 1 is bad, the result is -1
            // even when slot 2 is usable.
            return state == SlotKeyState::Key ? static_cast<int>(slot) : -1;
        }
    }
    return -1;
}

void WipeRequestSecrets(ConnectRequest& request) {
    WipeSecretBytes(request.Password, sizeof(request.Password));
    WipeSecretBytes(request.PasswordCopy, sizeof(request.PasswordCopy));
    WipeSecretBytes(request.Passphrase, sizeof(request.Passphrase));
    WipeSecretBytes(request.WepKeyData, sizeof(request.WepKeyData));
}
