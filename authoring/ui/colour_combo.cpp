/*
 * Builds and serves an owner-drawn colour drop-down list. Each entry stores its COLORREF as item
 * data beside its name, in kColours order, so the last entry is "Custom". Selecting and reading a
 * colour both go through that item data. DrawColourComboEntry paints a swatch and the name for the
 * owner's WM_DRAWITEM. When a picked colour matches no named entry, ChooseCustomColour stores it
 * in the Custom entry's data and selects that entry.
 */
#include "authoring/ui/colour_combo.h"

#include <string>

#include "authoring/ui/window.h"
#include "win/gdi_handles.h"

namespace px::ui {
namespace {

struct NamedColour {
  const char* name;
  COLORREF colour;
};
constexpr NamedColour kColours[] = {
    {"Black", RGB(0, 0, 0)},         {"Maroon", RGB(128, 0, 0)},    {"Green", RGB(0, 128, 0)},
    {"Olive", RGB(128, 128, 0)},     {"Navy", RGB(0, 0, 128)},      {"Purple", RGB(128, 0, 128)},
    {"Teal", RGB(0, 128, 128)},      {"Gray", RGB(128, 128, 128)},  {"Silver", RGB(192, 192, 192)},
    {"Red", RGB(255, 0, 0)},         {"Lime", RGB(0, 255, 0)},      {"Yellow", RGB(255, 255, 0)},
    {"Blue", RGB(0, 0, 255)},        {"Fuchsia", RGB(255, 0, 255)}, {"Aqua", RGB(0, 255, 255)},
    {"White", RGB(255, 255, 255)},   {"Custom", RGB(0, 0, 0)},
};
constexpr int kCount = int(sizeof kColours / sizeof kColours[0]);

}  // namespace

HWND CreateColourCombo(HWND parent, int x, int y, int w, UINT_PTR id, COLORREF start) {
  // The list height is 16 per entry plus 8; the 17 entries give 17*16+8 = 280.
  HWND combo = CreateDropList(parent, x, y, w, kCount * 16 + 8, id, CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
  for (const NamedColour& c : kColours) {
    int i = int(SendMessageA(combo, CB_ADDSTRING, 0, LPARAM(c.name)));
    SendMessageA(combo, CB_SETITEMDATA, WPARAM(i), LPARAM(c.colour));
    // "Custom" also holds black, so the name test stops a black start from selecting it. A start
    // that matches no named colour leaves nothing selected.
    if (c.colour == start && std::string(c.name) != "Custom") SendMessageA(combo, CB_SETCURSEL, WPARAM(i), 0);
  }
  return combo;
}

void DrawColourComboEntry(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  RECT r = item.rcItem;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(dc, &r, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  // An itemID of -1 means there is no entry to draw, so only the ground is filled.
  if (item.itemID == UINT(-1)) return;
  const COLORREF colour = COLORREF(item.itemData);
  UniqueBrush brush(CreateSolidBrush(colour));
  RECT swatch{r.left + 2, r.top + 2, r.left + 22, r.bottom - 2};
  FillRect(dc, &swatch, brush.Get());
  FrameRect(dc, &swatch, GetSysColorBrush(COLOR_WINDOWTEXT));
  // Every name in kColours fits in these 32 bytes with room to spare.
  char name[32] = {};
  SendMessageA(item.hwndItem, CB_GETLBTEXT, item.itemID, LPARAM(name));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  RECT text{r.left + 26, r.top, r.right, r.bottom};
  DrawTextA(dc, name, -1, &text, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
}

bool SelectedColour(HWND combo, COLORREF* colour) {
  const LRESULT i = SendMessageA(combo, CB_GETCURSEL, 0, 0);
  // CB_GETCURSEL gives CB_ERR (-1) when nothing is selected.
  if (i < 0) return false;
  *colour = COLORREF(SendMessageA(combo, CB_GETITEMDATA, WPARAM(i), 0));
  return true;
}

bool IsCustomEntrySelected(HWND combo) {
  const LRESULT i = SendMessageA(combo, CB_GETCURSEL, 0, 0);
  // Relies on "Custom" being the last entry added.
  return i >= 0 && i == SendMessageA(combo, CB_GETCOUNT, 0, 0) - 1;
}

bool ChooseCustomColour(HWND owner, HWND combo, COLORREF* value) {
  // static so that the colour dialog's sixteen custom colours carry over from one call to the next
  // within a run.
  static COLORREF custom[16] = {};
  CHOOSECOLORA cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = owner;
  cc.rgbResult = *value;
  cc.lpCustColors = custom;
  cc.Flags = CC_RGBINIT;
  if (!ChooseColorA(&cc)) return false;
  *value = cc.rgbResult;
  // The list shows the chosen colour in its last ("Custom") entry unless it is named.
  const int count = int(SendMessageA(combo, CB_GETCOUNT, 0, 0));
  int pick = count - 1;
  // Scans every entry but the last; a later match would win, and with no match pick stays on
  // Custom.
  for (int i = 0; i + 1 < count; ++i)
    if (COLORREF(SendMessageA(combo, CB_GETITEMDATA, WPARAM(i), 0)) == *value) pick = i;
  // Only the Custom entry's data is ever rewritten, so the named entries keep their colours.
  if (pick == count - 1) SendMessageA(combo, CB_SETITEMDATA, WPARAM(pick), LPARAM(*value));
  SendMessageA(combo, CB_SETCURSEL, WPARAM(pick), 0);
  return true;
}

}  // namespace px::ui
