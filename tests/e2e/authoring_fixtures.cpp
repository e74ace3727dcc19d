/*
 * Drives the authoring program from the test process: starts or attaches to it, finds its controls
 * by id under the main window, and reads or changes list view, tree view, dialog and toolbar
 * state. Common-control messages that take a pointer need that pointer in the program's own
 * memory, so each such query opens the process, allocates a RemoteBuffer there, writes a record
 * laid out for a 32- or 64-bit target, sends the message and reads the answer back. Dialogs are
 * answered by typing into their file name box, posting IDOK and waiting for the window to go.
 * Waits poll through WaitUntil with a timeout, and a failed ASSERT inside a void helper returns
 * only from that helper.
 */
#include "tests/e2e/authoring_fixtures.h"

#include <commctrl.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include "authoring/main/authoring_ids.h"
#include "tests/e2e/locale_start.h"
#include "tests/e2e/wide_names.h"

namespace e2e {
namespace ids = px::authoring_ids;
namespace {

// The item records as a 32-bit program lays them out (pointers of four bytes).
struct ListItem32 {
  // Same field order as LVITEMA up to iIndent, with pointer-sized fields narrowed to uint32_t: ten
  // 4-byte fields, 40 bytes in all.
  UINT mask;
  int iItem, iSubItem;
  UINT state, stateMask;
  uint32_t pszText;
  int cchTextMax, iImage;
  uint32_t lParam;
  int iIndent;
};
// Same field order as TVITEMA, with the item handle, text pointer and lParam narrowed to 32 bits.
struct TreeItem32 {
  UINT mask;
  uint32_t hItem;
  UINT state, stateMask;
  uint32_t pszText;
  int cchTextMax, iImage, iSelectedImage, cChildren;
  uint32_t lParam;
};

// True only for a process running under WOW64, that is a 32-bit program on 64-bit Windows; a
// failed query counts as not 32-bit.
bool IsThirtyTwoBit(HANDLE process) {
  BOOL wow = FALSE;
  return IsWow64Process(process, &wow) && wow;
}

// Writes an item record for the program's own layout; returns its size.
size_t WriteListItem(const RemoteBuffer& remote, bool small, int column, char* text_at, int text_max) {
  // `text_at` is an address inside the target process, cut to 32 bits for the small layout; the
  // list copies at most `text_max` characters there, and only iSubItem, pszText and cchTextMax are
  // filled in.
  if (small) {
    ListItem32 item{};
    item.iSubItem = column;
    item.cchTextMax = text_max;
    item.pszText = uint32_t(reinterpret_cast<uintptr_t>(text_at));
    remote.Write(&item, sizeof item);
    return sizeof item;
  }
  LVITEMA item{};
  item.iSubItem = column;
  item.cchTextMax = text_max;
  item.pszText = text_at;
  remote.Write(&item, sizeof item);
  return sizeof item;
}

}  // namespace

// handle_ stays null if the process cannot be opened, and the destructor then closes nothing.
OpenedProcess::OpenedProcess(DWORD id) : handle_(OpenProcess(PROCESS_ALL_ACCESS, FALSE, id)) {}

OpenedProcess::~OpenedProcess() {
  if (handle_) CloseHandle(handle_);
}

// Committed read-write in the target so that a control there can read and write through the
// address; address_ is null on failure.
RemoteBuffer::RemoteBuffer(HANDLE process, size_t size) : process_(process) {
  address_ = VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

RemoteBuffer::~RemoteBuffer() {
  if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
}

// True only if all `size` bytes were copied; `offset` counts from the start of the buffer.
bool RemoteBuffer::Write(const void* data, size_t size, size_t offset) const {
  SIZE_T done = 0;
  return WriteProcessMemory(process_, static_cast<char*>(address_) + offset, data, size, &done) && done == size;
}

bool RemoteBuffer::Read(void* data, size_t size, size_t offset) const {
  SIZE_T done = 0;
  return ReadProcessMemory(process_, static_cast<char*>(address_) + offset, data, size, &done) && done == size;
}

// Each run gets its own folder and its own copy of the program, overwriting any earlier copy, so
// runs under different names share no files.
AuthoringRun::AuthoringRun(const std::string& name) : folder_(WorkPath(name) + "\\") {
  CreateDirectoryA(WorkPath(name).c_str(), nullptr);
  CopyFileA(DistPath("Pixolune.exe").c_str(), Path("Pixolune.exe").c_str(), FALSE);
}

// A program still running here, for example after a failed assertion, is killed rather than left
// behind.
AuthoringRun::~AuthoringRun() {
  if (process_.Running()) process_.Kill();
}

bool AuthoringRun::Start() {
  return process_.Start(Path("Pixolune.exe")) && WaitReady();
}

bool AuthoringRun::StartUnderLocale(const std::string& locale) {
  if (!e2e::StartUnderLocale(locale, L"\"" + Wide(Path("Pixolune.exe")) + L"\"")) return false;
  // No child of this program: found by its main window, the only one of its class.
  HWND main = nullptr;
  // `main` is set inside the poll; after the 60-second limit it stays null and the return below
  // fails.
  WaitUntil([&] { return (main = FindWindowA(ids::kMainWindowClass, nullptr)) != nullptr; }, 60000);
  DWORD id = 0;
  // The process id comes from the window's owner, since the program was not started as a child.
  return main && GetWindowThreadProcessId(main, &id) && process_.Attach(id) && WaitReady();
}

// Also sets main_, which Control and the message helpers use from here on.
bool AuthoringRun::WaitReady() {
  main_ = WaitForWindow(process_.Id(), ids::kMainWindowClass, 20000);
  if (!main_) return false;
  // Settled once the list shows its background row.
  return WaitUntil([&] { return ListView_GetItemCount(Control(ids::kPictureListView)) >= 1; }, 10000);
}

namespace {

// Carries the wanted id in and the match out; `found` stays null when no child has the id.
struct Search {
  int id;
  HWND found;
};

// Returning FALSE stops the enumeration at the first match; EnumChildWindows walks nested
// descendants as well as direct children.
BOOL CALLBACK FindById(HWND child, LPARAM p) {
  auto* s = reinterpret_cast<Search*>(p);
  if (GetDlgCtrlID(child) != s->id) return TRUE;
  s->found = child;
  return FALSE;
}

}  // namespace

// Null when no descendant of the main window has this id.
HWND AuthoringRun::Control(unsigned id) const {
  Search search{int(id), nullptr};
  EnumChildWindows(main_, FindById, LPARAM(&search));
  return search.found;
}

// Sent, so it returns only after the main window has handled the command; a command that opens a
// modal window would hold the test here, which is why the dialog helpers post instead.
void AuthoringRun::Command(unsigned id) const { SendMessageA(main_, WM_COMMAND, WPARAM(id), 0); }

// `code` starts at 1 so that a timed-out wait can never read as exit code 0; true only for a clean
// exit within 20 seconds.
bool AuthoringRun::Close() {
  PostMessageA(main_, WM_CLOSE, 0, 0);
  DWORD code = 1;
  return process_.WaitExit(20000, &code) && code == 0;
}

// One remote buffer serves every cell: the record at offset 0 and the text at sizeof(LVITEMA),
// past either layout. The returned length cuts the text read back, e.g. "abc" returns 3 and the
// 1024-byte copy is resized to 3; a negative result gives an empty string.
std::vector<std::vector<std::string>> AuthoringRun::ListTexts(unsigned list_id, int columns) const {
  HWND list = Control(list_id);
  const int n = ListView_GetItemCount(list);
  constexpr size_t kText = 1024;
  const OpenedProcess process(process_.Id());
  const RemoteBuffer remote(process.Get(), sizeof(LVITEMA) + kText);
  const bool small = IsThirtyTwoBit(process.Get());
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < n; ++i) {
    std::vector<std::string> row;
    for (int column = 0; column < columns; ++column) {
      // The record is rewritten for each cell so that iSubItem names the current column.
      WriteListItem(remote, small, column, static_cast<char*>(remote.Address()) + sizeof(LVITEMA), int(kText));
      const int length = int(SendMessageA(list, LVM_GETITEMTEXTA, WPARAM(i), LPARAM(remote.Address())));
      std::string text(kText, '\0');
      remote.Read(&text[0], kText, sizeof(LVITEMA));
      text.resize(size_t(length < 0 ? 0 : length));
      row.push_back(text);
    }
    rows.push_back(row);
  }
  return rows;
}

// The three columns fill ListRow's fields in order.
std::vector<ListRow> AuthoringRun::Rows() const {
  std::vector<ListRow> rows;
  for (const auto& texts : ListTexts(ids::kPictureListView, 3)) rows.push_back(ListRow{texts[0], texts[1], texts[2]});
  return rows;
}

int AuthoringRun::ListImage(unsigned list_id, int row) const {
  const OpenedProcess process(process_.Id());
  const RemoteBuffer remote(process.Get(), sizeof(LVITEMA));
  // The image index lies at the same offset in both layouts, after five 4-byte fields and the text pointer.
  const bool small = IsThirtyTwoBit(process.Get());
  // Only LVIF_IMAGE is asked for, so the list fills just iImage in whichever record goes out; the
  // 64-bit record is unused when the target is 32-bit.
  LVITEMA item{};
  item.mask = LVIF_IMAGE;
  item.iItem = row;
  if (small) {
    ListItem32 item32{};
    item32.mask = LVIF_IMAGE;
    item32.iItem = row;
    remote.Write(&item32, sizeof item32);
    SendMessageA(Control(list_id), LVM_GETITEMA, 0, LPARAM(remote.Address()));
    remote.Read(&item32, sizeof item32);
    return item32.iImage;
  }
  remote.Write(&item, sizeof item);
  SendMessageA(Control(list_id), LVM_GETITEMA, 0, LPARAM(remote.Address()));
  remote.Read(&item, sizeof item);
  return item.iImage;
}

RECT AuthoringRun::ListItemRect(unsigned list_id, int row, int part) const {
  // LVM_GETITEMRECT reads the wanted part (for example LVIR_BOUNDS) from `left`; RECT has the same
  // layout in both bitnesses, so no layout check is needed.
  RECT r{part, 0, 0, 0};
  const OpenedProcess process(process_.Id());
  const RemoteBuffer remote(process.Get(), sizeof r);
  remote.Write(&r, sizeof r);
  SendMessageA(Control(list_id), LVM_GETITEMRECT, WPARAM(row), LPARAM(remote.Address()));
  remote.Read(&r, sizeof r);
  return r;
}

std::string AuthoringRun::TreeItemText(HWND tree, HTREEITEM item) const {
  const OpenedProcess process(process_.Id());
  // The text area follows the record at sizeof(TVITEMA), which also clears the smaller 32-bit
  // record.
  const RemoteBuffer remote(process.Get(), sizeof(TVITEMA) + 260);
  char* text_at = static_cast<char*>(remote.Address()) + sizeof(TVITEMA);
  if (IsThirtyTwoBit(process.Get())) {
    TreeItem32 t{};
    t.mask = TVIF_TEXT;
    t.hItem = uint32_t(reinterpret_cast<uintptr_t>(item));
    t.pszText = uint32_t(reinterpret_cast<uintptr_t>(text_at));
    t.cchTextMax = 260;
    remote.Write(&t, sizeof t);
  } else {
    TVITEMA t{};
    t.mask = TVIF_TEXT;
    t.hItem = item;
    t.pszText = text_at;
    t.cchTextMax = 260;
    remote.Write(&t, sizeof t);
  }
  SendMessageA(tree, TVM_GETITEMA, 0, LPARAM(remote.Address()));
  // One byte more than is read back, so the string is terminated even when all 260 characters are
  // filled.
  char text[261] = {};
  remote.Read(text, 260, sizeof(TVITEMA));
  return text;
}

void AuthoringRun::ChooseWorkspaceFolder(const std::string& folder) {
  HWND tree = Control(ids::kFolderTree);
  ASSERT_TRUE(tree);
  // The computer node, then its drive, then one folder name after another.
  auto node = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
  ASSERT_TRUE(node) << "no computer node";
  std::vector<std::string> parts;
  // Example: "C:\work\pics" gives the drive "C:" and, from index 3 on, the parts "work" and
  // "pics"; a trailing backslash adds no empty part.
  const std::string drive = folder.substr(0, 2);  // "Z:"
  size_t at = 3;
  while (at < folder.size()) {
    const size_t end = folder.find('\\', at);
    parts.push_back(folder.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  // Expanding first lets the tree fill in the parent's children before they are walked; the names
  // seen go into the failure message when none matches.
  auto find_child = [&](HTREEITEM parent, auto matches) -> HTREEITEM {
    SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, LPARAM(parent));
    std::string seen;
    for (auto child = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, LPARAM(parent)));
         child; child = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, LPARAM(child)))) {
      const std::string text = TreeItemText(tree, child);
      if (matches(text)) return child;
      seen += " [" + text + "]";
    }
    ADD_FAILURE() << "no tree node for the next part of " << folder << "; seen:" << seen;
    return nullptr;
  };
  // A drive node matches as "C:", "C:\" or any label containing "(C:)".
  node = find_child(node, [&](const std::string& text) {
    return lstrcmpiA(text.c_str(), drive.c_str()) == 0 || lstrcmpiA(text.c_str(), (drive + "\\").c_str()) == 0 ||
           text.find("(" + drive + ")") != std::string::npos;
  });
  for (const std::string& part : parts) {
    // A failed step has already been recorded by ADD_FAILURE, so the walk just stops.
    if (!node) return;
    node = find_child(node, [&](const std::string& text) { return lstrcmpiA(text.c_str(), part.c_str()) == 0; });
  }
  ASSERT_TRUE(node);
  // Posted: choosing a folder may show messages that the test answers.
  PostMessageA(tree, TVM_SELECTITEM, TVGN_CARET, LPARAM(node));
}

