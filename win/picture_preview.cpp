/*
 * Adds a picture preview to an explorer-style open dialog: Attach builds an in-memory child
 * template and installs a hook, which gets the preview through lCustData, reloads the selected
 * picture on each selection change and draws it in an owner-drawn static with its size below. The
 * dialog holds pointers to the preview and its template.
 */
#include "win/picture_preview.h"

#include <commdlg.h>
#include <dlgs.h>

#include "imaging/picture_files.h"
#include "imaging/resample.h"
#include "win/dib_draw.h"
#include "win/system_code_page.h"

namespace px {
namespace {

constexpr WORD kPreviewId = 0x5001, kSizeLabelId = 0x5002;
constexpr WORD kStaticClass = 0x0082;

// Dialog templates are built from 16-bit words; a 32-bit value goes in low word first.
void Push(std::vector<WORD>* t, DWORD value) {
  t->push_back(LOWORD(value));
  t->push_back(HIWORD(value));
}

// Each item of a dialog template must start on a 4-byte boundary, that is an even number of words.
void AlignToDword(std::vector<WORD>* t) {
  if (t->size() % 2) t->push_back(0);
}

void AddItem(std::vector<WORD>* t, DWORD style, short x, short y, short cx, short cy, WORD id) {
  AlignToDword(t);
  Push(t, WS_CHILD | WS_VISIBLE | style);
  Push(t, 0);  // extended style
  for (short v : {x, y, cx, cy}) t->push_back(WORD(v));
  t->push_back(id);
  // 0xFFFF followed by a class atom names a predefined class instead of a class-name string.
  t->push_back(0xFFFF);
  t->push_back(kStaticClass);
  t->push_back(0);  // no text
  t->push_back(0);  // no creation data
}

// A child dialog for the open dialog: the standard controls take the place of stc32, the
// preview and its size label stand to its right.
std::vector<WORD> PreviewTemplate() {
  std::vector<WORD> t;
  Push(&t, WS_CHILD | WS_CLIPSIBLINGS | DS_3DLOOK | DS_CONTROL);
  Push(&t, 0);
  t.push_back(3);  // items
  for (short v : {short(0), short(0), short(110), short(120)}) t.push_back(WORD(v));
  t.push_back(0);  // no menu
  t.push_back(0);  // default class
  t.push_back(0);  // no title
  // The stc32 placeholder tells the dialog where its standard controls go; the other items stand
  // beside it.
  AddItem(&t, 0, 0, 0, 1, 1, stc32);
  AddItem(&t, SS_OWNERDRAW, 4, 14, 100, 90, kPreviewId);
  AddItem(&t, SS_CENTER | SS_NOPREFIX, 4, 106, 100, 10, kSizeLabelId);
  return t;
}

}  // namespace

UINT_PTR CALLBACK PicturePreviewHook(HWND hook, UINT msg, WPARAM, LPARAM lparam) {
  if (msg == WM_INITDIALOG) {
    // Only WM_INITDIALOG carries the OPENFILENAME, so the preview pointer is kept in the hook
    // window; messages before it find none and are ignored.
    SetWindowLongPtrA(hook, GWLP_USERDATA, reinterpret_cast<const OPENFILENAMEA*>(lparam)->lCustData);
    return 0;
  }
  auto* preview = reinterpret_cast<PicturePreview*>(GetWindowLongPtrA(hook, GWLP_USERDATA));
  if (!preview) return 0;
  if (msg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lparam)->code == CDN_SELCHANGE) {
    char path[MAX_PATH * 2] = {};
    // The hook is a child of the dialog, so CDM_ messages go to its parent; a result of zero or
    // less, or one filling the buffer, shows an empty preview.
    const LRESULT length = SendMessageA(GetParent(hook), CDM_GETFILEPATH, sizeof path, LPARAM(path));
    preview->Show(hook, length > 0 && size_t(length) < sizeof path ? std::string(path) : std::string());
  } else if (msg == WM_DRAWITEM && reinterpret_cast<const DRAWITEMSTRUCT*>(lparam)->CtlID == kPreviewId) {
    preview->Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
    return 1;
  }
  return 0;
}

void PicturePreview::Attach(OPENFILENAMEA* ofn) {
  template_ = PreviewTemplate();
  ofn->Flags |= OFN_ENABLEHOOK | OFN_ENABLETEMPLATEHANDLE | OFN_EXPLORER;
  ofn->hInstance = reinterpret_cast<HINSTANCE>(template_.data());
  ofn->lpfnHook = PicturePreviewHook;
  ofn->lCustData = reinterpret_cast<LPARAM>(this);
}

void PicturePreview::Show(HWND hook, const std::string& path) {
  if (path == shown_path_) return;
  shown_path_ = path;
  picture_ = Bitmap24();
  size_text_.clear();
  HWND box = GetDlgItem(hook, kPreviewId);
  const DWORD attributes = path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(path.c_str());
  // Folders and missing files leave the preview empty; a loaded picture is fitted into the box
  // less its one-pixel frame.
  if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    Bitmap24 loaded;
    RECT rc;
    GetClientRect(box, &rc);
    if (LoadPictureFile(path, SystemLeadBytes(), &loaded).status == LoadStatus::kLoaded && rc.right > 2 &&
        rc.bottom > 2) {
      size_text_ = std::to_string(loaded.Width()) + " x " + std::to_string(loaded.Height());
      FitIntoBox(loaded, rc.right - 2, rc.bottom - 2, &picture_);
    }
  }
  SetDlgItemTextA(hook, kSizeLabelId, size_text_.c_str());
  InvalidateRect(box, nullptr, TRUE);
}

void PicturePreview::Draw(const DRAWITEMSTRUCT& item) const {
  RECT r = item.rcItem;
  FillRect(item.hDC, &r, GetSysColorBrush(COLOR_WINDOW));
  FrameRect(item.hDC, &r, GetSysColorBrush(COLOR_BTNSHADOW));
  if (picture_.Empty()) return;
  const int w = r.right - r.left, h = r.bottom - r.top;
  // Centred: a 60 x 40 picture in a 100 x 90 box starts 20 pixels in and 25 down.
  DrawBitmap(item.hDC, r.left + (w - picture_.Width()) / 2, r.top + (h - picture_.Height()) / 2, picture_);
}

}  // namespace px
