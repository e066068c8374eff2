// For tests: the simulated driver library's journal as text, and how often a call stands in it.
#pragma once

#include "sim/svllib/sim_exports.h"

#include <string>

namespace sv::sim {

inline std::string JournalText() {
    const int length = SvSim_Journal(nullptr, 0);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    SvSim_Journal(&text[0], length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

inline int CountOf(const std::string& text, const std::string& what) {
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

} // namespace sv::sim
