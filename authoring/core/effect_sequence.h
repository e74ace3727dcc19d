// Effect sequences: a named list of effect texts kept as a ".tx" file in the Effect folder,
// one line per picture, saved from the picture list and applied to another one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "authoring/core/picture_list.h"
#include "common/text_limits.h"
#include "common/windows_names.h"

namespace px {

// The lines of a sequence file: CR LF, LF or a lone CR end a line; a last line needs no
// ending and an empty file has no lines. Lines are kept as they stand (no trimming). At most
// max_lines are kept: a list of n rows uses no more than n - 1.
std::vector<std::string> ReadSequenceLines(const std::string& text, size_t max_lines = SIZE_MAX);

// A sequence file read for a list: only files up to kMaxTextFileSize are read, and only the
// lines the list's pictures use are kept.
enum class SequenceReadStatus { kRead, kCannotRead, kTooLarge };
struct SequenceFile {
  SequenceReadStatus status = SequenceReadStatus::kCannotRead;
  std::vector<std::string> lines;
};
SequenceFile ReadSequenceFile(const std::string& path, size_t pictures);
// Why a sequence file was not applied; empty for kRead.
std::string SequenceReadMessage(SequenceReadStatus status, const std::string& path);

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
// one message for the user; empty when every line is an effect number. The first few are
// listed, each cut short and with control bytes written as <hex> so that none cuts or
// breaks the message; the rest are counted.
constexpr size_t kListedUnknownEffects = 5;
std::string DescribeUnknownEffects(const std::string& sequence_name, const std::vector<std::string>& lines,
                                   const LeadByteTable& lead);

// Why a typed name cannot name a sequence file (characters a file name cannot hold, or a
// device name such as NUL that would write to the device); empty when it can. The name is
// read by whole characters of `code_page`: a double-byte character whose second byte is the
// code of "\" or "|" is no such sign.
std::string SequenceNameRefusal(const std::string& name, const NameCodePage& code_page);

// "Spring" -> "Spring.tx"; names compare as Windows compares file names.
std::string SequenceFileName(const std::string& name);
// Adds a name unless the list holds it already (single-byte letters in either case, as
// SameTextIgnoringCase compares); true when added.
bool AddSequenceName(std::vector<std::string>* names, const std::string& name, const LeadByteTable& lead);

}  // namespace px
