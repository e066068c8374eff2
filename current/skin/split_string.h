// Splitting a text at a separator character.
#pragma once

#include <string>
#include <vector>

// Replaces pieces with the parts of text between separators, up to the text's first zero.
// Empty pieces are kept: n separators give n + 1 pieces. Returns the number of pieces.
int SplitString(const std::string& text, char separator, std::vector<std::string>& pieces);
