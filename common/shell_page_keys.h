// The property page's COM identity and the registry keys that make the shell load it. The
// library writes and removes the keys from this one table; the authoring program and the
// uninstaller find the page's shell key by the class identifier.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace px {

// Fixed for the system: registered packages and older installations refer to them.
constexpr char kQpkClassId[] = "{FB33928F-E3A5-4BE7-B9F3-407182513A70}";
constexpr char kQpkInterfaceId[] = "{12D2650E-AE79-4F9E-AC5E-99D38DB14C7E}";
constexpr char kQpkTypeLibId[] = "{B5DA7697-D819-490F-B0B2-A84F69435C20}";
constexpr char kQpkAppId[] = "{76033867-699B-4363-9516-7319AFEBF62B}";

// The library's file name beside the programs that register it.
constexpr char kShellPageLibrary[] = "QpkShell.dll";

constexpr char kQpkClassName[] = "Qpk Class";
constexpr char kQpkProgId[] = "QpkShell.Qpk.1";
constexpr char kQpkIndependentProgId[] = "QpkShell.Qpk";

// The key below HKEY_CLASSES_ROOT that offers the page for every file type.
std::string ShellPageHandlerKey();

enum class RegistryRoot { kClassesRoot, kLocalMachine };

struct RegistryKeySpec {
  RegistryRoot root;
  std::string path;
  bool replace_whole;         // deleted with all below it before it is written
  bool remove_on_unregister;  // removed with all below it; otherwise only its values go
  std::vector<std::pair<std::string, std::string>> values;  // name ("" the default) and text
};

// Every key of the registration in the order it is written (parents before their
// children); unregistering walks the table backwards. module_path is the library's path.
std::vector<RegistryKeySpec> ShellPageRegistryKeys(const std::string& module_path);

// A GUID from its registry text "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
struct GuidFields {
  uint32_t data1 = 0;
  uint16_t data2 = 0, data3 = 0;
  uint8_t data4[8] = {};
};
bool ParseGuidText(const std::string& text, GuidFields* guid);

}  // namespace px
