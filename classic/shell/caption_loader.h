// The caption loader over a window's components: each window reads its own language file and
// section (the main, About and data-rate windows).
#pragma once

#include "platform/vcl/component.h"
#include "platform/win/ini_file.h"

#include <string>

void ApplyLanguageCaptions(const sv::vcl::TComponent& window, const sv::win::IniFile& file,
                           const std::string& section, int langId);
