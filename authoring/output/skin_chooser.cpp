/*
 * Runs the modal skin chooser inside a framed dialog. RunSkinChooser packs the skin list, the
 * caller's choices and an empty preview into a SkinChooser, which SkinChooserBody receives as its
 * data. The body fills the list, selects the stored position, reloads the preview on each
 * selection change and paints it in the owner-drawn preview control. The choices are written back
 * only in WM_DESTROY, so OK, Cancel and closing all keep what is shown.
 */
#include "authoring/output/skin_chooser.h"

#include <string>

#include "authoring/output/carried_resources.h"
#include "authoring/output/output_dialog_ids.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_files.h"
#include "player/dialogs/framed_dialog.h"
#include "win/dib_draw.h"
#include "win/system_code_page.h"

namespace px {
namespace {

constexpr const char* kCaption = "Select Skin";

struct SkinChooser {
  const std::vector<SkinChoice>* skins;
  SkinChooserChoices* choices;
  Bitmap24 preview;  // empty when none could be loaded
};

// A built-in skin's preview comes from the program's resources, a user skin's from its
// "Jpg" file; one that cannot be loaded leaves the preview empty and is reported when the
// user picked that skin (not again each time the window opens on it).
void LoadPreview(HWND window, SkinChooser* s, int position, bool report) {
  // Cleared first so that a failed or out-of-range load never shows the previous skin's picture.
  s->preview = Bitmap24();
  if (position < 0 || size_t(position) >= s->skins->size()) return;
  const SkinChoice& choice = (*s->skins)[size_t(position)];
  std::string problem;
  if (choice.builtin) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!LoadCarriedResource(BuiltinPreviewResource(choice.builtin), &bytes) ||
        !DecodeJpeg(bytes.data(), bytes.size(), &s->preview, &error))
      problem = "Cannot show the preview of the skin " + choice.name;
  } else if (LoadPictureFile(choice.preview_path, SystemLeadBytes(), &s->preview).status != LoadStatus::kLoaded) {
    // Cleared again so that nothing left by the failed load gets drawn.
    s->preview = Bitmap24();
    problem = "Cannot load the preview picture " + choice.preview_path;
  }
  // Repaints the preview control after a failed load too, so that it then shows just the empty
  // ground.
  InvalidateRect(GetDlgItem(window, IDC_SKIN_PREVIEW), nullptr, TRUE);
  if (report && !problem.empty()) MessageBoxA(window, problem.c_str(), "Hint", MB_OK | MB_ICONINFORMATION);
}

// The preview at the picture's own size from the top-left corner, cut at the frame.
void DrawPreview(const DRAWITEMSTRUCT& item, const SkinChooser& s) {
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  // An empty preview (width 0) leaves only the button-face ground.
  if (s.preview.Width() <= 0) return;
  // The DC state is saved and restored around the clip, so the cut at the frame does not stay on
  // the DC for later drawing.
  const int saved = SaveDC(item.hDC);
  IntersectClipRect(item.hDC, item.rcItem.left, item.rcItem.top, item.rcItem.right, item.rcItem.bottom);
  DrawBitmap(item.hDC, item.rcItem.left, item.rcItem.top, s.preview);
  RestoreDC(item.hDC, saved);
}

INT_PTR SkinChooserBody(HWND window, UINT message, WPARAM wparam, LPARAM lparam, void* data) {
  auto* s = static_cast<SkinChooser*>(data);
  HWND list = GetDlgItem(window, IDC_SKIN_LIST);
  switch (message) {
    case WM_INITDIALOG: {
      for (const auto& choice : *s->skins) SendMessageA(list, LB_ADDSTRING, 0, LPARAM(choice.name.c_str()));
      int position = s->choices->position;
      // A stored position outside the list falls back to the first skin; with an empty list,
      // LB_SETCURSEL 0 selects nothing.
      if (position < 0 || size_t(position) >= s->skins->size()) position = 0;
      SendMessageA(list, LB_SETCURSEL, WPARAM(position), 0);
      CheckDlgButton(window, IDC_SELF_BACKGROUND, s->choices->self_background ? BST_CHECKED : BST_UNCHECKED);
      LoadPreview(window, s, position, false);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (item->CtlID != IDC_SKIN_PREVIEW) return FALSE;
      DrawPreview(*item, *s);
      // A dialog procedure returns its message result through DWLP_MSGRESULT; TRUE tells the
      // system the item was drawn.
      SetWindowLongPtrA(window, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wparam) == IDC_SKIN_LIST && HIWORD(wparam) == LBN_SELCHANGE) {
        LoadPreview(window, s, int(SendMessageA(list, LB_GETCURSEL, 0, 0)), true);
        return TRUE;
      }
      if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
        // Both buttons end the dialog with IDOK, because the choices are saved either way in
        // WM_DESTROY.
        EndDialog(window, IDOK);
        return TRUE;
      }
      return FALSE;
    case WM_DESTROY: {
      const int position = int(SendMessageA(list, LB_GETCURSEL, 0, 0));
      // LB_GETCURSEL gives -1 when nothing is selected, and the earlier position is then kept.
      if (position >= 0) s->choices->position = position;
      s->choices->self_background = IsDlgButtonChecked(window, IDC_SELF_BACKGROUND) == BST_CHECKED;
      return FALSE;
    }
  }
  return FALSE;
}

}  // namespace

void RunSkinChooser(HINSTANCE instance, HWND owner, const LoadedSkin* skin, const std::vector<SkinChoice>& skins,
                    SkinChooserChoices* choices) {
  SkinChooser s{&skins, choices, {}};
  const std::string title = skin ? std::string(kCaption) + std::string(18, ' ') : std::string(kCaption);
  RunFramedDialog(instance, IDD_SKIN_CHOOSER, owner, DialogFrame{skin, title}, SkinChooserBody, &s);
}

}  // namespace px