std::vector<std::string> AuthoringRun::Paths() const {
  std::vector<std::string> out;
  for (const auto& r : Rows()) out.push_back(r.path);
  return out;
}

void AuthoringRun::SelectRow(int row) const { SelectListRows(ids::kPictureListView, {row}); }

// LVM_SETITEMSTATE reads only state and stateMask, which sit at the same offsets in both layouts,
// so one LVITEMA serves either target. Index -1 applies to every row: the first pass clears
// selection and focus everywhere, then each listed row gets both.
void AuthoringRun::SelectListRows(unsigned list_id, const std::vector<int>& rows) const {
  HWND list = Control(list_id);
  const OpenedProcess process(process_.Id());
  const RemoteBuffer remote(process.Get(), sizeof(LVITEMA));
  LVITEMA item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  remote.Write(&item, sizeof item);
  SendMessageA(list, LVM_SETITEMSTATE, WPARAM(-1), LPARAM(remote.Address()));
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  remote.Write(&item, sizeof item);
  for (int row : rows) SendMessageA(list, LVM_SETITEMSTATE, WPARAM(row), LPARAM(remote.Address()));
}

void AuthoringRun::ClickRow(int row) const {
  HWND list = Control(ids::kPictureListView);
  RECT r{LVIR_BOUNDS, 0, 0, 0};
  {
    const OpenedProcess process(process_.Id());
    const RemoteBuffer remote(process.Get(), sizeof r);
    remote.Write(&r, sizeof r);
    SendMessageA(list, LVM_GETITEMRECT, WPARAM(row), LPARAM(remote.Address()));
    remote.Read(&r, sizeof r);
  }
  // 20 pixels in from the left edge at the vertical middle, e.g. top 40 and bottom 60 click at y
  // 50.
  const LPARAM at = MAKELPARAM(r.left + 20, (r.top + r.bottom) / 2);
  PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageA(list, WM_LBUTTONUP, 0, at);
  // A message sent now can be handled inside the list's own mouse tracking, before the
  // click reaches the main window: callers wait for what the click changes.
  SendMessageA(list, WM_NULL, 0, 0);
}

