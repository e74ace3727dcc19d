/*
 * Implements the end-to-end harness declared in harness.h: the folder environment, a handle-owning
 * Process wrapper, polling searches for windows and dialogs of a given process, and helpers for
 * reading registry values, dialog text and screen captures. Every search polls through WaitUntil,
 * so each timeout is stretched by Patience() and a caller sees nullptr or false only after that
 * scaled time. Window lookups go through EnumWindows callbacks that receive their criteria and
 * return their hit through a struct passed as the LPARAM. SetEnv must run before any path helper,
 * because DistPath, ProbePath and WorkPath just append to the stored folders.
 */
#include "tests/e2e/harness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/byte_source.h"
#include "imaging/jpeg_codec.h"
#include "win/screen_capture.h"

namespace e2e {
namespace {

// Set once through SetEnv; the path helpers concatenate onto its folders, so each folder needs its
// trailing backslash.
Environment g_env;

// Criteria handed to MatchWindow through the LPARAM; `found` carries the result back.
struct WindowSearch {
  DWORD process_id;
  const char* window_class;
  HWND found;
};

// Returning TRUE lets EnumWindows go on and FALSE stops it, so the first visible window of the
// process whose class matches case-insensitively wins.
BOOL CALLBACK MatchWindow(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<WindowSearch*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid != search->process_id || !IsWindowVisible(window)) return TRUE;
  char cls[64] = {};
  GetClassNameA(window, cls, sizeof cls);
  if (lstrcmpiA(cls, search->window_class) != 0) return TRUE;
  search->found = window;
  return FALSE;
}

// A visible top-level window of the process with this class, or nullptr.
HWND WindowOf(DWORD process_id, const char* window_class) {
  // `found` starts as nullptr, so it stays null when no window matches.
  WindowSearch search{process_id, window_class, nullptr};
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

const Environment& Env() { return g_env; }
void SetEnv(const Environment& env) { g_env = env; }
std::string DistPath(const std::string& program) { return g_env.dist + program; }
std::string ProbePath(const std::string& program) { return g_env.probes + program; }
std::string WorkPath(const std::string& name) { return g_env.work + name; }

// A still-running program is killed before its handles close; an attached process has no thread
// handle, hence the check.
Process::~Process() {
  if (info_.hProcess) {
    if (Running()) Kill();
    CloseHandle(info_.hProcess);
    if (info_.hThread) CloseHandle(info_.hThread);
  }
}

// Refuses a second process; the rights cover waiting, terminating and reading the exit code. On
// failure dwProcessId stays 0, so Id() reports 0.
bool Process::Attach(DWORD process_id) {
  if (info_.hProcess) return false;
  info_.hProcess = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION, FALSE, process_id);
  info_.dwProcessId = info_.hProcess ? process_id : 0;
  return info_.hProcess != nullptr;
}

// The path is quoted again as the first word of the command line, and the line is copied into a
// writable zero-terminated buffer because CreateProcessA may modify it.
bool Process::Start(const std::string& path, const std::string& arguments) {
  std::string command = "\"" + path + "\"";
  if (!arguments.empty()) command += " " + arguments;
  std::vector<char> line(command.begin(), command.end());
  line.push_back(0);
  STARTUPINFOA si{};
  si.cb = sizeof si;
  return CreateProcessA(path.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                        &info_) != 0;
}

bool Process::WaitExit(int timeout_ms, DWORD* exit_code) {
  if (!info_.hProcess) return false;
  // The wait is scaled by Patience: 5000 ms with patience 3 waits up to 15000 ms. A timeout of 0
  // only checks whether the process has already ended.
  if (WaitForSingleObject(info_.hProcess, DWORD(timeout_ms) * Patience()) != WAIT_OBJECT_0) return false;
  if (exit_code) GetExitCodeProcess(info_.hProcess, exit_code);
  return true;
}

// A zero-time wait that times out means the process has not yet signalled its end; with no handle
// this is false.
bool Process::Running() {
  return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

void Process::Kill() {
  if (!info_.hProcess) return;
  // The exit code 99 marks a killed program; the wait lets it end before the caller closes its
  // handles.
  TerminateProcess(info_.hProcess, 99);
  WaitForSingleObject(info_.hProcess, 5000);
}

HWND WaitForWindow(DWORD process_id, const char* window_class, int timeout_ms) {
  HWND found = nullptr;
  // The assignment inside the condition keeps the last lookup, which is nullptr when the wait
  // times out.
  WaitUntil([&] { return (found = WindowOf(process_id, window_class)) != nullptr; }, timeout_ms);
  return found;
}

bool WaitUntilPlaced(HWND window, int timeout_ms) {
  RECT last{};
  return WaitUntil([&] {
    const RECT now = WindowRectOf(window);
    // `last` starts empty and a settled rectangle must be non-empty, so the first look never
    // settles: at least two looks 50 ms apart must agree.
    const bool settled = IsWindowVisible(window) && now.right > now.left && SameRect(now, last);
    last = now;
    return settled;
  }, timeout_ms);
}

// "#32770" is the system dialog class, which message boxes use too.
HWND WaitForDialog(DWORD process_id, int timeout_ms) { return WaitForWindow(process_id, "#32770", timeout_ms); }

namespace {

// Criteria handed to MatchDialog through the LPARAM; `found` carries the result back.
struct DialogSearch {
  DWORD process_id;
  bool any_process;  // instead of process_id: any process but this one
  const std::string* title;  // null: any
  HWND except;
  HWND found;
};

BOOL CALLBACK MatchDialog(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<DialogSearch*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  char cls[64] = {};
  GetClassNameA(window, cls, sizeof cls);
  const bool process_matches = search->any_process ? pid != GetCurrentProcessId() : pid == search->process_id;
  // Unlike MatchWindow, the class is compared case-sensitively here, and `except` lets a caller
  // skip a dialog it already holds.
  if (!process_matches || std::string(cls) != "#32770" || window == search->except || !IsWindowVisible(window))
    return TRUE;
  // The title must match exactly, so a caller passes the text as shown, such as Goto's "Goto page:
  // Range[1-2]".
  if (search->title && WindowTitle(window) != *search->title) return TRUE;
  search->found = window;
  return FALSE;
}

HWND WaitForMatchingDialog(DialogSearch search, int timeout_ms) {
  WaitUntil([&] {
    // Cleared before each enumeration because the callback only sets it on a hit.
    search.found = nullptr;
    EnumWindows(MatchDialog, reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr;
  }, timeout_ms);
  return search.found;
}

}  // namespace

HWND WaitForDialogTitled(DWORD process_id, const std::string& title, int timeout_ms) {
  return WaitForMatchingDialog(DialogSearch{process_id, false, &title, nullptr, nullptr}, timeout_ms);
}

HWND WaitForDialogOfAnyProcess(int timeout_ms) {
  return WaitForMatchingDialog(DialogSearch{0, true, nullptr, nullptr, nullptr}, timeout_ms);
}

HWND WaitForOtherDialog(DWORD process_id, HWND except, int timeout_ms) {
  return WaitForMatchingDialog(DialogSearch{process_id, false, nullptr, except, nullptr}, timeout_ms);
}

HWND FindChild(HWND parent, const char* window_class, int timeout_ms) {
  HWND child = nullptr;
  // Only direct children of `parent` are searched, and the first one of the class is taken.
  WaitUntil([&] { return (child = FindWindowExA(parent, nullptr, window_class, nullptr)) != nullptr; },
            timeout_ms);
  return child;
}

void ExpectMessageThenExit(Process& process, const std::string& fragment, int timeout_ms) {
  HWND box = nullptr;
  // A program that has ended shows no box any more: fail at once instead of at the timeout.
  WaitUntil([&] { return (box = WindowOf(process.Id(), "#32770")) != nullptr || !process.Running(); }, timeout_ms);
  if (!box) {
    DWORD code = 0;
    const bool ended = process.WaitExit(0, &code);
    // FAIL returns from this function, so nothing below runs without a box.
    FAIL() << "no message box" << (ended ? "; the program ended with code " + std::to_string(code) : "");
  }
  const std::string text = MessageBoxText(box);
  EXPECT_NE(text.find(fragment), std::string::npos) << text;
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  DWORD code = 0;
  EXPECT_TRUE(process.WaitExit(5000, &code));
  // A refusal must end with a non-zero exit code.
  EXPECT_NE(code, 0u);
}

void ExpectDamagedCopyRefused(const std::string& name, const std::vector<uint8_t>& bytes,
                              const std::string& arguments, const std::string& fragment) {
  const std::string path = WorkPath(name);
  WriteFileBytes(path, bytes);
  Process p;
  // The Process object kills the copy on return if it has not ended.
  ASSERT_TRUE(p.Start(path, arguments));
  ExpectMessageThenExit(p, fragment);
}

bool PostDroppedFile(DWORD process_id, HWND window, const std::string& path) {
  // DROPFILES: the offset of the names, the drop point, non-client flag, wide flag; then
  // the names, each ending with a zero, and one more zero. The same 20 bytes at 32 and 64 bits.
  std::vector<uint8_t> list(20, 0);
  // The first DWORD of DROPFILES is the offset of the names, here the 20-byte header; the drop
  // point and both flags stay zero, so the names are read as ANSI text. For "C:\a.jpg" the list is
  // 20 + 8 + 2 = 30 bytes.
  list[0] = 20;
  list.insert(list.end(), path.begin(), path.end());
  list.insert(list.end(), {0, 0});
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, process_id);
  if (!process) return false;
  // The list is written into the target's own memory and its address passed as the WPARAM; the
  // process handle is closed before posting.
  void* remote = VirtualAllocEx(process, nullptr, list.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  const bool placed = remote && WriteProcessMemory(process, remote, list.data(), list.size(), nullptr);
  CloseHandle(process);
  return placed && PostMessageA(window, WM_DROPFILES, WPARAM(remote), 0);
}

void PressAndExpectClosed(HWND dialog, int button) {
  PostMessageA(dialog, WM_COMMAND, WPARAM(button), 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, 5000));
}

std::string AnswerMessageBox(HWND box) {
  const std::string text = MessageBoxText(box);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  // The text is returned whether or not the box went within the wait.
  WaitUntil([&] { return !IsWindow(box); }, 5000);
  return text;
}

std::string WindowTitle(HWND window) {
  char text[1024] = {};
  // Longer titles are cut to 1023 characters.
  GetWindowTextA(window, text, sizeof text);
  return text;
}

std::string ClassesDefault(const std::string& key) {
  char value[1024] = {};
  LONG size = sizeof value;
  // RegQueryValueA reads the key's default value; `size` is in bytes.
  if (RegQueryValueA(HKEY_CLASSES_ROOT, key.c_str(), value, &size) != ERROR_SUCCESS) return "(missing)";
  return value;
}

// The 32-bit build is recognised only by "i686" in the programs' folder.
bool TestingI686() { return Env().dist.find("i686") != std::string::npos; }

HKEY OpenRegistryKey(HKEY root, const std::string& path) {
  HKEY key = nullptr;
  const auto open = [&](REGSAM view) {
    return RegOpenKeyExA(root, path.c_str(), 0, KEY_READ | view, &key) == ERROR_SUCCESS;
  };
  // Only for the 32-bit build is the 32-bit view tried first; otherwise, or when the key is not
  // there, the 64-bit view is used.
  if (TestingI686() && open(KEY_WOW64_32KEY)) return key;
  return open(KEY_WOW64_64KEY) ? key : nullptr;
}

bool RegistryKeyExists(HKEY root, const std::string& path) {
  HKEY key = OpenRegistryKey(root, path);
  if (key) RegCloseKey(key);
  return key != nullptr;
}

std::string RegistryText(HKEY root, const std::string& path, const char* name) {
  HKEY key = OpenRegistryKey(root, path);
  if (!key) return "(missing)";
  char text[1024] = {};
  // One byte short of the buffer, so the zero that ends the text survives even if the stored value
  // has none.
  DWORD size = sizeof text - 1, type = 0;
  const LONG rc = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
  RegCloseKey(key);
  // Values of any type other than REG_SZ, REG_EXPAND_SZ included, read as "(missing)".
  return rc == ERROR_SUCCESS && type == REG_SZ ? std::string(text) : "(missing)";
}

DWORD RunRegsvr32(const std::string& arguments, const std::string& library) {
  char system[MAX_PATH] = {};
  // The 32-bit regsvr32 lives in the directory that GetSystemWow64DirectoryA returns.
  if (TestingI686())
    GetSystemWow64DirectoryA(system, MAX_PATH);
  else
    GetSystemDirectoryA(system, MAX_PATH);
  Process regsvr32;
  EXPECT_TRUE(regsvr32.Start(std::string(system) + "\\regsvr32.exe", arguments + " \"" + library + "\""));
  // Stays 99 when regsvr32 does not end; the Process destructor then kills it.
  DWORD code = 99;
  EXPECT_TRUE(regsvr32.WaitExit(90000, &code)) << "regsvr32 " << arguments << " did not end";
  return code;
}

std::string DesktopValue(const char* name) {
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_READ, &key) != ERROR_SUCCESS) return "?";
  char value[512] = {};
  DWORD size = sizeof value - 1;
  const LONG r = RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
  RegCloseKey(key);
  // The value's type is not checked; only a failed read gives "?".
  return r == ERROR_SUCCESS ? std::string(value) : "?";
}

