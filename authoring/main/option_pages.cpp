// The "Option" and "info" pages: the controls that feed the package options, the
// background list with its previews and the scrolling information strip.
#include <windows.h>

#include <algorithm>

#include <commctrl.h>
#include <commdlg.h>

#include "authoring/main/authoring_ids.h"
#include "authoring/main/main_window.h"
#include "authoring/ui/colour_combo.h"
#include "common/byte_source.h"
#include "imaging/jpeg_codec.h"
#include "imaging/resample.h"
#include "player/core/transitions/effect_selection.h"
#include "win/dib_draw.h"

namespace px {
namespace ids = authoring_ids;
namespace {

// The options panel keeps this fixed height whichever side LayoutOptionPage puts it on.
constexpr int kOptionsHeight = 176;     // the options panel; the separator follows it
// The etched separator sits two pixels below the options panel. LayoutOptionPage passes this top
// to ArrangeOptionPage, which places the information strip and the >> button in relation to it.
constexpr int kSeparatorTop = 178;
// The etched line of the information page lies at this height, just under the bold "User
// Information" title.
constexpr int kInfoHeaderHeight = 22;
// kInfoPanelTop is where the fields box starts on the information page. kAboutTop is the About
// edit's top inside that box, and ArrangeInfoPage uses it to work out how tall the edit may grow.
constexpr int kInfoPanelTop = 26, kAboutTop = 60;
// The id of the timer that scrolls the strip. SetStripRunning sets it on the main window with a 50
// ms period and kills it again.
constexpr UINT_PTR kStripTimer = 1;

}  // namespace

// Creates the options box on the Option page and fills it in three columns: password, interval,
// rim, commentary and the page links on the left; effects and background in the middle; the two
// colours and the toolbar font on the right. The >> button, the separator, the information strip
// and the animation link are created on the page itself. Their positions here are only a start,
// because LayoutOptionPage and PlaceInfoStrip move them.
void MainWindow::BuildOptionPage() {
  HWND page = option_page_.Handle();
  options_box_.Create(page, hwnd_);
  options_panel_ = options_box_.Handle();
  HWND p = options_panel_;

  password_check_ = ui::CreateCheckBox(p, "Password", 8, 6, 120, 18, ids::kPasswordCheck);
  ui::CreateLabel(p, "Set Password", 8, 30, 80, 16);
  // The input is capped at kPasswordMax characters and masked by ES_PASSWORD. UpdateEnableRules
  // enables it only while the Password box is checked.
  password_edit_ = ui::CreateEdit(p, "", 92, 28, 120, 20, ids::kPasswordEdit, AuthoringOptions::kPasswordMax,
                                  ES_PASSWORD);
  // The mask character is set explicitly to '*'.
  SendMessageA(password_edit_, EM_SETPASSWORDCHAR, '*', 0);
  interval_check_ = ui::CreateCheckBox(p, "Automatism Browse", 8, 54, 150, 18, ids::kIntervalCheck);
  ui::CreateLabel(p, "Time Interval", 8, 78, 80, 16);
  // Starts at 10 seconds. ReadOptions takes the text as it stands into interval_text, and the
  // length is capped at kIntervalMax.
  interval_edit_ = ui::CreateEdit(p, "10", 92, 76, 60, 20, ids::kIntervalEdit, AuthoringOptions::kIntervalMax);
  ui::CreateLabel(p, "second", 158, 78, 50, 16);
  rim_check_ = ui::CreateCheckBox(p, "Have Rim", 8, 102, 150, 18, ids::kRimCheck);
  show_commentary_check_ = ui::CreateCheckBox(p, "Display Commentary", 8, 122, 150, 18, ids::kShowCommentaryCheck);
  AddPageLink(p, "Return to Filelist page", 28, 142, 200, ids::kOptionReturnLink);
  AddPageLink(p, "Set User Information page", 28, 158, 200, ids::kOptionInfoLink);
  // Each picture sits just left of its link. Its id lets LinkLabelOf map a click or hover on the
  // picture to that link.
  AddLinkPicture(p, 8, 140, ids::kOptionReturnLinkPicture);
  AddLinkPicture(p, 8, 157, ids::kOptionInfoLinkPicture);

  effects_check_ = ui::CreateCheckBox(p, "Use Switch Effect ", 250, 6, 150, 18, ids::kEffectsCheck);
  // Switch effects start switched on.
  ui::SetChecked(effects_check_, true);
  ui::CreateLabel(p, "Default Effect", 250, 30, 90, 16);
  // The drop height leaves room for thirty 16-pixel rows plus 8 pixels, which matches the thirty
  // styles added next.
  default_effect_combo_ = ui::CreateDropList(p, 340, 28, 170, 30 * 16 + 8, ids::kDefaultEffectCombo);
  // Styles 0 to 29 are added in order, so the selection index equals the effect number that
  // ReadOptions stores as default_effect.
  for (int e = 0; e <= 29; ++e) SendMessageA(default_effect_combo_, CB_ADDSTRING, 0, LPARAM(EffectStyleName(e)));
  SendMessageA(default_effect_combo_, CB_SETCURSEL, 0, 0);
  ui::CreateLabel(p, "Effect Step", 250, 56, 90, 16);
  // A spin edit limited to kMinStep..kMaxStep, starting at kDefaultStep.
  step_edit_ = ui::CreateSpinEdit(p, 340, 54, 50, 20, ids::kStepEdit, AuthoringSettings::kMinStep,
                                  AuthoringSettings::kMaxStep, AuthoringSettings::kDefaultStep);
  ui::CreateLabel(p, "Set Background", 250, 80, 90, 16);
  // Owner-drawn with variable height so that DrawBackgroundEntry can paint picture previews. The
  // list drops to 16 entries of kBackgroundEntryHeight. Entries are indexed by position into
  // backgrounds_, both here and in OnBackgroundChosen.
  background_combo_ = ui::CreateDropList(p, 250, 96, 260, 16 * kBackgroundEntryHeight + 8, ids::kBackgroundCombo,
                                         CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS);
  ui::CreateLabel(p, "Background Color :  Custom Background Color ...", 250, 124, 270, 14, 0, SS_LEFTNOWORDWRAP);
  ui::CreateLabel(p, "Other Item :  Set  Background Picture", 250, 140, 270, 14, 0, SS_LEFTNOWORDWRAP);

  ui::CreateLabel(p, "Commentary Font Color", 525, 6, 160, 16);
  // SS_NOTIFY lets a click on the panel be reported. ChooseColourFor tells the two panels apart by
  // handle.
  commentary_colour_panel_ = ui::CreateLabel(p, "Color", 525, 24, 50, 20, ids::kCommentaryColourPanel,
                                             SS_NOTIFY | SS_CENTER | SS_CENTERIMAGE | WS_BORDER);
  // The combo starts from the current commentary_colour_.
  commentary_colour_combo_ = ui::CreateColourCombo(p, 580, 24, 110, ids::kCommentaryColourCombo, commentary_colour_);
  ui::CreateLabel(p, "Commentary Font Size", 525, 50, 130, 16);
  // Limited to kMinFontSize..kMaxFontSize and starting at 8.
  font_size_edit_ = ui::CreateSpinEdit(p, 660, 48, 50, 20, ids::kFontSizeEdit, AuthoringOptions::kMinFontSize,
                                       AuthoringOptions::kMaxFontSize, 8);
  ui::CreateLabel(p, "TextToolbar Font Color", 525, 74, 160, 16);
  toolbar_colour_panel_ = ui::CreateLabel(p, "Color", 525, 92, 50, 20, ids::kToolbarColourPanel,
                                          SS_NOTIFY | SS_CENTER | SS_CENTERIMAGE | WS_BORDER);
  toolbar_colour_combo_ = ui::CreateColourCombo(p, 580, 92, 110, ids::kToolbarColourCombo, toolbar_colour_);
  ui::CreateLabel(p, "TextToolbar Font Name", 525, 118, 160, 16);
  // A sunken label, not an edit. Its text changes only through ChooseToolbarFont, and ReadOptions
  // reads it as toolbar_font.
  toolbar_font_edit_ = ui::CreateLabel(p, "MS Sans Serif", 525, 134, 185, 20, ids::kToolbarFontEdit,
                                       SS_NOTIFY | SS_CENTERIMAGE | SS_SUNKEN);

  // Placed on the page rather than in the panel. LayoutOptionPage sets its left edge and its
  // visibility.
  more_button_ = ui::CreateButton(page, ">>", 0, 4, 24, 20, ids::kMoreButton);
  // Zero wide until LayoutOptionPage stretches it across the page width.
  separator_ = ui::CreateLabel(page, "", 0, kSeparatorTop, 0, 1, 0, SS_ETCHEDHORZ);
  // Zero high at first: PlaceInfoStrip sizes and shows it, and PaintInfoStrip draws it.
  // WS_CLIPSIBLINGS keeps its painting off the animation link, which can overlap it.
  info_strip_ = ui::CreateLabel(page, "", 0, 0, kInfoStripWidth, 0, ids::kInfoStrip, SS_OWNERDRAW | WS_CLIPSIBLINGS);
  // SetStripRunning switches this text between "Stop Animation" and "Start Animation".
  animation_link_ =
      ui::CreateLabel(page, "Stop Animation", 0, 0, 100, 16, ids::kAnimationLink, SS_NOTIFY | SS_LEFTNOWORDWRAP);
}

// Builds the information page. The bold title and an etched line go directly on the page. The
// caption, author and About fields, the About character counter and the two page links go inside
// the info box, which LayoutInfoPage positions.
void MainWindow::BuildInfoPage() {
  HWND page = info_page_.Handle();
  // The title joins the page links in bold_labels_.
  bold_labels_.push_back(ui::CreateLabel(page, "User Information", 8, 4, 200, 16));
  ui::CreateLabel(page, "", 0, kInfoHeaderHeight, 4000, 2, 0, SS_ETCHEDHORZ);  // clipped to the page
  info_box_.Create(page, hwnd_);
  info_fields_ = info_box_.Handle();
  HWND p = info_fields_;
  ui::CreateLabel(p, "Caption", 8, 10, 70, 16);
  // The caption starts as "My picture" and is capped at kCaptionMax.
  caption_edit_ = ui::CreateEdit(p, "My picture", 80, 8, 400, 20, ids::kCaptionEdit, AuthoringOptions::kCaptionMax);
  ui::CreateLabel(p, "Author", 8, 36, 70, 16);
  author_edit_ = ui::CreateEdit(p, "", 80, 34, 250, 20, ids::kAuthorEdit, AuthoringOptions::kAuthorMax);
  ui::CreateLabel(p, "About", 8, kAboutTop + 2, 70, 16);
  // The width stays at 560; LayoutInfoPage changes only the height. The text is capped at
  // kAboutMax.
  about_edit_ = ui::CreateEdit(p, "", 80, kAboutTop, 560, 100, ids::kAboutEdit, AuthoringOptions::kAboutMax,
                               ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL);
  // Starts at "0" to match the empty About text. UpdateAboutCounter rewrites it.
  about_counter_ = ui::CreateLabel(p, "0", 650, kAboutTop + 2, 60, 16, ids::kAboutCounter);
  AddPageLink(p, "Return to Filelist page", 520, 10, 200, ids::kInfoReturnLink);
  AddPageLink(p, "Currency Option /Set Background page", 520, 34, 230, ids::kInfoOptionLink);
  AddLinkPicture(p, 500, 8, ids::kInfoReturnLinkPicture);
  AddLinkPicture(p, 500, 32, ids::kInfoOptionLinkPicture);
}

// Recomputes the page arrangement from the current client size and moves the options panel, the >>
// button and the separator to match.
void MainWindow::LayoutOptionPage() {
  RECT rc;
  GetClientRect(option_page_.Handle(), &rc);
  const OptionPageArrangement a = ArrangeOptionPage(rc.right, rc.bottom, kSeparatorTop, 24);
  // The panel keeps its size; only its left edge follows options_at_right_ and the page width.
  MoveChild(options_panel_, Rect{OptionsPanelLeft(options_at_right_, rc.right), 0, kOptionsPanelWidth, kOptionsHeight});
  ui::Show(more_button_, a.more_button_visible);
  // Only the position is changed (SWP_NOSIZE). HWND_TOP raises the button above its siblings.
  SetWindowPos(more_button_, HWND_TOP, a.more_button_left, 4, 0, 0, SWP_NOSIZE);
  MoveChild(separator_, Rect{0, kSeparatorTop, int(rc.right), 2});
  // The strip is placed only while the Option page is showing, because PlaceInfoStrip also starts
  // the scroll timer.
  if (page_ == Page::kOption) PlaceInfoStrip();
}

void MainWindow::PlaceInfoStrip() {
  RECT rc;
  GetClientRect(option_page_.Handle(), &rc);
  const OptionPageArrangement a = ArrangeOptionPage(rc.right, rc.bottom, kSeparatorTop, 24);
  MoveChild(info_strip_, Rect{a.strip_left, a.strip_top, kInfoStripWidth, a.strip_height});
  MoveChild(animation_link_, Rect{int(rc.right) - 105, int(rc.bottom) - 18, 100, 16});
  // In a narrow page the strip reaches under the link: the link stays above it, and the
  // strip's painting leaves it alone.
  SetWindowPos(animation_link_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  // The strip and the animation link are shown or hidden together.
  ui::Show(info_strip_, a.strip_on);
  ui::Show(animation_link_, a.strip_on);
  if (!a.strip_on) {
    // A hidden strip stops scrolling. strip_stopped_by_user_ is left as it is, so the user's
    // choice still counts when the strip returns.
    SetStripRunning(false);
    return;
  }
  // The bitmap is rendered only on the first call that shows the strip.
  BuildInfoBitmap();
  // PaintInfoStrip blits the bitmap at this offset. A 200-high strip gives 210, which puts the
  // text just below the visible area.
  info_scroll_y_ = a.strip_height + 10;
  // Scrolling resumes unless the user stopped it with the link.
  SetStripRunning(!strip_stopped_by_user_);
}

// strip_running_ guards the timer calls, so repeated calls neither set a second timer nor kill one
// that is not running. The link text always follows the requested state.
void MainWindow::SetStripRunning(bool running) {
  // Without the main window there is no timer owner, and the call changes nothing.
  if (!hwnd_) return;
  if (running && !strip_running_) SetTimer(hwnd_, kStripTimer, 50, nullptr);
  if (!running && strip_running_) KillTimer(hwnd_, kStripTimer);
  strip_running_ = running;
  SetWindowTextA(animation_link_, running ? "Stop Animation" : "Start Animation");
}

// Renders the whole information text once into an off-screen bitmap of kInfoStripWidth x
// kInfoStripHeight. PaintInfoStrip copies that bitmap at the scroll offset.
void MainWindow::BuildInfoBitmap() {
  if (info_bitmap_) return;
  HDC screen = GetDC(hwnd_);
  info_bitmap_.Reset(CreateCompatibleBitmap(screen, kInfoStripWidth, kInfoStripHeight));
  // The memory DC is made from the screen DC before that DC is released, just as the bitmap was.
  MemoryDC mem(screen);
  ReleaseDC(hwnd_, screen);
  SelectGuard keep(mem.Get(), info_bitmap_.Get());
  RECT all{0, 0, kInfoStripWidth, kInfoStripHeight};
  FillRect(mem.Get(), &all, GetSysColorBrush(COLOR_BTNFACE));
  SetBkMode(mem.Get(), TRANSPARENT);
  SetTextColor(mem.Get(), RGB(0, 0, 0));
  std::vector<std::string> file_lines;
  // Info.txt in the program folder supplies the text when it can be read. Otherwise the built-in
  // lines are used.
  const bool have_file = ReadTextLines(files_.Path("Info.txt"), &file_lines);
  const std::vector<InfoLine> lines = have_file ? LayoutInfoText(file_lines) : FallbackInfoText();
  for (const InfoLine& line : lines) {
    // Each line gets the bold or the normal font for its own TextOutA call only.
    SelectGuard font(mem.Get(), line.bold ? bold_font_.Get() : font_);
    TextOutA(mem.Get(), 0, line.y, line.text.c_str(), int(line.text.size()));
  }
  // Only the built-in text gets a rule, from x 0 to 500 at y 220.
  if (!have_file) {
    MoveToEx(mem.Get(), 0, 220, nullptr);
    LineTo(mem.Get(), 500, 220);
  }
}

void MainWindow::PaintInfoStrip(HDC dc) {
  RECT rc;
  GetClientRect(info_strip_, &rc);
  // The whole client area is filled first, so it shows the button face where the bitmap does not
  // cover it or before the bitmap exists.
  FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
  if (!info_bitmap_) return;
  MemoryDC mem(dc);
  SelectGuard keep(mem.Get(), info_bitmap_.Get());
  // The bitmap's top is drawn at info_scroll_y_, and the DC clips whatever falls outside the
  // strip.
  BitBlt(dc, 0, info_scroll_y_, kInfoStripWidth, kInfoStripHeight, mem.Get(), 0, 0, SRCCOPY);
}

void MainWindow::LayoutInfoPage() {
  RECT rc;
  GetClientRect(info_page_.Handle(), &rc);
  const InfoPageArrangement a = ArrangeInfoPage(rc.right, rc.bottom, kInfoPanelTop, kAboutTop);
  MoveChild(info_fields_, Rect{a.panel_left, kInfoPanelTop, kInfoPanelWidth, a.panel_height});
  // Only the height changes, and it never goes below 20. An arranged height of 8 still gives a
  // 20-pixel edit.
  SetWindowPos(about_edit_, nullptr, 0, 0, 560, a.about_height > 20 ? a.about_height : 20, SWP_NOMOVE | SWP_NOZORDER);
}

void MainWindow::UpdateEnableRules() {
  // The default effect can be chosen only while per-file effects are off. The password and
  // interval edits follow their own check boxes.
  EnableWindow(default_effect_combo_, !ui::IsChecked(per_file_check_));
  EnableWindow(password_edit_, ui::IsChecked(password_check_));
  EnableWindow(interval_edit_, ui::IsChecked(interval_check_));
}

void MainWindow::UpdateAboutCounter() {
  // The count is taken with the same system lead-byte table that ReadOptions passes to FitOptions.
  const size_t n = CountCharacters(ui::TextOf(about_edit_), SystemLeadBytes());
  SetWindowTextA(about_counter_, std::to_string(n).c_str());
}

void MainWindow::OnBackgroundChosen() {
  // CB_GETCURSEL gives -1 when nothing is selected. That value, and any index beyond backgrounds_,
  // is ignored.
  const int k = int(SendMessageA(background_combo_, CB_GETCURSEL, 0, 0));
  if (k < 0 || size_t(k) >= backgrounds_.size()) return;
  list_.SetBackground(backgrounds_[size_t(k)]);
  RefreshList();
  // Entry 0 also opens the background colour editor, after the list has been redrawn with it.
  if (k == 0) OpenBackgroundColourEditor();
}

// Paints one entry of the owner-drawn background combo: the selection fill, then a preview of the
// background's JPEG. The preview is decoded on first use and cached in previews_ by path. It is
// fitted into the closed combo's field, drawn at its placement in the drop list, or replaced by a
// crossed box when decoding failed.
void MainWindow::DrawBackgroundEntry(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  RECT r = item.rcItem;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(dc, &r, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  // Item -1 (no entry) and indexes beyond backgrounds_ get only the fill.
  if (item.itemID == UINT(-1) || item.itemID >= backgrounds_.size()) return;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  const std::string& path = backgrounds_[item.itemID];
  auto found = previews_.find(path);
  if (found == previews_.end()) {
    // Decoded once; a file that cannot be read keeps a placeholder.
    Preview preview;
    FileByteSource file;
    Bitmap24 picture;
    std::string error;
    if (file.Open(path) && DecodeJpegFrom(file, &picture, &error)) {
      // A picture that PlaceBackgroundPreview scales is resampled once to the placement size.
      // Later paints reuse the stored preview until its path is erased from previews_.
      const PreviewPlacement place = PlaceBackgroundPreview(picture.Width(), picture.Height());
      preview.scaled = place.scaled;
      if (place.scaled) ResampleTriangle(picture, place.width, place.height, &preview.picture);
      else preview.picture = std::move(picture);
    } else {
      preview.failed = true;
    }
    found = previews_.emplace(path, std::move(preview)).first;
  }
  const Preview& preview = found->second;
  const int field_height = int(r.bottom - r.top);
  // ODS_COMBOBOXEDIT marks the closed combo's selection field, which is lower than a list entry.
  if ((item.itemState & ODS_COMBOBOXEDIT) && field_height < kBackgroundEntryHeight) {
    // The closed list's field is lower than an entry: the chosen picture is fitted into it.
    if (!preview.failed && !preview.picture.Empty()) {
      // The preview is fitted keeping its aspect ratio. For a 20-pixel field and a 100 x 100
      // preview, h = 18 and w = 100 * 18 / 100 = 18. The std::max calls keep both at least 1 for
      // tiny fields.
      const int h = std::max(1, field_height - 2);
      const int w = std::max(1, preview.picture.Width() * h / preview.picture.Height());
      DrawBitmapStretched(dc, RECT{r.left + 2, r.top + 1, r.left + 2 + w, r.top + 1 + h}, preview.picture,
                          Rect{0, 0, preview.picture.Width(), preview.picture.Height()});
    }
    if (item.itemID == 0 && preview.scaled) {
      // The text starts 54 pixels in, clear of the preview.
      RECT text{r.left + 54, r.top, r.right, r.bottom};
      DrawTextA(dc, "Background Color ...", -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    return;
  }
  if (preview.failed || preview.picture.Empty()) {
    // The crossed box is 48 pixels square. The second line runs one pixel left of the first so
    // that the X is symmetric, since LineTo leaves out its end point.
    RECT box{r.left + 2, r.top + 2, r.left + 50, r.top + 50};
    FrameRect(dc, &box, GetSysColorBrush(COLOR_GRAYTEXT));
    MoveToEx(dc, box.left, box.top, nullptr);
    LineTo(dc, box.right, box.bottom);
    MoveToEx(dc, box.right - 1, box.top, nullptr);
    LineTo(dc, box.left - 1, box.bottom);
  } else {
    // The placement is recomputed from the stored preview's size, only to get its offset within
    // the entry.
    const PreviewPlacement place = PlaceBackgroundPreview(preview.picture.Width(), preview.picture.Height());
    DrawBitmap(dc, r.left + place.x, r.top + place.y, preview.picture);
  }
  // Only the program folder's own background names itself, and only beside a scaled preview.
  if (item.itemID == 0 && preview.scaled) {
    // In the drop list the label sits 12 pixels down instead of being centred vertically.
    RECT text{r.left + 54, r.top + 12, r.right, r.bottom};
    DrawTextA(dc, "Background Color ...", -1, &text, DT_CENTER | DT_SINGLELINE);
  }
}

void MainWindow::DrawColourEntry(const DRAWITEMSTRUCT& item) { ui::DrawColourComboEntry(item); }

void MainWindow::ChooseColourFor(HWND panel, HWND combo) {
  // Any panel other than the commentary panel is treated as the toolbar panel.
  COLORREF& value = panel == commentary_colour_panel_ ? commentary_colour_ : toolbar_colour_;
  // The panel is repainted only when the chooser reports a new colour.
  if (ui::ChooseCustomColour(hwnd_, combo, &value)) InvalidateRect(panel, nullptr, TRUE);
}

// Opens the font dialog preset to the current face name at 8 points. Only the chosen face name is
// kept; the size and style the user picks are dropped.
void MainWindow::ChooseToolbarFont() {
  LOGFONTA lf{};
  // lstrcpynA truncates the face name to LF_FACESIZE characters including its terminator.
  lstrcpynA(lf.lfFaceName, ui::TextOf(toolbar_font_edit_).c_str(), LF_FACESIZE);
  HDC dc = GetDC(hwnd_);
  // Converts 8 points to pixels. At 96 dpi, MulDiv(8, 96, 72) = 11 (10.67 rounded). The negative
  // sign makes it a character height.
  lf.lfHeight = -MulDiv(8, GetDeviceCaps(dc, LOGPIXELSY), 72);
  ReleaseDC(hwnd_, dc);
  CHOOSEFONTA cf{};
  cf.lStructSize = sizeof cf;
  cf.hwndOwner = hwnd_;
  cf.lpLogFont = &lf;
  cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
  if (ChooseFontA(&cf)) SetWindowTextA(toolbar_font_edit_, lf.lfFaceName);
}

// Gathers every control's value into AuthoringOptions. FitOptions may then adjust o, and the list
// of strings it returns reaches the caller only when cut is not null.
AuthoringOptions MainWindow::ReadOptions(std::vector<std::string>* cut) const {
  AuthoringOptions o;
  o.caption = ui::TextOf(caption_edit_);
  o.author = ui::TextOf(author_edit_);
  o.about = ui::TextOf(about_edit_);
  o.password_on = ui::IsChecked(password_check_);
  // The password is kept only while its box is checked; otherwise it is empty.
  o.password = o.password_on ? ui::TextOf(password_edit_) : std::string();
  o.interval_on = ui::IsChecked(interval_check_);
  o.interval_text = ui::TextOf(interval_edit_);
  o.effects_on = ui::IsChecked(effects_check_);
  // The selection index is the effect number, because styles were added in order. It is -1 when
  // nothing is selected.
  o.default_effect = int(SendMessageA(default_effect_combo_, CB_GETCURSEL, 0, 0));
  o.per_file_effects = ui::IsChecked(per_file_check_);
  o.effect_step = ui::SpinValue(step_edit_);
  o.rim = ui::IsChecked(rim_check_);
  o.show_commentary = ui::IsChecked(show_commentary_check_);
  o.commentary_colour = commentary_colour_;
  o.commentary_size = ui::SpinValue(font_size_edit_);
  o.toolbar_colour = toolbar_colour_;
  o.toolbar_font = ui::TextOf(toolbar_font_edit_);
  std::vector<std::string> texts_cut = FitOptions(&o, SystemLeadBytes());
  if (cut) *cut = std::move(texts_cut);
  return o;
}

}  // namespace px
