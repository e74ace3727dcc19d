// Numbers typed into the players' small dialogs, and the Goto dialog's texts and range.
#pragma once

#include <string>

namespace px {

// The Location edits of Set Wallpaper: at most `max_chars` (6) characters are read; an
// optional "+" or "-", then decimal digits up to the first other character. No digits
// gives 0.
int ParseLenientNumber(const std::string& text, size_t max_chars = 6);

// The picture that Goto shows for the typed text, or 0 for none. The text must be a whole
// signed decimal number (blanks around it allowed); anything else counts as 0. Pictures are
// 1 .. count - 1 (count includes the background entry 0); other numbers give 0.
int GotoTarget(const std::string& text, int count);

// "Goto(" count - 1 ")" and eight blanks: the title drawn in the skinned frame.
std::string GotoFrameTitle(int count);
// "Goto page: Range[1-" count - 1 "]": the dialog's window text.
std::string GotoRangeText(int count);

}  // namespace px
