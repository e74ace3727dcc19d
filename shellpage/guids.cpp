/*
 * Builds each GUID of the library once, on first use, from its registry text: the text is split
 * into fields, and the fields are copied into a GUID. The references returned stay valid for the
 * whole process.
 */
#include "shellpage/guids.h"

#include <cstring>

#include "common/shell_page_keys.h"

namespace px::shellpage {
namespace {

GUID FromText(const char* text) {
  GuidFields f;
  ParseGuidText(text, &f);  // the texts are ours and well formed (unit-tested)
  GUID g;
  g.Data1 = f.data1;
  g.Data2 = f.data2;
  g.Data3 = f.data3;
  std::memcpy(g.Data4, f.data4, sizeof g.Data4);
  return g;
}

}  // namespace

const GUID& QpkClassId() {
  static const GUID id = FromText(kQpkClassId);
  return id;
}

const GUID& QpkInterfaceId() {
  static const GUID id = FromText(kQpkInterfaceId);
  return id;
}

const GUID& QpkTypeLibId() {
  static const GUID id = FromText(kQpkTypeLibId);
  return id;
}

}  // namespace px::shellpage
