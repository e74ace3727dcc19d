#include "win/system_code_page.h"

#include <windows.h>

namespace px {

const LeadByteTable& SystemLeadBytes() {
  static const LeadByteTable table = [] {
    CPINFO info{};
    if (!GetCPInfo(CP_ACP, &info)) return SingleByteCodePage();
    size_t pairs = 0;
    while (pairs < MAX_LEADBYTES / 2 && info.LeadByte[2 * pairs] != 0) ++pairs;
    return LeadBytesFromRanges(info.LeadByte, pairs);
  }();
  return table;
}

}  // namespace px
