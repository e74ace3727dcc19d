#include "installer/core/self_removal_batch.h"

#include <vector>

namespace px {
namespace {

std::string Quoted(const std::string& path) {
  std::string q = "\"";
  for (char c : path) {
    q += c;
    if (c == '%') q += '%';
  }
  return q + "\"";
}

}  // namespace

std::string SelfRemovalBatchText(const std::string& program_path, const std::string& install_folder,
                                 const std::string& batch_path) {
  // rmdir refuses a quoted path ending in "\"; the folder's name is the same without it.
  std::string folder = install_folder;
  while (folder.size() > 3 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  const std::string program = Quoted(program_path);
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
      "rmdir " + Quoted(folder) + " >nul 2>nul",
      "del " + Quoted(batch_path) + " >nul 2>nul",
  };
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
  return text;
}

}  // namespace px
