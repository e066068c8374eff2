// The entries of the network-properties page's lists that the skinned pages select by text.
#pragma once

// Authentication list 11079, in the order of the infrastructure list; an ad hoc profile's list
// holds "Open System" and "WPA2-Personal".
constexpr const char* kNpAuthOpenSystem = "Open System";
constexpr const char* kNpAuthSharedKey = "Shared Key";
constexpr const char* kNpAuthWpaPsk = "WPA-PSK";
constexpr const char* kNpAuthWpa2Psk = "WPA2-PSK";
constexpr const char* kNpAuthWpa8021x = "WPA 802.1X";
constexpr const char* kNpAuthWpa28021x = "WPA2 802.1X";
constexpr const char* kNpAuthWep8021x = "WEP 802.1x";
constexpr const char* kNpAuthWpa2Personal = "WPA2-Personal";

// Encryption list 11080.
constexpr const char* kNpEncryptionDisabled = "Disabled";
constexpr const char* kNpEncryptionWep = "WEP";
constexpr const char* kNpEncryptionTkip = "TKIP";
constexpr const char* kNpEncryptionAes = "AES";

// EAP type list 1148 and, for PEAP, the inner-method list 1149.
constexpr const char* kNpEapTls = "TLS";
constexpr const char* kNpEapPeap = "PEAP";
constexpr const char* kNpInnerTls = "TLS";
constexpr const char* kNpInnerMsChapV2 = "MSCHAP-V2";
