/*
 * Keeps the latest calls as text lines, dropping the oldest one when a new line would exceed the
 * capacity.
 */
#include "sim/world/journal.h"

void CallJournal::Add(const std::string& function, const std::string& arguments, const std::string& result) {
    if (lines_.size() == capacity_)
        lines_.pop_front();
    lines_.push_back(function + "(" + arguments + ") = " + result);
}

std::string CallJournal::Text() const {
    std::string out;
    for (const std::string& line : lines_)
        out += line + "\n";
    return out;
}
