// The tabs' texts from the language file (String.ini): one key of one section, or its default.
#pragma once

#include <string>

std::string PageIniText(const char* section, const char* key, const char* defaultText);