std::string AuthoringRun::Text(unsigned id) const {
  // WM_GETTEXT reaches the control itself (GetWindowText would not for another process's edits).
  char text[4096] = {};
  // At most 4095 characters come back, leaving the terminator.
  SendMessageA(Control(id), WM_GETTEXT, sizeof text, LPARAM(text));
  return text;
}

// Read from disk, so it holds only what the program has saved so far.
px::IniFile AuthoringRun::Settings() const {
  px::IniFile ini;
  ini.Load(Path("Pixolune.ini"));
  return ini;
}

namespace {

// The file name box of an open dialog (the combo box's edit, or the plain edit).
HWND FileNameBox(HWND dialog) {
  // Prefers the edit inside the first control, then that control itself, then the second id; null
  // while none exists, which callers poll for.
  HWND combo = GetDlgItem(dialog, 0x47C);
  if (combo) {
    HWND edit = FindWindowExA(combo, nullptr, "Edit", nullptr);
    if (edit) return edit;
    return combo;
  }
  return GetDlgItem(dialog, 0x480);
}

// Types `path` into the file name box of an open or save dialog, presses OK and expects
// the dialog to end (`what` names it in a failure).
void ConfirmFileName(HWND dialog, const std::string& path, const std::string& what) {
  HWND box = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (box = FileNameBox(dialog)) != nullptr; }, 5000));
  // WM_SETTEXT carries the string across processes, so a local pointer serves here.
  SendMessageA(box, WM_SETTEXT, 0, LPARAM(path.c_str()));
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, 10000)) << what << " dialog stayed";
}

}  // namespace

