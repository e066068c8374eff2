/*
 * Reads the texts into a local object and moves it into the shared one under a mutex, so a reader
 * on another thread copies one whole set, old or new.
 */
#include "current/engine/runtime/link_status_texts.h"

#include <mutex>

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/ini_file_reader.h"

namespace {

std::mutex s_mutex;
LinkStatusTexts s_texts;

} // namespace

void LoadLinkStatusTexts() {
    IniFileReader ini;
    ini.SetFileName(g_stringIniPath.c_str());
    LinkStatusTexts texts = ReadLinkStatusTexts([&ini](const char* key, const std::string& fallback) {
        return std::string(ini.ReadString("WLanGeneralPage", key, fallback.c_str()));
    });
    // Locked only after the file has been read, so readers do not wait for the disk.
    std::lock_guard<std::mutex> lock(s_mutex);
    s_texts = std::move(texts);
}

LinkStatusTexts SharedLinkStatusTexts() {
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_texts;
}
