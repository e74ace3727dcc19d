/*
 * Produces the text of a batch file that deletes the uninstaller program, removes its folder, and
 * then deletes itself. Each of the three paths passes through the caller's encoder into the bytes
 * the command interpreter reads, and is then quoted by Quoted. The lines are joined with CR LF,
 * with nothing after the last one.
 */
#include "installer/core/self_removal_batch.h"

#include <vector>

#include "common/path_names.h"

namespace px {
namespace {

std::string Quoted(const std::string& path) {
  std::string q = "\"";
  for (char c : path) {
    q += c;
    // A batch file reads "%" as the start of a variable even inside quotes; doubled, it is one
    // literal sign, so "50%\x" becomes "50%%\x".
    if (c == '%') q += '%';
  }
  return q + "\"";
}

}  // namespace

bool SelfRemovalBatchText(const std::string& program_path, const std::string& install_folder,
                          const std::string& batch_path, const LeadByteTable& lead, const BatchPathEncoder& encode,
                          std::string* text, std::string* failed_path) {
  // rmdir refuses a quoted path ending in "\"; the folder's name is the same without it.
  const std::string folder = WithoutTrailingSeparators(install_folder, lead);
  // The paths are encoded in order, and the first that fails stops the rest and is named in
  // *failed_path.
  std::string program, folder_text, batch;
  const auto encoded = [&](const std::string& path, std::string* out) {
    std::string bytes;
    if (!encode(path, &bytes)) {
      *failed_path = path;
      return false;
    }
    *out = Quoted(bytes);
    return true;
  };
  if (!encoded(program_path, &program) || !encoded(folder, &folder_text) || !encoded(batch_path, &batch))
    return false;
  // "ping -n 2" to the loopback address waits about a second between tries. After
  // kSelfRemovalTries failed deletes, the script goes on to rmdir anyway; rmdir fails quietly
  // while the folder is not empty.
  const std::vector<std::string> lines = {
      "@echo off",
      "set tries=0",
      ":Repeat",
      "del " + program + " >nul 2>nul",
      "if not exist " + program + " goto Removed",
      "set /a tries=tries+1",
      "if %tries% geq " + std::to_string(kSelfRemovalTries) + " goto Removed",
      "ping -n 2 127.0.0.1 >nul",
      "goto Repeat",
      ":Removed",
      "rmdir " + folder_text + " >nul 2>nul",
      "del " + batch + " >nul 2>nul",
  };
  text->clear();
  for (size_t i = 0; i < lines.size(); ++i) *text += (i ? "\r\n" : "") + lines[i];
  return true;
}

}  // namespace px
