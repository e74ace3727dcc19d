// code_page_probe REPORT: writes the ANSI and the OEM code page this program runs with to
// REPORT as "ANSI OEM" ("932 932" under Japanese Windows). Wine takes them from the Linux
// locale a program starts under. The report is written beside REPORT and then renamed, so
// that whoever waits for REPORT reads it whole.
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  char partial[MAX_PATH + 8], text[32];
  if (std::snprintf(partial, sizeof partial, "%s.part", argv[1]) >= int(sizeof partial)) return 2;
  const int length = std::snprintf(text, sizeof text, "%u %u", GetACP(), GetOEMCP());
  HANDLE file = CreateFileA(partial, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  const bool ok = WriteFile(file, text, DWORD(length), &written, nullptr) && written == DWORD(length);
  CloseHandle(file);
  return ok && MoveFileExA(partial, argv[1], MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
