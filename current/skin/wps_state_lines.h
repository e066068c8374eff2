// The lines of the skinned WPS progress page: the session's state and the PIN in use.
#pragma once

#include <optional>
#include <string>

// Session states with a line of their own; every other state is the protocol exchange.
constexpr int kWpsStateInitial = 0;
constexpr int kWpsStateSurvey = 1;
constexpr int kWpsStateApSelected = 2;
constexpr int kWpsStateMessageTimeout = 100;

// The state line; apName is the access point the session talks to, when it gave one.
std::string WpsStateLine(int state, const std::optional<std::string>& apName);

// "Current Pin: %s".
std::string WpsCurrentPinLine(const std::string& pin);
