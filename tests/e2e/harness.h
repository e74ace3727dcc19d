// What the end-to-end tests need from Windows: starting programs, finding their windows
// and message boxes, reading the screen, and writing package fixtures.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/package_writer.h"
#include "imaging/bitmap24.h"

namespace e2e {

// Folders given on the command line (each with a trailing backslash): where the programs
// under test are (dist\x86_64\ or dist\i686\), where the helper programs of the same
// architecture are, and where tests may write.
struct Environment {
  std::string dist;
  std::string probes;
  std::string work;
};
const Environment& Env();
void SetEnv(const Environment& env);

std::string DistPath(const std::string& program);
std::string ProbePath(const std::string& program);
std::string WorkPath(const std::string& name);

// A started program; killed when the object goes out of scope if it still runs.
class Process {
 public:
  Process() = default;
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool Start(const std::string& path, const std::string& arguments = "");
  // Takes over a running process this program did not start (one started through another
  // wine loader): it is then awaited and ended as if started here.
  bool Attach(DWORD process_id);
  DWORD Id() const { return info_.dwProcessId; }
  // Waits for the process to end, up to timeout_ms times the patience; true and its exit
  // code if it did.
  bool WaitExit(int timeout_ms, DWORD* exit_code = nullptr);
  bool Running();
  void Kill();

 private:
  PROCESS_INFORMATION info_{};
};

// Drops the file on the window as the shell does: a file list (DROPFILES) in the
// process's memory, handed over by WM_DROPFILES. False when the list could not be placed.
bool PostDroppedFile(DWORD process_id, HWND window, const std::string& path);

// Polls until a top-level window of the process with this class appears (nullptr on timeout).
HWND WaitForWindow(DWORD process_id, const char* window_class, int timeout_ms = 10000);
// Waits until the window is visible and stands at the same place on two looks in a row (a
// popup menu or dialog may still be placed after it appears); false when it never settles.
bool WaitUntilPlaced(HWND window, int timeout_ms = 5000);
// A message box or dialog of the process ("#32770").
HWND WaitForDialog(DWORD process_id, int timeout_ms = 10000);
// A dialog of the process whose window text is `title`.
HWND WaitForDialogTitled(DWORD process_id, const std::string& title, int timeout_ms = 5000);
// A dialog of any process but this one (also of one that is no child of this program).
HWND WaitForDialogOfAnyProcess(int timeout_ms = 5000);
// Any dialog of the process other than `except` (a message box over another dialog).
HWND WaitForOtherDialog(DWORD process_id, HWND except, int timeout_ms = 5000);
// Presses a button of a dialog and expects the dialog to end.
void PressAndExpectClosed(HWND dialog, int button);
// Reads a message box's text, presses OK and waits for the box to go; returns the text.
std::string AnswerMessageBox(HWND box);
// Waits for a child window of `parent` with the class (nullptr on timeout).
HWND FindChild(HWND parent, const char* window_class, int timeout_ms = 5000);

// Expects the process to show a message box containing `fragment`, answers it and
// expects the process to end with a non-zero exit code.
void ExpectMessageThenExit(Process& process, const std::string& fragment, int timeout_ms = 10000);
// Writes `bytes` (a damaged copy of a program) to the work folder as `name`, runs it and
// expects it to refuse with a message containing `fragment`.
void ExpectDamagedCopyRefused(const std::string& name, const std::vector<uint8_t>& bytes,
                              const std::string& arguments, const std::string& fragment);

std::string WindowTitle(HWND window);
std::string MessageBoxText(HWND box);
// The text of a dialog's control, also of another process's edit boxes.
std::string DialogItemText(HWND dialog, int id);
RECT WindowRectOf(HWND window);
// A child window's rectangle in its parent's client coordinates.
RECT RectInParent(HWND child);
bool SameRect(const RECT& a, const RECT& b);
// The client area of a window in screen coordinates, once it has a size.
RECT ClientRectOnScreen(HWND window);

// A text value under HKEY_CURRENT_USER "Control Panel\Desktop" (the wallpaper); "?" when
// it cannot be read.
std::string DesktopValue(const char* name);
// The default value of a key under HKEY_CLASSES_ROOT; "(missing)" when there is none.
std::string ClassesDefault(const std::string& key);

// Whether the programs under test are the 32-bit ones.
bool TestingI686();
// A key as a program of the architecture under test sees it: a 32-bit program's class
// identifiers and its keys below HKEY_LOCAL_MACHINE\Software lie in the 32-bit view, while
// the keys both views share (file types, programmatic identifiers, the handler list) are
// kept in the 64-bit one. nullptr when it is not there; the caller closes it.
HKEY OpenRegistryKey(HKEY root, const std::string& path);
bool RegistryKeyExists(HKEY root, const std::string& path);
// A text value (name nullptr or "" for the default one); "(missing)" when the key or the
// value is not there.
std::string RegistryText(HKEY root, const std::string& path, const char* name);
// Runs the system's regsvr32 of the architecture under test on a library and returns its
// exit code (99 when it did not end).
DWORD RunRegsvr32(const std::string& arguments, const std::string& library);

// Reads a rectangle of the screen (screen coordinates).
px::Bitmap24 CaptureScreen(RECT area);
// A pixel of a capture; a point outside it (a window that was not where expected) fails
// the test instead of reading outside the capture.
px::Rgb At(const px::Bitmap24& shot, int x, int y);
// The colour of the screen at the centre of an area (screen coordinates).
px::Rgb CentreColour(const RECT& area);

// Saves a capture into the work folder as a BMP file, for looking at a failure.
void SaveScreenshot(const px::Bitmap24& shot, const std::string& name);
// True when the two colours differ by at most `tolerance` in every channel.
bool Near(px::Rgb a, px::Rgb b, int tolerance = 12);
std::string Describe(px::Rgb c);
// The colour of button faces (dialogs, toolbars) as a capture reads it.
px::Rgb ButtonFace();

// How many times longer than written every wait may take: PIXOLUNE_E2E_PATIENCE, set by the
// runner where programs run emulated (at least 1).
int Patience();

// Waits until `condition` holds, polling every 50 ms; gives up after `timeout_ms` times the
// patience.
template <typename Condition>
bool WaitUntil(Condition condition, int timeout_ms) {
  DWORD start = GetTickCount();
  const int limit = timeout_ms * Patience();
  for (;;) {
    if (condition()) return true;
    if (int(GetTickCount() - start) > limit) return false;
    Sleep(50);
  }
}

// Fixtures.
std::vector<uint8_t> SolidJpeg(int width, int height, px::Rgb colour);
std::vector<uint8_t> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
void WriteTextFile(const std::string& path, const std::string& text);

}  // namespace e2e