std::string MessageBoxText(HWND box) {
  return DialogItemText(box, 0xFFFF);  // the message's static control
}

std::string DialogItemText(HWND dialog, int id) {
  // Sends WM_GETTEXT to the control (GetWindowText would not reach another process's edits).
  char text[2048] = {};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

RECT WindowRectOf(HWND window) {
  RECT rc{};
  GetWindowRect(window, &rc);
  return rc;
}

RECT RectInParent(HWND child) {
  RECT r = WindowRectOf(child);
  // The RECT is read as two POINTs, so both corners are mapped into the parent's client
  // coordinates.
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

bool SameRect(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

RECT ClientRectOnScreen(HWND window) {
  RECT rc{};
  // A child exists before its parent lays it out: wait until it has its size.
  WaitUntil([&] { return GetClientRect(window, &rc) && rc.right > 0 && rc.bottom > 0; }, 5000);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

px::Bitmap24 CaptureScreen(RECT area) { return px::CaptureScreenArea(area); }

px::Rgb At(const px::Bitmap24& shot, int x, int y) {
  if (x < 0 || y < 0 || x >= shot.Width() || y >= shot.Height()) {
    // The failure is recorded and a fixed colour returned, so the test goes on without reading
    // outside the capture.
    ADD_FAILURE() << "pixel (" << x << ", " << y << ") lies outside a capture of " << shot.Width() << " x "
                  << shot.Height();
    return px::Rgb{1, 2, 3};
  }
  return shot.Pixel(x, y);
}

px::Rgb CentreColour(const RECT& area) {
  return At(CaptureScreen(area), (area.right - area.left) / 2, (area.bottom - area.top) / 2);
}

void SaveScreenshot(const px::Bitmap24& shot, const std::string& name) {
  if (shot.Empty()) return;
  const DWORD image = DWORD(shot.Stride() * size_t(shot.Height()));
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  file.bfSize = file.bfOffBits + image;
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = shot.Width();
  // A negative height marks the rows as stored top-down, in the order the capture holds them.
  info.biHeight = -shot.Height();
  info.biPlanes = 1;
  info.biBitCount = 24;
  std::vector<uint8_t> bytes(file.bfSize);
  std::memcpy(bytes.data(), &file, sizeof file);
  std::memcpy(bytes.data() + sizeof file, &info, sizeof info);
  // The pixel bytes follow the 14-byte file header and the 40-byte info header.
  std::memcpy(bytes.data() + file.bfOffBits, shot.Bits(), image);
  WriteFileBytes(WorkPath(name), bytes);
}

// Each channel is compared on its own: with tolerance 12, (200,100,0) is near (210,95,5) but not
// near (213,100,0).
bool Near(px::Rgb a, px::Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(px::Rgb c) {
  char text[32];
  std::snprintf(text, sizeof text, "rgb(%d,%d,%d)", c.r, c.g, c.b);
  return text;
}

px::Rgb ButtonFace() {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  return px::Rgb{uint8_t(GetBValue(face)), uint8_t(GetGValue(face)), uint8_t(GetRValue(face))};
}

std::vector<uint8_t> SolidJpeg(int width, int height, px::Rgb colour) {
  px::Bitmap24 b(width, height);
  b.Fill(colour);
  std::vector<uint8_t> jpeg;
  px::EncodeJpeg(b, 95, &jpeg, nullptr);
  return jpeg;
}

int Patience() {
  // Read once on the first call; an unset value, one that is not a number, or one below 1 gives 1,
  // and "3" makes every wait three times longer.
  static const int patience = [] {
    const char* value = getenv("PIXOLUNE_E2E_PATIENCE");
    const int n = value ? atoi(value) : 1;
    return n < 1 ? 1 : n;
  }();
  return patience;
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  px::ReadWholeFile(path, &bytes);
  return bytes;
}

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  px::WriteWholeFile(path, bytes);
}

void WriteTextFile(const std::string& path, const std::string& text) {
  WriteFileBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace e2e
