/*
 * Drives a tree-view control that browses file-system folders through the shell namespace,
 * starting from the computer node. Each node's lParam holds an absolute item id list allocated
 * with CoTaskMemAlloc, and the node owns it. Insert frees the list when insertion fails, and
 * TVN_DELETEITEM frees it when the node goes away. FillChildren enumerates children on a node's
 * first expansion, and OnNotify reports the file-system path of a newly selected node; both depend
 * on the parent routing WM_NOTIFY from the tree to OnNotify.
 */
#include "authoring/main/shell_folder_tree.h"

#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace px {
namespace {

// Item id lists are kept whole (from the desktop) in each node's data.
size_t IdListSize(const ITEMIDLIST* list) {
  // Walks the items by their leading byte counts until the zero count. The result leaves out the
  // two-byte terminator, so items of 20 and 14 bytes give 34. memcpy reads each count because
  // items need not be aligned.
  size_t size = 0;
  const BYTE* p = reinterpret_cast<const BYTE*>(list);
  for (;;) {
    USHORT cb;
    std::memcpy(&cb, p + size, sizeof cb);
    if (cb == 0) return size;
    size += cb;
  }
}

ITEMIDLIST* CombineIdLists(const ITEMIDLIST* parent, const ITEMIDLIST* child) {
  const size_t a = IdListSize(parent), b = IdListSize(child);
  // Room for both lists without the parent's terminator, plus one shared terminator.
  auto* out = static_cast<BYTE*>(CoTaskMemAlloc(a + b + sizeof(USHORT)));
  if (!out) return nullptr;
  std::memcpy(out, parent, a);
  std::memcpy(out + a, child, b);
  std::memset(out + a + b, 0, sizeof(USHORT));
  return reinterpret_cast<ITEMIDLIST*>(out);
}

std::string DisplayName(IShellFolder* folder, const ITEMIDLIST* child) {
  STRRET name{};
  // SHGDN_INFOLDER asks for the name relative to this folder.
  if (FAILED(folder->GetDisplayNameOf(child, SHGDN_INFOLDER, &name))) return "";
  switch (name.uType) {
    case STRRET_WSTR: {
      char text[MAX_PATH * 2] = {};
      // The zero-filled buffer and the size minus one keep the text terminated even when it is
      // truncated.
      WideCharToMultiByte(CP_ACP, 0, name.pOleStr, -1, text, sizeof text - 1, nullptr, nullptr);
      // The caller owns a returned wide string, so it is freed here.
      CoTaskMemFree(name.pOleStr);
      return text;
    }
    // The name lies inside the child's own item id, at uOffset.
    case STRRET_OFFSET: return reinterpret_cast<const char*>(child) + name.uOffset;
    case STRRET_CSTR: return name.cStr;
  }
  return "";
}

int IconOf(const ITEMIDLIST* absolute, UINT extra) {
  SHFILEINFOA info{};
  // With SHGFI_PIDL, the id list is passed in place of a path.
  SHGetFileInfoA(reinterpret_cast<const char*>(absolute), 0, &info, sizeof info,
                 SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON | extra);
  // When the call fails, the zeroed info yields icon index 0.
  return info.iIcon;
}

ITEMIDLIST* NodeList(HWND tree, HTREEITEM item) {
  TVITEMA t{};
  t.mask = TVIF_PARAM;
  t.hItem = item;
  // Gives null when the node cannot be read.
  return TreeView_GetItem(tree, &t) ? reinterpret_cast<ITEMIDLIST*>(t.lParam) : nullptr;
}

// The shell folder of a node (the desktop itself for an empty list).
IShellFolder* BindFolder(const ITEMIDLIST* absolute) {
  IShellFolder* desktop = nullptr;
  if (FAILED(SHGetDesktopFolder(&desktop))) return nullptr;
  // The desktop is returned as it is for an empty list. Like any other result, the caller must
  // release it.
  if (IdListSize(absolute) == 0) return desktop;
  IShellFolder* folder = nullptr;
  HRESULT hr = desktop->BindToObject(absolute, nullptr, IID_IShellFolder, reinterpret_cast<void**>(&folder));
  // The desktop is only needed for binding; the bound folder goes to the caller.
  desktop->Release();
  return SUCCEEDED(hr) ? folder : nullptr;
}

}  // namespace

ShellFolderTree::~ShellFolderTree() {
  // The nodes free their lists as the tree deletes them.
  if (tree_ && IsWindow(tree_)) TreeView_DeleteAllItems(tree_);
}

