/*
 * Reads, writes and checks effect sequences. ReadSequenceFile reads a sequence file under a size
 * cap and ReadSequenceLines splits it into lines. ApplySequenceLines writes those lines into rows
 * 1..n-1 of a picture list, and SequenceFileText builds file text from the list's rows.
 * StoredEffectNumber decides which texts count as effects; DescribeUnknownEffects reports the rest
 * through VisibleText. SequenceNameRefusal and AddSequenceName check a typed name before it
 * becomes a ".tx" file and enter it into the name list.
 */
#include "authoring/core/effect_sequence.h"

#include <string_view>

#include "builder/option_fields.h"
#include "common/byte_source.h"
#include "common/windows_names.h"

namespace px {
namespace {

// A line shown in a message keeps at most this many of its bytes; a "..." then marks the cut.
constexpr size_t kShownEffectBytes = 40;

// A text as a message line: control bytes as <hex>, cut at a character boundary.
std::string VisibleText(const std::string& text, const LeadByteTable& lead) {
  static const char kHex[] = "0123456789ABCDEF";
  // The text is cut before escaping, so the limit counts source bytes. An escaped byte grows to
  // four characters (a tab becomes "<09>"), so the shown text can run past 40.
  const std::string cut = CutToByteLimit(text, kShownEffectBytes, lead);
  std::string out;
  for (char c : cut) {
    const auto b = static_cast<unsigned char>(c);
    // Only bytes 0x00 to 0x1F and DEL are escaped; bytes from 0x80 up pass through, so double-byte
    // characters stay whole.
    if (b < 0x20 || b == 0x7F) {
      out += '<';
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
      out += '>';
    } else {
      out += c;
    }
  }
  // A size difference means CutToByteLimit shortened the text: a 50-byte line shows at most 40
  // bytes followed by "...".
  return cut.size() < text.size() ? out + "..." : out;
}

// Whether a single-byte character of the name is one of \ / : * ? " < > |.
bool HoldsSignNoFileNameHolds(const std::string& name, const LeadByteTable& lead) {
  constexpr std::string_view kSigns = "\\/:*?\"<>|";
  for (size_t i = 0; i < name.size(); ++i) {
    // A lead byte starts a double-byte character, so its next byte is skipped unexamined; a lead
    // byte at the very end steps past the end and ends the loop.
    if (lead[static_cast<unsigned char>(name[i])])
      ++i;  // the trail byte is part of the character, whatever its value
    else if (kSigns.find(name[i]) != std::string_view::npos)
      return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> ReadSequenceLines(const std::string& text, size_t max_lines) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Reading stops once max_lines lines are held, so the rest of a long text is never split.
  while (start < text.size() && lines.size() < max_lines) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
    // CR followed by LF is one ending. "a\r\n\r\nb" gives "a", "", "b", and "a\n" gives only "a",
    // with no empty last line.
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

std::string SequenceFileText(const PictureList& list) {
  std::string text;
  // Row 0, the background, is skipped, so a list holding only the background gives an empty text.
  for (size_t i = 1; i < list.Count(); ++i) text += list.Row(i).effect + "\r\n";
  return text;
}

void ApplySequenceLines(const std::vector<std::string>& lines, PictureList* list) {
  // This return also keeps the modulo below from dividing by zero.
  if (lines.empty()) return;
  for (size_t i = 1; i < list->Count(); ++i) list->SetEffectText(i, lines[(i - 1) % lines.size()]);
}

int32_t StoredEffectNumber(const std::string& effect_text) {
  int32_t v = 0;
  // A text that parses but lies outside 1..29, such as "0" or "30", gives 0, the same as a text
  // that does not parse.
  return ParseDecimalInt(effect_text, &v) && v >= 1 && v <= 29 ? v : 0;
}

bool IsStoredEffectText(const std::string& effect_text) { return StoredEffectNumber(effect_text) != 0; }

SequenceFile ReadSequenceFile(const std::string& path, size_t pictures) {
  SequenceFile file;
  std::vector<uint8_t> bytes;
  // Both failure cases return at once with no lines.
  switch (ReadFileUpTo(path, kMaxTextFileSize, &bytes)) {
    case CappedRead::kRead: file.status = SequenceReadStatus::kRead; break;
    case CappedRead::kTooLarge: file.status = SequenceReadStatus::kTooLarge; return file;
    case CappedRead::kCannotRead: file.status = SequenceReadStatus::kCannotRead; return file;
  }
  // The picture count is passed as max_lines, so only the lines the list can use are split off.
  file.lines = ReadSequenceLines(std::string(bytes.begin(), bytes.end()), pictures);
  return file;
}

std::string SequenceReadMessage(SequenceReadStatus status, const std::string& path) {
  switch (status) {
    case SequenceReadStatus::kRead: return {};
    case SequenceReadStatus::kTooLarge:
      return "The effect sequence file " + path + " is larger than " + std::to_string(kMaxTextFileSize / 1024) +
             " KB, which no effect sequence is: nothing was applied.";
    // kCannotRead falls through to the common message after the switch.
    case SequenceReadStatus::kCannotRead: break;
  }
  return "Cannot open the effect sequence file " + path;
}

std::string DescribeUnknownEffects(const std::string& sequence_name, const std::vector<std::string>& lines,
                                   const LeadByteTable& lead) {
  std::string listed;
  size_t unknown = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (IsStoredEffectText(lines[i])) continue;
    // Every unknown line is counted, but only the first kListedUnknownEffects are listed. With 8
    // unknown lines, 5 are listed and "and 3 more lines" follows.
    if (++unknown <= kListedUnknownEffects)
      listed += "\nline " + std::to_string(i + 1) + ": \"" + VisibleText(lines[i], lead) + "\"";
  }
  // A list with no lines also gives the empty text.
  if (unknown == 0) return {};
  if (unknown > kListedUnknownEffects)
    listed += "\nand " + std::to_string(unknown - kListedUnknownEffects) + " more lines";
  return "The effect sequence " + sequence_name + " holds texts that are not effect numbers from 1 to 29:" +
         listed + "\nThe pictures that get them are packaged without an effect.";
}

std::string SequenceNameRefusal(const std::string& name, const NameCodePage& code_page) {
  // "." and ".." hold none of the signs, yet they name the current folder and its parent, so they
  // are refused separately.
  if (HoldsSignNoFileNameHolds(name, code_page.lead) || name == "." || name == "..")
    return "\"" + name + "\" cannot be a file name: a sequence name holds none of \\ / : * ? \" < > |";
  // The file name is what Windows judges: "NUL" and "nul.old" both give a device's name.
  if (!IsOrdinaryWindowsName(SequenceFileName(name), code_page.superscripts))
    return "\"" + name + "\" cannot be a sequence name: Windows keeps that name for a device.";
  return {};
}

std::string SequenceFileName(const std::string& name) { return name + ".tx"; }

bool AddSequenceName(std::vector<std::string>* names, const std::string& name, const LeadByteTable& lead) {
  // A linear scan, ignoring case. A duplicate leaves the list unchanged and returns false.
  for (const std::string& n : *names)
    if (SameTextIgnoringCase(n, name, lead)) return false;
  names->push_back(name);
  return true;
}

}  // namespace px
