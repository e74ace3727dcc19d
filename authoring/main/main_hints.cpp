// The hints of the main window's controls, shown by the flat hint window.
#include <windows.h>

#include "authoring/main/authoring_ids.h"
#include "authoring/main/main_window.h"

namespace px {
namespace ids = authoring_ids;

// The hint window is created before any hint is added. Each entry pairs a control with its text,
// several of them sharing one text, and AddButton gives the toolbar's Add Files button its hint by
// command id.
void MainWindow::AddHints() {
  hints_.Create(hwnd_);
  constexpr char kToOptions[] = "Goto Option Page.Set Background,password,...";
  constexpr char kToInfo[] = "Goto information page. Set caption,author,about ...";
  constexpr char kToFileList[] = "Return to Filelist page";
  const struct {
    HWND control;
    const char* text;
  } hints[] = {
      // "filelist" page
      {effect_combo_, "Specify effect for each file"},
      {commentary_edit_, "Less than 255 characters!"},
      {GetDlgItem(list_editors_.Handle(), ids::kDownButton), "Move down"},
      {GetDlgItem(list_editors_.Handle(), ids::kUpButton), "Move up"},
      {add_all_button_, "Append  files to filelist"},
      {sequence_list_, "Click, Apply Effect Sequence"},
      {option_link_, kToOptions},
      {info_link_, kToInfo},
      // "Option" page
      {password_edit_, "Less than 12 characters!"},
      {GetDlgItem(options_panel_, ids::kOptionReturnLink), kToFileList},
      {GetDlgItem(options_panel_, ids::kOptionInfoLink), kToInfo},
      // "info" page
      {caption_edit_, "Less than 255 characters!"},
      {author_edit_, "Less than 128 characters!"},
      {about_edit_, "Less than 1024 characters!"},
      {GetDlgItem(info_fields_, ids::kInfoReturnLink), kToFileList},
      {GetDlgItem(info_fields_, ids::kInfoOptionLink), kToOptions},
  };
  for (const auto& h : hints) {
    hints_.Add(h.control, h.text);
    // The picture beside a link has the link's hint.
    for (unsigned picture = ids::kOptionLinkPicture; picture <= ids::kInfoOptionLinkPicture; ++picture)
      if (ids::LinkOfPicture(picture) == unsigned(GetDlgCtrlID(h.control)))
        hints_.Add(GetDlgItem(GetParent(h.control), int(picture)), h.text);
  }
  hints_.AddButton(bar_.Toolbar(), ids::kAddFiles, "Add Files");
}

}  // namespace px
