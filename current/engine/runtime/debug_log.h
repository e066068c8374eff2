// The program's debug log "SvWlan.LOG", written only while logging is on. Only the settings
// file's "Debug" key switches it on, at start. Callers never log keys, passphrases,
// passwords or profile documents that hold key material.
#pragma once

#include <string>

// A log that has grown past this many bytes is emptied when logging is switched on.
constexpr long kLogRotateBytes = 51200;

// Program folder + "SvWlan.LOG"; 1 when logging is on, 0 when the file cannot be opened.
int OpenLogFile();
// The same for another file (refused when the path does not fit kLogPathSize, globals.h).
int OpenLogFileAt(const std::string& path);

// "(hh:mm:ss) <<<*** text ***>>>"; 0 when logging is off, else 1.
int WriteLog(const char* text);
// "(hh:mm:ss) name = text"
int WriteLogNameText(const char* name, const char* text);
// "(hh:mm:ss) name = value"
int WriteLogNameValue(const char* name, long value);
// "(hh:mm:ss) owner -> name= text"
int WriteLogOwnerNameText(const char* owner, const char* name, const char* text);
// "(hh:mm:ss) owner -> name= value"
int WriteLogOwnerNameValue(const char* owner, const char* name, long value);