void AuthoringRun::AddThroughOpenDialog(const std::string& folder, const std::vector<std::string>& names) {
  // Posted: the open dialog is modal and a sent command would hold the test until it closed.
  PostMessageA(main_, WM_COMMAND, ids::kAddFiles, 0);
  HWND dialog = WaitForDialog(process_.Id());
  ASSERT_TRUE(dialog) << "no open dialog";
  HWND box = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (box = FileNameBox(dialog)) != nullptr; }, 5000));
  // First into the folder, then the names in quotes.
  SendMessageA(box, WM_SETTEXT, 0, LPARAM(folder.c_str()));
  SendMessageA(dialog, WM_COMMAND, IDOK, 0);
  // The dialog empties the box once it has gone into the folder.
  ASSERT_TRUE(WaitUntil([&] { return GetWindowTextLengthA(box) == 0; }, 10000)) << "open dialog stayed out of " << folder;
  std::string line;
  // Example: names "a.jpg" and "b.jpg" give "\"a.jpg\" \"b.jpg\" ".
  for (const auto& n : names) line += "\"" + n + "\" ";
  ConfirmFileName(dialog, line, "open");
}

void AuthoringRun::ChooseInOpenDialog(unsigned command, const std::string& path) {
  PostMessageA(main_, WM_COMMAND, command, 0);
  HWND dialog = WaitForDialog(process_.Id());
  ASSERT_TRUE(dialog) << "no open dialog";
  ConfirmFileName(dialog, path, "open");
}

