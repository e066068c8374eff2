// The program's debug log "SvWlan.LOG", written only while logging is on.
#pragma once

#include <atomic>
#include <cstdint>

constexpr int kLogPathSize = 260;

extern char g_logPath[kLogPathSize];
extern std::atomic<uint8_t> g_logEnabled;

// "(hh:mm:ss) <<<*** text ***>>>"; 0 when logging is off, else 1.
int WriteLog(const char* text);
