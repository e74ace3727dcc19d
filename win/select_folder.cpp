/*
 * Shows the shell's folder browser with a start selection, an optional root and an optional status
 * line, and returns the chosen folder's file-system path. The dialog's callback receives the start
 * folder through the browse info's lParam and uses it on initialization. Both item lists the shell
 * hands back are freed with the shell allocator obtained first.
 */
#include "win/select_folder.h"

#include <shlobj.h>

#include <vector>

#include "win/path_characters.h"

namespace px {
namespace {

template <typename T>
class ComRef {
 public:
  // Releases the interface the shell wrote through Out(), if any; no copying is defined, so each
  // ComRef must stay where it was declared.
  ~ComRef() { if (p_) p_->Release(); }
  T** Out() { return &p_; }
  T* operator->() const { return p_; }
  T* Get() const { return p_; }

 private:
  T* p_ = nullptr;
};

// start_text is the start folder's pointer from BROWSEINFOA::lParam; it is used as both the first
// selection and the first status text.
int CALLBACK BrowseFolderCallback(HWND window, UINT event, LPARAM value, LPARAM start_text) {
  if (event == BFFM_INITIALIZED) {
    SendMessageA(window, BFFM_SETSELECTIONA, TRUE, start_text);
    SendMessageA(window, BFFM_SETSTATUSTEXTA, 0, start_text);
    RECT r;
    GetWindowRect(window, &r);
    // Centres the dialog on the primary screen: a 400-pixel-wide dialog on a 1024-pixel screen
    // gets x = (1024 - 400) / 2 = 312.
    const int x = (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2;
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  } else if (event == BFFM_SELCHANGED) {
    char path[MAX_PATH] = {};
    // The status line follows the selection only when it maps to a file-system path; virtual
    // folders leave the previous text.
    if (SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(value), path))
      SendMessageA(window, BFFM_SETSTATUSTEXTA, 0, LPARAM(path));
  }
  return 0;
}

}  // namespace

bool SelectFolder(HWND owner, const std::string& title, const std::string& start, const std::string& root,
                  std::string* chosen, bool show_status) {
  chosen->clear();
  std::string start_folder = start;
  // One trailing separator is dropped before the text becomes the dialog's first selection.
  if (EndsInPathSeparator(start_folder.c_str())) start_folder.pop_back();

  ComRef<IMalloc> allocator;
  if (FAILED(SHGetMalloc(allocator.Out()))) return false;

  LPITEMIDLIST root_list = nullptr;
  ComRef<IShellFolder> desktop;
  // When the root cannot be parsed, or there is no desktop folder, root_list stays null and the
  // whole namespace is browsed.
  if (SUCCEEDED(SHGetDesktopFolder(desktop.Out())) && !root.empty()) {
    std::vector<wchar_t> wide(root.size() + 1);
    MultiByteToWideChar(CP_ACP, 0, root.c_str(), -1, wide.data(), int(wide.size()));
    if (FAILED(desktop->ParseDisplayName(owner, nullptr, wide.data(), nullptr, &root_list, nullptr)))
      root_list = nullptr;
  }

  char display_name[MAX_PATH] = {};
  BROWSEINFOA info{};
  info.hwndOwner = owner;
  info.pidlRoot = root_list;
  info.pszDisplayName = display_name;
  info.lpszTitle = title.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS | (show_status ? BIF_STATUSTEXT : 0);
  info.lpfn = BrowseFolderCallback;
  // The pointer stays valid because start_folder outlives SHBrowseForFolderA, the only call during
  // which the callback runs.
  info.lParam = LPARAM(start_folder.c_str());

  bool result = false;
  if (LPITEMIDLIST item = SHBrowseForFolderA(&info)) {
    char path[MAX_PATH] = {};
    // A selection with no file-system path, or an empty one, counts as not chosen.
    if (SHGetPathFromIDListA(item, path) && path[0]) {
      *chosen = path;
      result = true;
    }
    allocator->Free(item);
  }
  if (root_list) allocator->Free(root_list);
  return result;
}

}  // namespace px
