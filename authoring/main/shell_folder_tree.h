// The folder tree of the file workspace: the shell's folders below the computer, with the
// shell's icons, filled as the user opens a node.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>

#include <string>

namespace px {

class ShellFolderTree {
 public:
  ShellFolderTree() = default;
  ~ShellFolderTree();
  ShellFolderTree(const ShellFolderTree&) = delete;
  ShellFolderTree& operator=(const ShellFolderTree&) = delete;

  // Creates the tree with the computer node opened.
  bool Create(HWND parent, UINT_PTR id);
  HWND Handle() const { return tree_; }
  // Handles one of the tree's notifications. True when the selection moved to a folder of
  // the file system: *folder is its path ("C:\" for a drive, else without a final "\").
  bool OnNotify(NMHDR* header, std::string* folder);

 private:
  void FillChildren(HTREEITEM parent);
  HTREEITEM Insert(HTREEITEM parent, ITEMIDLIST* absolute, const std::string& text, bool has_children);

  HWND tree_ = nullptr;
};

}  // namespace px
