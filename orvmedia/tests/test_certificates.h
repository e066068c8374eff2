// Self-signed test certificates in the current user's "MY" store of the test prefix, each
// with a key container of its own; Remove deletes both.
#pragma once

#include <windows.h>
#include <wincrypt.h>

#include <string>
#include <vector>

namespace test_certs {

struct TestCert {
    bool added = false;
    std::string container;
    std::vector<uint8_t> thumbprint;
};

inline std::vector<uint8_t> Thumbprint(PCCERT_CONTEXT cert) {
    BYTE hash[20] = {};
    DWORD size = sizeof hash;
    if (!CertGetCertificateContextProperty(cert, CERT_SHA1_HASH_PROP_ID, hash, &size)) {
        return {};
    }
    return std::vector<uint8_t>(hash, hash + size);
}

// The expiry every test certificate of `year` carries: 30 June, noon UTC.
inline SYSTEMTIME ExpiryOf(WORD year) {
    SYSTEMTIME time{};
    time.wYear = year;
    time.wMonth = 6;
    time.wDay = 30;
    time.wHour = 12;
    return time;
}

inline std::string ShortDate(WORD year) {
    const SYSTEMTIME time = ExpiryOf(year);
    char text[256] = {};
    GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, text, sizeof text);
    return text;
}

inline HCERTSTORE OpenMyStore() {
    return CertOpenStore(CERT_STORE_PROV_SYSTEM_A, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, "MY");
}

// Creates a certificate "CN=<commonName>" expiring in `year`, self-signed with the key of
// `prov`, with an optional friendly name, and adds it to the store.
inline TestCert AddSignedWith(HCRYPTPROV prov, const char* commonName, WORD year,
                              const wchar_t* friendlyName) {
    TestCert cert;
    const std::string subject = std::string("CN=\"") + commonName + "\"";
    DWORD size = 0;
    CertStrToNameA(X509_ASN_ENCODING, subject.c_str(), CERT_X500_NAME_STR, nullptr, nullptr, &size, nullptr);
    std::vector<BYTE> encoded(size);
    CertStrToNameA(X509_ASN_ENCODING, subject.c_str(), CERT_X500_NAME_STR, nullptr, encoded.data(), &size,
                   nullptr);
    CERT_NAME_BLOB name{size, encoded.data()};
    SYSTEMTIME start = ExpiryOf(2020);
    SYSTEMTIME end = ExpiryOf(year);
    PCCERT_CONTEXT created =
        CertCreateSelfSignCertificate(prov, &name, 0, nullptr, nullptr, &start, &end, nullptr);
    if (created == nullptr) {
        return cert;
    }
    if (friendlyName != nullptr) {
        CRYPT_DATA_BLOB blob{static_cast<DWORD>((wcslen(friendlyName) + 1) * sizeof(wchar_t)),
                             reinterpret_cast<BYTE*>(const_cast<wchar_t*>(friendlyName))};
        CertSetCertificateContextProperty(created, CERT_FRIENDLY_NAME_PROP_ID, 0, &blob);
    }
    cert.thumbprint = Thumbprint(created);
    HCERTSTORE store = OpenMyStore();
    if (store != nullptr) {
        cert.added = CertAddCertificateContextToStore(store, created, CERT_STORE_ADD_NEW, nullptr) != FALSE;
        CertCloseStore(store, 0);
    }
    CertFreeCertificateContext(created);
    return cert;
}

// A new key container of this test process with a signature key; 0 when it cannot be made.
inline HCRYPTPROV NewKeyContainer(std::string& container) {
    static int serial = 0;
    container = "OrvDocsTest-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++serial);
    HCRYPTPROV prov = 0;
    if (!CryptAcquireContextA(&prov, container.c_str(), nullptr, PROV_RSA_FULL, CRYPT_NEWKEYSET)) {
        return 0;
    }
    HCRYPTKEY key = 0;
    if (CryptGenKey(prov, AT_SIGNATURE, (1024u << 16), &key)) {
        CryptDestroyKey(key);
    }
    return prov;
}

// Creates a self-signed certificate "CN=<commonName>" expiring in `year`, with an optional
// friendly name and a key container of its own, and adds it to the store.
inline TestCert AddSelfSigned(const char* commonName, WORD year, const wchar_t* friendlyName) {
    std::string container;
    HCRYPTPROV prov = NewKeyContainer(container);
    TestCert cert;
    if (prov != 0) {
        cert = AddSignedWith(prov, commonName, year, friendlyName);
        CryptReleaseContext(prov, 0);
    }
    cert.container = container;
    return cert;
}

// `count` certificates "CN=<prefix> <n>" expiring in `year`, all signed with one key; the
// first carries its container, so removing them all deletes it.
inline std::vector<TestCert> AddSelfSignedSet(const char* prefix, int count, WORD year) {
    std::vector<TestCert> certs;
    std::string container;
    HCRYPTPROV prov = NewKeyContainer(container);
    for (int i = 0; prov != 0 && i < count; ++i) {
        const std::string name = std::string(prefix) + " " + std::to_string(i);
        certs.push_back(AddSignedWith(prov, name.c_str(), year, nullptr));
    }
    if (prov != 0) {
        CryptReleaseContext(prov, 0);
    }
    if (!certs.empty()) {
        certs[0].container = container;
    }
    return certs;
}

// Deleting through the system store reports success under Wine yet keeps the certificate;
// the registry store beneath it deletes for real.
inline void Remove(TestCert& cert) {
    if (cert.added) {
        HCERTSTORE store =
            CertOpenStore(CERT_STORE_PROV_SYSTEM_REGISTRY_A, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, "MY");
        if (store != nullptr) {
            CRYPT_HASH_BLOB hash{static_cast<DWORD>(cert.thumbprint.size()), cert.thumbprint.data()};
            PCCERT_CONTEXT found =
                CertFindCertificateInStore(store, X509_ASN_ENCODING, 0, CERT_FIND_SHA1_HASH, &hash, nullptr);
            if (found != nullptr) {
                CertDeleteCertificateFromStore(found);
            }
            CertCloseStore(store, 0);
        }
        cert.added = false;
    }
    if (!cert.container.empty()) {
        HCRYPTPROV prov = 0;
        CryptAcquireContextA(&prov, cert.container.c_str(), nullptr, PROV_RSA_FULL, CRYPT_DELETEKEYSET);
        cert.container.clear();
    }
}

} // namespace test_certs
