// Splitting the text files the programs read (settings, About and information texts) into
// lines: lines end with CR LF or a lone LF, and a last line needs no ending.
#pragma once

#include <string>
#include <vector>

namespace px {

std::vector<std::string> SplitLines(const std::string& text);

}  // namespace px
