// make_setup: builds the setup file users download from the installer program and a folder
// laid out as the install folder will be (programs, data files, data folders), and checks
// a setup file by reading it back the way the installer does.
//   make_setup INSTALLER STAGE TEXTS OUT   (TEXTS holds Licence.txt and Welcome.txt)
//   make_setup --check SETUP
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/byte_sink.h"
#include "common/byte_source.h"
#include "installer/core/install_names.h"
#include "installer/core/setup_file.h"
#include "installer/core/uninstall_list.h"

namespace fs = std::filesystem;

namespace {

using px::PayloadFile;

// Which archive carries what: data folders first, the programs and settings after them,
// the shell page, the uninstaller and its list last.
struct Part {
  int archive;      // 0-based
  const char* name;  // a folder (taken whole) or a file of the stage
  bool needed;      // false: carried only when the build made it
};
const Part kPlan[] = {
    {0, "Effect", false},        {0, "Background", true},   {1, "Icon", true},           {2, "Skins", true},
    {3, "Background.jpg", true}, {3, "ReadMe.txt", true},   {3, "viewer.ini", true},     {3, "Info.txt", true},
    {3, "Viewer.exe", true},     {3, "Pixolune.exe", true}, {4, "Pixolune.ini", true},   {5, "QpkShell.dll", false},
    {5, "logo.jpg", true},       {5, "Explain.txt", true},  {5, "help.chm", false},      {5, "uninst.exe", true},
};
constexpr int kArchives = 6;
// Folders the programs make beside themselves that the uninstaller removes too.
const char* const kMadeFolders[] = {"Effect", "Temp"};

bool ReadFile(const fs::path& path, std::vector<uint8_t>* bytes) {
  if (px::ReadWholeFile(path.string(), bytes)) return true;
  std::fprintf(stderr, "make_setup: cannot read %s\n", path.string().c_str());
  return false;
}

std::string ReadText(const fs::path& path, bool* ok) {
  std::vector<uint8_t> bytes;
  *ok = *ok && ReadFile(path, &bytes);
  return std::string(bytes.begin(), bytes.end());
}

// Adds a file, or every file below a folder (sub-folders as "\"-joined levels), sorted.
bool AddPart(const fs::path& stage, const std::string& name, std::vector<PayloadFile>* archive) {
  const fs::path path = stage / name;
  if (fs::is_regular_file(path)) {
    PayloadFile f{name, "", {}};
    return ReadFile(path, &f.bytes) && (archive->push_back(std::move(f)), true);
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(path))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::string sub = fs::relative(file.parent_path(), stage).generic_string();
    std::replace(sub.begin(), sub.end(), '/', '\\');
    PayloadFile f{file.filename().string(), sub, {}};
    if (!ReadFile(file, &f.bytes)) return false;
    archive->push_back(std::move(f));
  }
  return true;
}

// The uninstaller's list: everything the payload puts in the install folder.
std::string UninstallListFor(const std::vector<std::vector<PayloadFile>>& archives, const std::string& group) {
  px::UninstallList list;
  list.reg_name = list.desktop_link = list.group = group;
  for (const auto& archive : archives)
    for (const PayloadFile& f : archive) {
      const std::string top = f.sub_folder.substr(0, f.sub_folder.find('\\'));
      std::vector<std::string>& names = top.empty() ? list.files : list.dirs;
      const std::string& name = top.empty() ? f.name : top;
      if (name != "uninst.exe" && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
  for (const char* folder : kMadeFolders)
    if (std::find(list.dirs.begin(), list.dirs.end(), folder) == list.dirs.end()) list.dirs.push_back(folder);
  return px::UninstallListText(list);
}

px::SetupTrailer ShippedTrailer(const std::string& licence, const std::string& welcome) {
  px::SetupTrailer t;
  t.title = "Pixolune Install guide";
  t.licence = licence;
  t.welcome = welcome;
  t.default_folder = "Pixolune3";
  t.readme = "ReadMe.txt";
  t.group = "Pixolune";
  t.main_program = "Pixolune.exe";
  t.main_shortcut = "Pixolune";
  t.second_program = "Viewer.exe";
  t.second_shortcut = "QPK Viewer";
  return t;
}

int Check(const std::string& path) {
  px::FileByteSource source;
  px::SetupPayload payload;
  std::string error;
  if (!source.Open(path)) error = "it cannot be opened";
  else if (!px::ReadSetupPayload(&source, {px::SingleByteCodePage(), px::WesternSuperscriptDigits()}, &payload, &error)) {}
  if (!error.empty()) {
    std::printf("[  FAILED  ] %s: %s\n0 passed, 1 failed\n", path.c_str(), error.c_str());
    return 1;
  }
  size_t files = 0;
  for (const auto& a : payload.archives) files += a.size();
  std::printf("[       OK ] %s: %zu archives, %zu files\n1 passed, 0 failed\n", path.c_str(),
              payload.archives.size(), files);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--check") return Check(argv[2]);
  if (argc != 5) {
    std::fprintf(stderr, "usage: make_setup INSTALLER STAGE TEXTS OUT\n       make_setup --check SETUP\n");
    return 2;
  }
  const fs::path stage = argv[2], texts = argv[3];
  std::vector<uint8_t> program;
  bool ok = ReadFile(argv[1], &program);
  const px::SetupTrailer trailer =
      ShippedTrailer(ReadText(texts / "Licence.txt", &ok), ReadText(texts / "Welcome.txt", &ok));
  std::vector<std::vector<PayloadFile>> archives(kArchives);
  for (const Part& part : kPlan) {
    if (!part.needed && !fs::exists(stage / part.name)) {
      std::printf("make_setup: no %s in %s; the setup file goes without it\n", part.name, argv[2]);
      continue;
    }
    ok = ok && AddPart(stage, part.name, &archives[part.archive]);
  }
  if (!ok) return 1;
  const std::string list = UninstallListFor(archives, trailer.group);
  archives[kArchives - 1].push_back({"uninst.dat", "", std::vector<uint8_t>(list.begin(), list.end())});
  // The stage's names are checked byte by byte, as a single-byte code page reads them, with
  // the device names of the Western one.
  const px::NameCodePage single_byte{px::SingleByteCodePage(), px::WesternSuperscriptDigits()};
  for (const auto& archive : archives)
    for (const PayloadFile& f : archive)
      if (!px::IsSafeFileName(f.name, single_byte) ||
          (!f.sub_folder.empty() && !px::IsSafeRelativePath(f.sub_folder, single_byte))) {
        std::fprintf(stderr, "make_setup: %s\\%s cannot be installed under its name\n", f.sub_folder.c_str(),
                     f.name.c_str());
        return 1;
      }
  px::ReplacingFile out;
  std::string error;
  if (!out.Open(argv[4], px::SingleByteCodePage(), &error) ||
      !px::WriteSetupFile(program, trailer, archives, &out, &error) || !out.Commit(&error)) {
    std::fprintf(stderr, "make_setup: %s: %s\n", argv[4], error.c_str());
    return 1;
  }
  return 0;
}