bool ShellFolderTree::Create(HWND parent, UINT_PTR id) {
  tree_ = CreateWindowExA(0, WC_TREEVIEWA, "",
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_SHOWSELALWAYS,
                          0, 0, 0, 0, parent, reinterpret_cast<HMENU>(id), GetModuleHandleA(nullptr), nullptr);
  if (!tree_) return false;
  TreeView_SetIndent(tree_, 19);
  SHFILEINFOA info{};
  // Any path returns the system's small-icon list, which the shell icon indices refer to.
  auto images = reinterpret_cast<HIMAGELIST>(
      SHGetFileInfoA("C:\\", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
  if (images) TreeView_SetImageList(tree_, images, TVSIL_NORMAL);  // the system's list: never destroyed

  ITEMIDLIST* computer = nullptr;
  // Without the computer node the tree stays empty, but Create still succeeds because the control
  // exists.
  if (FAILED(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &computer)) || !computer) return true;
  IShellFolder* desktop = nullptr;
  std::string name = "My Computer";
  if (SUCCEEDED(SHGetDesktopFolder(&desktop))) {
    const std::string shown = DisplayName(desktop, computer);
    if (!shown.empty()) name = shown;
    desktop->Release();
  }
  // Inserted with a button, so expanding it sends TVN_ITEMEXPANDING, which fills it through
  // OnNotify.
  HTREEITEM root = Insert(TVI_ROOT, computer, name, true);
  if (root) TreeView_Expand(tree_, root, TVE_EXPAND);
  return true;
}

HTREEITEM ShellFolderTree::Insert(HTREEITEM parent, ITEMIDLIST* absolute, const std::string& text,
                                  bool has_children) {
  TVINSERTSTRUCTA insert{};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  insert.item.pszText = const_cast<char*>(text.c_str());
  insert.item.lParam = reinterpret_cast<LPARAM>(absolute);
  insert.item.cChildren = has_children ? 1 : 0;
  insert.item.iImage = IconOf(absolute, 0);
  // The open-folder icon is used while the node is selected.
  insert.item.iSelectedImage = IconOf(absolute, SHGFI_OPENICON);
  HTREEITEM item = TreeView_InsertItem(tree_, &insert);
  // No node took ownership of the list, so it is freed here.
  if (!item) CoTaskMemFree(absolute);
  return item;
}

void ShellFolderTree::FillChildren(HTREEITEM parent) {
  // A node that already has children is not enumerated again.
  if (TreeView_GetChild(tree_, parent)) return;  // filled before
  const ITEMIDLIST* absolute = NodeList(tree_, parent);
  if (!absolute) return;
  IShellFolder* folder = BindFolder(absolute);
  if (!folder) return;
  IEnumIDList* entries = nullptr;
  struct Child {
    std::string name;
    ITEMIDLIST* list;
    bool has_children;
  };
  std::vector<Child> children;
  // S_FALSE means there is nothing to enumerate; only S_OK goes on.
  if (folder->EnumObjects(tree_, SHCONTF_FOLDERS, &entries) == S_OK && entries) {
    ITEMIDLIST* child = nullptr;
    ULONG got = 0;
    while (entries->Next(1, &child, &got) == S_OK && got == 1) {
      // Folders of the file system and the folders that lead to them; no virtual folders.
      SFGAOF attributes = SFGAO_FOLDER | SFGAO_FILESYSTEM | SFGAO_FILESYSANCESTOR | SFGAO_HASSUBFOLDER;
      const ITEMIDLIST* one = child;
      if (SUCCEEDED(folder->GetAttributesOf(1, &one, &attributes)) && (attributes & SFGAO_FOLDER) &&
          (attributes & (SFGAO_FILESYSTEM | SFGAO_FILESYSANCESTOR))) {
        // A failed allocation just leaves this child out.
        if (ITEMIDLIST* whole = CombineIdLists(absolute, child))
          children.push_back(Child{DisplayName(folder, child), whole, (attributes & SFGAO_HASSUBFOLDER) != 0});
      }
      // The relative id is always freed; the node keeps only the combined copy.
      CoTaskMemFree(child);
    }
    entries->Release();
  }
  folder->Release();
  // Sorted case-insensitively. The stable sort keeps enumeration order for names that compare
  // equal.
  std::stable_sort(children.begin(), children.end(),
                   [](const Child& a, const Child& b) { return lstrcmpiA(a.name.c_str(), b.name.c_str()) < 0; });
  for (const Child& c : children) Insert(parent, c.list, c.name, c.has_children);
  if (children.empty()) {
    // Nothing below: drop the button.
    TVITEMA t{};
    t.mask = TVIF_CHILDREN;
    t.hItem = parent;
    // The zero-initialised cChildren clears the node's expand button.
    TreeView_SetItem(tree_, &t);
  }
}

bool ShellFolderTree::OnNotify(NMHDR* header, std::string* folder) {
  if (header->hwndFrom != tree_) return false;
  switch (header->code) {
    case TVN_ITEMEXPANDINGA: {
      auto* n = reinterpret_cast<NMTREEVIEWA*>(header);
      // Only expanding fills a node; collapsing does nothing.
      if (n->action & TVE_EXPAND) FillChildren(n->itemNew.hItem);
      return false;
    }
    case TVN_DELETEITEMA: {
      auto* n = reinterpret_cast<NMTREEVIEWA*>(header);
      // Frees the list the node owned; CoTaskMemFree accepts null.
      CoTaskMemFree(reinterpret_cast<void*>(n->itemOld.lParam));
      return false;
    }
    case NM_RCLICK: {
      // A right click selects the node under the mouse.
      TVHITTESTINFO hit{};
      GetCursorPos(&hit.pt);
      ScreenToClient(tree_, &hit.pt);
      if (HTREEITEM item = TreeView_HitTest(tree_, &hit)) TreeView_SelectItem(tree_, item);
      return false;
    }
    case TVN_SELCHANGEDA: {
      auto* n = reinterpret_cast<NMTREEVIEWA*>(header);
      const auto* absolute = reinterpret_cast<const ITEMIDLIST*>(n->itemNew.lParam);
      char path[MAX_PATH] = {};
      // A node with no file-system path, such as the computer node, leaves *folder unchanged and
      // returns false.
      if (!absolute || !SHGetPathFromIDListA(absolute, path) || !path[0]) return false;
      *folder = path;
      return true;
    }
  }
  return false;
}

}  // namespace px
