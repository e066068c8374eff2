// Six address bytes as the usual colon-separated text, the one form both clients show and
// store (registry value names, lists, status labels).
#pragma once

constexpr int kMacTextSize = 18;

// Writes "XX:XX:XX:XX:XX:XX" (upper-case hex) and a terminator into `out` (at least
// kMacTextSize bytes); returns the position just past the last group.
char* MacToText(const unsigned char mac[6], char* out);
