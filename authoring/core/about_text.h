// The About text file "explain.txt" as the About box shows it. The box holds 8-bit text
// without zero bytes; a file it cannot hold as it stands (UTF-16, zero bytes) is shown as
// well as it can be and marked, so that the program leaves it alone at exit unless the
// user changed the text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace px {

struct AboutFileText {
  std::string text;   // the lines joined with CR LF, no break after the last
  bool exact = true;  // writing `text` back keeps what the file says
};

AboutFileText ReadAboutText(const std::vector<uint8_t>& bytes);

}  // namespace px
