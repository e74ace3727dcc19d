// Effect sequences: a named list of effect texts kept as a ".tx" file in the Effect folder,
// one line per picture, saved from the picture list and applied to another one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "authoring/core/picture_list.h"

namespace px {

// The lines of a sequence file: CR LF, LF or a lone CR end a line; a last line needs no
// ending and an empty file has no lines. Lines are kept as they stand (no trimming).
std::vector<std::string> ReadSequenceLines(const std::string& text);

// The file text of a list's sequence: the effect texts of rows 1..n-1, each followed by CR LF.
std::string SequenceFileText(const PictureList& list);

// Writes the lines into the effect texts of rows 1..n-1, repeating a shorter sequence from
// its start; lines beyond the last row are not used. No lines change nothing.
void ApplySequenceLines(const std::vector<std::string>& lines, PictureList* list);

// The effect number stored in a package for a row's effect text: the number when the text
// is a whole number from 1 to 29, else 0, which plays the picture without a transition.
int32_t StoredEffectNumber(const std::string& effect_text);
bool IsStoredEffectText(const std::string& effect_text);

// The lines of a sequence that name no effect, with their line numbers counted from 1, as
// one message for the user; empty when every line is an effect number.
std::string DescribeUnknownEffects(const std::string& sequence_name, const std::vector<std::string>& lines);

// "Spring" -> "Spring.tx"; names compare without regard to letter case.
std::string SequenceFileName(const std::string& name);
// Adds a name unless the list holds it already (in any letter case); true when added.
bool AddSequenceName(std::vector<std::string>* names, const std::string& name);

}  // namespace px
