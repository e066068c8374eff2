/*
 * Writes time-stamped lines to the debugger output and to the log file while g_logEnabled is set,
 * opening and closing the file for each line.
 */
#include "current/engine/debug_log.h"

#include <windows.h>

#include <cstdio>

char g_logPath[kLogPathSize];
std::atomic<uint8_t> g_logEnabled{0};

namespace {

constexpr int kLogLineSize = 1024;

void WriteLogLine(const char* line) {
    OutputDebugStringA(line);
    if (FILE* file = std::fopen(g_logPath, "a+")) {
        std::fseek(file, 0, SEEK_END);
        std::fputs(line, file);
        std::fclose(file);
    }
}

} // namespace

int WriteLog(const char* text) {
    if (!g_logEnabled) {
        return 0;
    }
    SYSTEMTIME now;
    GetLocalTime(&now);
    char line[kLogLineSize];
    // A text too long for the buffer is cut, and the closing marks and line feed go with it.
    std::snprintf(line, sizeof line, "(%02i:%02i:%02i) <<<*** %s ***>>>\n", now.wHour, now.wMinute,
                  now.wSecond, text);
    WriteLogLine(line);
    return 1;
}