void AuthoringRun::AnswerFileDialog(const std::string& title, const std::string& path) {
  HWND dialog = WaitForDialogTitled(process_.Id(), title, 10000);
  // On a timeout, one look with no wait for a "Hint" box puts its message into the failure.
  if (!dialog) {
    HWND hint = WaitForDialogTitled(process_.Id(), "Hint", 0);
    FAIL() << "no dialog " << title << (hint ? ", but the message: " + MessageBoxText(hint) : std::string());
  }
  ConfirmFileName(dialog, path, title);
}

void AuthoringRun::AnswerHint(const std::string& text, int button) {
  HWND box = WaitForDialogTitled(process_.Id(), "Hint", 20000);
  ASSERT_TRUE(box) << "no message box for: " << text;
  // EXPECT rather than ASSERT, so a wrong text still presses the button and closes the box.
  EXPECT_EQ(MessageBoxText(box), text);
  PressAndExpectClosed(box, button);
}

void AuthoringRun::AddThroughFolderDialog(unsigned command, const std::string& folder, const std::string& leaf) {
  PostMessageA(main_, WM_COMMAND, command, 0);
  HWND dialog = WaitForDialog(process_.Id());
  ASSERT_TRUE(dialog) << "no folder dialog";
  // Without a leaf, the last part of the path is used, e.g. "C:\a\pics" gives "pics"; a path with
  // no backslash is used whole.
  ChooseInFolderPicker(process_.Id(), dialog, folder,
                       leaf.empty() ? folder.substr(folder.find_last_of('\\') + 1) : leaf);
}

