// IPv4 addresses typed as text in settings and scenarios.
#pragma once

#include <cstdint>
#include <string>

// Four decimal parts 0-255 of at most three digits each, joined by single dots, nothing else
// (no signs, spaces, names or empty parts); the address in host order. False for anything else,
// leaving *address untouched.
bool ParseDottedIpv4(const std::string& text, uint32_t* address);
