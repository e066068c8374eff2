// The Windows WLAN profile document the classic client writes for each stored profile: one line
// of ANSI text in the published profile schema (version 1), the key in its protected form.
#pragma once

#include "common/profile_record.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Every occurrence of `from` replaced by `to`, left to right, without rescanning inserted text.
std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to);

// Element content: & < > " ' as entities, tab, line feed and carriage return as character
// references, other control bytes (which XML 1.0 does not allow) left out. Always applied, so
// the text reads back as typed whatever it holds.
std::string EscapeDocumentText(const std::string& text);

// The key text that goes into the document: a WEP record's default key as upper-case hex (5 or
// 13 bytes, never past its slot), otherwise the passphrase as stored.
std::string AcmKeyText(const ProfileRecord& record);

// Protects the key text for the local machine; false when it cannot.
using KeyProtector = std::function<bool(const std::string& keyText, std::vector<uint8_t>& blob)>;

// The document for `record`; false (and nothing in `document`) when the key could not be
// protected. The key text is wiped after use.
bool BuildAcmProfileDocument(const ProfileRecord& record, const KeyProtector& protect, std::string& document);