namespace {

// The text of the item selected in a tree of another process, read through `remote` from
// `offset` on (room for an item record and 260 characters).
std::string SelectedTreeText(HANDLE process, HWND tree, const RemoteBuffer& remote, size_t offset) {
  // The record sits at `offset` and its text right after it; the caret item is the tree's
  // selection, its handle cut to 32 bits for a WOW64 target.
  char* text_at = static_cast<char*>(remote.Address()) + offset + sizeof(TVITEMA);
  const LRESULT caret = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0);
  if (IsThirtyTwoBit(process)) {
    TreeItem32 item{};
    item.mask = TVIF_TEXT;
    item.hItem = uint32_t(caret);
    item.pszText = uint32_t(reinterpret_cast<uintptr_t>(text_at));
    item.cchTextMax = 260;
    remote.Write(&item, sizeof item, offset);
  } else {
    TVITEMA item{};
    item.mask = TVIF_TEXT;
    item.hItem = reinterpret_cast<HTREEITEM>(caret);
    item.pszText = text_at;
    item.cchTextMax = 260;
    remote.Write(&item, sizeof item, offset);
  }
  SendMessageA(tree, TVM_GETITEMA, 0, LPARAM(static_cast<char*>(remote.Address()) + offset));
  char text[260] = {};
  remote.Read(text, sizeof text, offset + sizeof(TVITEMA));
  return text;
}

}  // namespace

void ChooseInFolderPicker(DWORD process_id, HWND picker, const std::string& folder, const std::string& leaf) {
  HWND tree = FindChild(picker, "SysTreeView32");
  ASSERT_TRUE(tree);
  // The picker selects its start folder once it is ready; select ours until the tree shows
  // it selected on two looks in a row, so that the picker's own selection cannot follow ours.
  bool selected = false;
  {
    const OpenedProcess process(process_id);
    // The folder path goes first, because BFFM_SETSELECTIONA with TRUE takes a path pointer in the
    // picker's process; the tree record follows at folder.size() + 1, e.g. offset 8 for "C:\pics".
    const RemoteBuffer remote(process.Get(), folder.size() + 1 + sizeof(TVITEMA) + 260);
    remote.Write(folder.c_str(), folder.size() + 1);
    int looks_in_a_row = 0;
    selected = WaitUntil([&] {
      if (SelectedTreeText(process.Get(), tree, remote, folder.size() + 1) == leaf) return ++looks_in_a_row >= 2;
      looks_in_a_row = 0;
      // Sent again on every poll that does not show the leaf, so a later selection by the picker
      // is overridden.
      SendMessageA(picker, BFFM_SETSELECTIONA, TRUE, LPARAM(remote.Address()));
      return false;
    }, 30000);
  }
  ASSERT_TRUE(selected) << "the folder dialog did not select " << folder;
  PostMessageA(picker, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(picker); }, 10000)) << "folder dialog stayed";
}

// True once two polls in a row show `leaf` selected; false with no tree or when the time runs out.
bool WaitForPickerSelection(DWORD process_id, HWND picker, const std::string& leaf, int timeout_ms) {
  HWND tree = FindChild(picker, "SysTreeView32");
  if (!tree) return false;
  const OpenedProcess process(process_id);
  const RemoteBuffer remote(process.Get(), sizeof(TVITEMA) + 260);
  int looks_in_a_row = 0;
  return WaitUntil([&] {
    if (SelectedTreeText(process.Get(), tree, remote, 0) != leaf) looks_in_a_row = 0;
    else ++looks_in_a_row;
    return looks_in_a_row >= 2;
  }, timeout_ms);
}

// RECT has one layout for both bitnesses; the rectangle comes back in the toolbar's client
// coordinates.
RECT ToolbarItemRect(DWORD process_id, HWND toolbar, int index) {
  const OpenedProcess process(process_id);
  const RemoteBuffer remote(process.Get(), sizeof(RECT));
  SendMessageA(toolbar, TB_GETITEMRECT, WPARAM(index), LPARAM(remote.Address()));
  RECT r{};
  remote.Read(&r, sizeof r);
  return r;
}

}  // namespace e2e
