// Running the authoring program in an install folder of its own, and reading its
// controls from the test process.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "common/ini_file.h"
#include "tests/e2e/harness.h"

namespace e2e {

struct ListRow {
  std::string path, effect, commentary;
};

class AuthoringRun {
 public:
  // A fresh install folder under the work folder holding only the program.
  explicit AuthoringRun(const std::string& name);
  ~AuthoringRun();

  std::string Folder() const { return folder_; }  // with a trailing backslash
  std::string Path(const std::string& name) const { return folder_ + name; }

  // Starts the program and waits for its main window.
  bool Start();
  // Starts it under a Linux locale (see locale_start.h) and takes it over by its main window.
  bool StartUnderLocale(const std::string& locale);
  // Waits for the main window of the started program and its first list row.
  bool WaitReady();
  HWND Main() const { return main_; }
  Process& Program() { return process_; }
  // A control of the main window by its number.
  HWND Control(unsigned id) const;
  void Command(unsigned id) const;
  // Closes the main window as the user would and waits for the program to end.
  bool Close();

  std::vector<ListRow> Rows() const;
  void SelectRow(int row) const;
  // Selects exactly these rows of a list view of the main window (none for an empty list).
  void SelectListRows(unsigned list_id, const std::vector<int>& rows) const;
  // The texts of every row of a list view, `columns` columns each.
  std::vector<std::vector<std::string>> ListTexts(unsigned list_id, int columns) const;
  int ListImage(unsigned list_id, int row) const;
  // A part (LVIR_ICON, LVIR_BOUNDS ...) of a row's rectangle in the list's client area.
  RECT ListItemRect(unsigned list_id, int row, int part) const;
  std::string TreeItemText(HWND tree, HTREEITEM item) const;
  // Opens the workspace's folder tree down to `folder` (a full path) and chooses it.
  void ChooseWorkspaceFolder(const std::string& folder);
  // Clicks a row with the mouse (the list's own click handling runs). Returns before the
  // main window may have handled the click: wait for what it changes.
  void ClickRow(int row) const;
  std::vector<std::string> Paths() const;
  std::string Text(unsigned id) const;
  px::IniFile Settings() const;

  // Adds files through the open dialog: goes to `folder`, then chooses the names.
  void AddThroughOpenDialog(const std::string& folder, const std::vector<std::string>& names);
  // Chooses a file in an open dialog of the program that `command` shows.
  void ChooseInOpenDialog(unsigned command, const std::string& path);
  // Adds a folder through the folder chooser; `leaf` is the folder's last level as the
  // chooser names it (by default what follows the last backslash).
  void AddThroughFolderDialog(unsigned command, const std::string& folder, const std::string& leaf = "");
  // Answers a save or open dialog titled `title` that the program shows with a full path.
  void AnswerFileDialog(const std::string& title, const std::string& path);
  // Expects a message box captioned "Hint" saying `text` and presses `button` on it.
  void AnswerHint(const std::string& text, int button);

 private:
  std::string folder_;
  Process process_;
  HWND main_ = nullptr;
};

// Another process opened for reading and writing its memory; closed at the end of the scope.
class OpenedProcess {
 public:
  explicit OpenedProcess(DWORD id);
  ~OpenedProcess();
  OpenedProcess(const OpenedProcess&) = delete;
  OpenedProcess& operator=(const OpenedProcess&) = delete;
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

// Memory in another process for messages that carry pointers.
class RemoteBuffer {
 public:
  RemoteBuffer(HANDLE process, size_t size);
  ~RemoteBuffer();
  void* Address() const { return address_; }
  bool Write(const void* data, size_t size, size_t offset = 0) const;
  bool Read(void* data, size_t size, size_t offset = 0) const;

 private:
  HANDLE process_;
  void* address_ = nullptr;
};

// Selects `folder` in the folder picker `picker` of another process and confirms it. The
// folder is a full path in that process's code page; `leaf` its last level as the picker's
// tree shows it.
void ChooseInFolderPicker(DWORD process_id, HWND picker, const std::string& folder, const std::string& leaf);
// Waits, selecting nothing, until the picker's tree shows `leaf` selected on two looks in a row.
bool WaitForPickerSelection(DWORD process_id, HWND picker, const std::string& leaf, int timeout_ms);

// The rectangle of a toolbar's button `index` (in the toolbar's client area) in another
// process.
RECT ToolbarItemRect(DWORD process_id, HWND toolbar, int index);

}  // namespace e2e
