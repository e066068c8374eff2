/*
 * Formats time-stamped log lines and sends each one both to the debugger output and to the end of
 * the log file. Opening the log stores the path, switches logging on, empties a file that has
 * grown too large and writes a banner. The public writers differ only in their format text and
 * share one formatter, which does nothing while the switch is off. The path and the switch are
 * process globals, so a log has to be opened before any line is kept.
 */
#include "current/engine/runtime/debug_log.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/program_folder.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kLogLineSize = 1024;

// Opens and closes the file for each line, so no handle stays open between calls. If the file
// cannot be opened, the debugger still gets the line.
void AppendToLog(const char* line) {
    OutputDebugStringA(line);
    if (FILE* file = std::fopen(g_logPath, "a+")) {
        std::fseek(file, 0, SEEK_END);
        std::fputs(line, file);
        std::fclose(file);
    }
}

// Formats "(hh:mm:ss) " and the rest into one line of at most kLogLineSize bytes (cut).
int WriteLogLine(const char* format, ...) {
    if (!g_logEnabled)
        return 0;
    SYSTEMTIME now;
    GetLocalTime(&now);
    char line[kLogLineSize];
    // The prefix "(09:05:07) " takes 11 bytes, leaving 1013 of the 1024 for the text and its
    // terminator.
    int used = std::snprintf(line, sizeof line, "(%02i:%02i:%02i) ", now.wHour, now.wMinute, now.wSecond);
    va_list args;
    va_start(args, format);
    std::vsnprintf(line + used, sizeof line - static_cast<size_t>(used), format, args);
    va_end(args);
    AppendToLog(line);
    return 1;
}

// Passing null for %s is undefined, so a null text is logged as an empty one.
const char* Text(const char* text) {
    return text ? text : "";
}

} // namespace

int OpenLogFileAt(const std::string& path) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    // The terminator needs a byte: with a 260-byte buffer, 259 characters fit and 260 are refused.
    if (path.size() >= sizeof g_logPath) {
        g_logEnabled = 0;
        return 0;
    }
    std::strcpy(g_logPath, path.c_str());
    g_logEnabled = 1;
    HANDLE file = CreateFileA(g_logPath, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        g_logEnabled = 0;
        return 0;
    }
    LARGE_INTEGER size{};
    // Exactly 51200 bytes are kept and 51201 are emptied; if the size cannot be read, the content
    // stays.
    bool tooLarge = GetFileSizeEx(file, &size) && size.QuadPart > kLogRotateBytes;
    // Must be closed before AppendToLog, because this handle shares the file for reading only and
    // would block opening it for writing.
    CloseHandle(file);
    if (tooLarge) {
        // CREATE_ALWAYS cuts the existing file to zero length.
        file = CreateFileA(g_logPath, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
    }
    // The banner has no line end: the first log line continues it.
    char banner[kLogLineSize];
    std::snprintf(banner, sizeof banner,
                  "============== %02i Month %02i Day (%02i:%02i:%02i) Log FileName=%s ==============",
                  now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, g_logPath);
    AppendToLog(banner);
    return 1;
}

int OpenLogFile() {
    return OpenLogFileAt(GetProgramFolder() + "SvWlan.LOG");
}

// The text is passed as an argument and not as the format, so a percent sign in it is logged
// literally.
int WriteLog(const char* text) {
    return WriteLogLine("<<<*** %s ***>>>\n", Text(text));
}

int WriteLogNameText(const char* name, const char* text) {
    return WriteLogLine("%s = %s\n", Text(name), Text(text));
}

int WriteLogNameValue(const char* name, long value) {
    return WriteLogLine("%s = %ld\n", Text(name), value);
}

int WriteLogOwnerNameText(const char* owner, const char* name, const char* text) {
    return WriteLogLine("%s -> %s= %s\n", Text(owner), Text(name), Text(text));
}

int WriteLogOwnerNameValue(const char* owner, const char* name, long value) {
    return WriteLogLine("%s -> %s= %ld\n", Text(owner), Text(name), value);
}
