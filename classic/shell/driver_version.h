// The driver's version text, as the About window and the version panel show it.
#pragma once

#include <string>

// Empty when the driver library has no adapter open.
std::string ReadDriverVersion();
