/*
 * Keeps one process-wide snapshot of the current user's personal certificates and answers lookups
 * by index. RebuildCertList reads the store into a local list, fills the caller's slots from it
 * and only then swaps it in, so the lock is not held during store access. Lookups take the same
 * lock and copy data out, so callers hold nothing that a rebuild could free. An index belongs to
 * the latest rebuild, and before the first one all lookups fail.
 */
#include "orvmedia/cert_list.h"

#include <windows.h>
#include <wincrypt.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace orv {
namespace {

// The list is shared by the window thread that fills a certificate box and the link worker
// that looks a thumbprint up.
std::mutex g_certLock;
std::vector<CertDesc> g_certList;

std::string NameOf(PCCERT_CONTEXT cert, DWORD flags) {
    const DWORD size = CertGetNameStringA(cert, CERT_NAME_FRIENDLY_DISPLAY_TYPE, flags, nullptr, nullptr, 0);
    // The size counts the closing NUL, so 1 means an empty name.
    if (size <= 1) {
        return std::string();
    }
    std::vector<char> buffer(size);
    CertGetNameStringA(cert, CERT_NAME_FRIENDLY_DISPLAY_TYPE, flags, nullptr, buffer.data(), size);
    buffer.back() = '\0';
    std::string name(buffer.data());
    if (name.size() >= kCertTextSize) {
        name.resize(kCertTextSize - 1);
    }
    return name;
}

// Reads a property; false when it exists but cannot be read. `present` tells whether it exists.
bool ReadProperty(PCCERT_CONTEXT cert, DWORD id, std::vector<uint8_t>& out, bool& present) {
    DWORD size = 0;
    // The first call asks only for existence and size, the second fetches the bytes. An absent
    // property counts as a successful read with empty output.
    present = CertGetCertificateContextProperty(cert, id, nullptr, &size) != FALSE;
    if (!present || size == 0) {
        out.clear();
        return true;
    }
    out.assign(size, 0);
    if (!CertGetCertificateContextProperty(cert, id, out.data(), &size)) {
        out.clear();
        return false;
    }
    out.resize(std::min<size_t>(size, out.size()));
    return true;
}

std::string ExpiryText(PCCERT_CONTEXT cert) {
    SYSTEMTIME time{};
    char text[kCertTextSize] = {};
    // A date that cannot be converted leaves the text empty; the certificate is still listed.
    if (FileTimeToSystemTime(&cert->pCertInfo->NotAfter, &time)) {
        GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, text, sizeof text);
    }
    return text;
}

// The entry of one certificate; its subject is empty when the certificate is to be left out.
CertDesc DescribeCertificate(PCCERT_CONTEXT cert) {
    CertDesc desc;
    desc.subject = NameOf(cert, 0);
    desc.issuer = NameOf(cert, CERT_NAME_ISSUER_FLAG);
    bool present = false;
    const bool thumbprintRead = ReadProperty(cert, CERT_SHA1_HASH_PROP_ID, desc.thumbprint, present);
    desc.expiry = ExpiryText(cert);
    std::vector<uint8_t> friendly;
    const bool friendlyRead = ReadProperty(cert, CERT_FRIENDLY_NAME_PROP_ID, friendly, present);
    // `present` now speaks of the friendly name, the second read having overwritten the
    // thumbprint's answer.
    desc.friendlyNameFlag = present ? 1 : 0;
    // The property holds UTF-16 text, so 256 bytes are at most 128 characters.
    desc.friendlyName.assign(friendly.begin(), friendly.begin() + std::min(friendly.size(), kCertTextSize));
    if (!thumbprintRead || !friendlyRead) {
        desc.subject.clear();
    }
    return desc;
}

std::vector<CertDesc> ReadPersonalStore() {
    std::vector<CertDesc> list;
    HCERTSTORE store = CertOpenStore(CERT_STORE_PROV_SYSTEM_A, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, "MY");
    if (store == nullptr) {
        return list;
    }
    PCCERT_CONTEXT cert = nullptr;
    // Each enumeration call frees the context passed to it. The size test comes first, so a full
    // list stops the loop with a context still held, which is freed below; at the store's end cert
    // is null.
    while (list.size() < static_cast<size_t>(kCertSlotCount) &&
           (cert = CertEnumCertificatesInStore(store, cert)) != nullptr) {
        CertDesc desc = DescribeCertificate(cert);
        // A left-out certificate takes no index, so positions count listed certificates only.
        if (!desc.subject.empty()) {
            list.push_back(std::move(desc));
        }
    }
    if (cert != nullptr) {
        CertFreeCertificateContext(cert);
    }
    CertCloseStore(store, 0);
    return list;
}

void WriteSlot(char* slot, const CertDesc& desc) {
    const std::string text = "\"" + desc.subject + "\" \"" + desc.issuer + "\"";
    // Quotes and the space add 5 bytes: two names of 100 bytes make 205, cut to 127. Zeroing the
    // slot first supplies the NUL and clears older text.
    const size_t length = std::min(text.size(), kCertSlotSize - 1);
    std::memset(slot, 0, kCertSlotSize);
    std::memcpy(slot, text.data(), length);
}

} // namespace

int RebuildCertList(char* slots) {
    std::vector<CertDesc> list = ReadPersonalStore();
    const int count = static_cast<int>(list.size());
    // Without slots the shared list is still rebuilt. With them, slot i shows the certificate at
    // index i.
    if (slots != nullptr) {
        for (int i = 0; i < count; ++i) {
            WriteSlot(slots + kCertSlotSize * i, list[i]);
        }
    }
    std::lock_guard<std::mutex> lock(g_certLock);
    // The old entries end up in `list`, which is destroyed after the lock is released.
    g_certList.swap(list);
    return count;
}

bool CopyCertThumbprint(int index, uint8_t* out, size_t capacity, uint32_t* length) {
    std::lock_guard<std::mutex> lock(g_certLock);
    if (index < 0 || static_cast<size_t>(index) >= g_certList.size()) {
        return false;
    }
    const std::vector<uint8_t>& thumbprint = g_certList[index].thumbprint;
    // An empty thumbprint passes this check and is reported as success with length 0.
    if (thumbprint.size() > capacity) {
        return false;
    }
    std::copy(thumbprint.begin(), thumbprint.end(), out);
    *length = static_cast<uint32_t>(thumbprint.size());
    return true;
}

bool GetCertDesc(int index, CertDesc& out) {
    std::lock_guard<std::mutex> lock(g_certLock);
    if (index < 0 || static_cast<size_t>(index) >= g_certList.size()) {
        return false;
    }
    out = g_certList[index];
    return true;
}

} // namespace orv

extern "C" int OrvInitCertList(char* slots) {
    return orv::RebuildCertList(slots);
}
