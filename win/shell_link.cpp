/*
 * Builds a shell link object, fills it from a ShortcutSpec, and saves it as a file through its
 * IPersistFile interface. Each setter runs only while every earlier step succeeded, so the first
 * failing HRESULT is the one reported in *error. Empty strings and a zero hot key leave those link
 * fields unset.
 */
#include "win/shell_link.h"

#include <objidl.h>
#include <shlobj.h>

namespace px {
namespace {

// Holds one interface pointer written by CoCreateInstance or QueryInterface and releases it when
// the scope ends, on every return path.
template <typename T>
struct ComRelease {
  T* p = nullptr;
  ~ComRelease() {
    if (p) p->Release();
  }
};

}  // namespace

bool CreateShortcut(const std::string& link_path, const ShortcutSpec& spec, std::string* error) {
  ComRelease<IShellLinkA> link;
  ComRelease<IPersistFile> file;
  HRESULT hr = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&link.p));
  if (SUCCEEDED(hr)) hr = link.p->SetPath(spec.target.c_str());
  if (SUCCEEDED(hr)) hr = link.p->SetArguments(spec.arguments.c_str());
  if (SUCCEEDED(hr) && !spec.working_folder.empty()) hr = link.p->SetWorkingDirectory(spec.working_folder.c_str());
  if (SUCCEEDED(hr) && !spec.icon_path.empty()) hr = link.p->SetIconLocation(spec.icon_path.c_str(), spec.icon_index);
  if (SUCCEEDED(hr)) hr = link.p->SetShowCmd(spec.show_command);
  if (SUCCEEDED(hr) && !spec.description.empty()) hr = link.p->SetDescription(spec.description.c_str());
  if (SUCCEEDED(hr) && spec.hot_key) hr = link.p->SetHotkey(spec.hot_key);
  if (SUCCEEDED(hr)) hr = link.p->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.p));
  if (SUCCEEDED(hr)) {
    wchar_t wide[MAX_PATH];
    // A conversion of zero, for example for a path that does not fit in MAX_PATH wide characters,
    // is reported as E_INVALIDARG.
    if (MultiByteToWideChar(CP_ACP, 0, link_path.c_str(), -1, wide, MAX_PATH) == 0) hr = E_INVALIDARG;
    else hr = file.p->Save(wide, TRUE);
  }
  if (FAILED(hr)) {
    char code[16];
    // Eight upper-case hex digits, so E_INVALIDARG reads "(error 0x80070057)".
    wsprintfA(code, "%08lX", static_cast<unsigned long>(hr));
    *error = "The shortcut " + link_path + " could not be made (error 0x" + code + ").";
    return false;
  }
  return true;
}

}  // namespace px
