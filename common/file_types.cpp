/*
 * Builds, as plain strings, the HKEY_CLASSES_ROOT keys and default values that tie the .qpk and
 * .qpu extensions to the viewer, and the keys to delete when that tie is removed. NamesOf picks a
 * type's extension, class name and description, and the other functions combine them with the
 * viewer path.
 */
#include "common/file_types.h"

namespace px {
namespace {

struct TypeNames {
  const char* extension;
  const char* class_name;
  const char* description;
};

// Any type other than kQpu gets the .qpk names.
TypeNames NamesOf(PackageFileType type) {
  if (type == PackageFileType::kQpu) return {".qpu", "qpu.doc", "QPU picture package"};
  return {".qpk", "qpk.doc", "QPK picture package"};
}

}  // namespace

std::string QuotedOpenCommand(const std::string& program_path) { return "\"" + program_path + "\" \"%1\""; }

std::string ProgramIconValue(const std::string& program_path) { return "\"" + program_path + "\",1"; }

std::vector<RegistryDefaultValue> PackageTypeValues(PackageFileType type, const std::string& viewer_path) {
  const TypeNames n = NamesOf(type);
  const std::string cls = n.class_name;
  return {{n.extension, cls},
          {cls, n.description},
          {cls + "\\DefaultIcon", ProgramIconValue(viewer_path)},
          {cls + "\\shell\\open\\command", QuotedOpenCommand(viewer_path)}};
}

std::vector<std::string> PackageTypeKeysToRemove(PackageFileType type) {
  const TypeNames n = NamesOf(type);
  const std::string cls = n.class_name;
  return {n.extension, cls + "\\shell\\open\\command", cls + "\\DefaultIcon"};
}

// The returned size is the text's length plus one.
std::vector<unsigned char> RegistryStringBytes(const std::string& text) {
  std::vector<unsigned char> bytes(text.begin(), text.end());
  bytes.push_back(0);
  return bytes;
}

}  // namespace px
