/*
 * Implements PictureList, a vector of rows in which index 0 is the background, and the free
 * functions that check and fill it. The editing methods check their indices and never move or
 * remove row 0. ValidatePictureList and AddFolderPictures reach files only through the callbacks
 * they are handed (HeadReader, JpegHeaderCheck, FolderLister and the reporter). Signature checks
 * compare a file's first bytes against its upper-case extension.
 */
#include "authoring/core/picture_list.h"

#include <utility>

#include "builder/option_fields.h"  // ParseDecimalInt, as the builder reads the same text

namespace px {

void PictureList::Add(const std::string& path, const std::string& effect, const std::string& commentary) {
  rows_.push_back(PictureRow{path, effect, commentary});
}

void PictureList::SetPath(size_t index, const std::string& path) {
  // An index past the end is ignored.
  if (index < rows_.size()) rows_[index].path = path;
}

void PictureList::SetBackground(const std::string& path) {
  // For an empty list, Add creates row 0 with effect "1" and no commentary.
  if (rows_.empty()) Add(path);
  else rows_[0].path = path;
}

int PictureList::MoveUp(int s) {
  // Row 1 cannot move up, since it would pass the background. s = 2 swaps with row 1 and returns
  // 1.
  if (s <= 1 || size_t(s) >= rows_.size()) return -1;
  std::swap(rows_[size_t(s)], rows_[size_t(s) - 1]);
  return s - 1;
}

int PictureList::MoveDown(int s) {
  // The last row has nothing below it, so it returns -1.
  if (s <= 0 || size_t(s) + 1 >= rows_.size()) return -1;
  std::swap(rows_[size_t(s)], rows_[size_t(s) + 1]);
  return s + 1;
}

bool PictureList::Delete(int s) {
  if (!IsMovable(s)) return false;
  RemoveAt(size_t(s));
  return true;
}

void PictureList::RemoveAt(size_t index) {
  // Row 0 and indices past the end are ignored silently.
  if (index == 0 || index >= rows_.size()) return;
  rows_.erase(rows_.begin() + std::ptrdiff_t(index));
}

void PictureList::Clear() {
  // An empty list stays empty; no background row is made.
  if (rows_.size() > 1) rows_.resize(1);
}

bool PictureList::SetEffectFromCombo(int s, int combo_index) {
  if (!IsMovable(s) || combo_index < 0) return false;
  // Combo index 0 becomes effect "1".
  SetEffect(size_t(s), combo_index + 1);
  return true;
}

void PictureList::SetEffect(size_t index, int effect) { SetEffectText(index, std::to_string(effect)); }

void PictureList::SetEffectText(size_t index, const std::string& effect) {
  if (index < rows_.size()) rows_[index].effect = effect;
}

PictureList::CommentaryResult PictureList::ReplaceCommentary(int s, const std::string& text) {
  if (!IsMovable(s)) return CommentaryResult::kNoRow;
  // The limit counts bytes, so each CR LF line break uses two of the 255.
  if (text.size() > kCommentaryMaxBytes) return CommentaryResult::kTooLong;
  rows_[size_t(s)].commentary = text;
  return CommentaryResult::kReplaced;
}

std::string PictureList::AmountLabel() const {
  // The background row is not counted, and an empty list shows 0.
  size_t shown = rows_.empty() ? 0 : rows_.size() - 1;
  return "Picture files amount:" + std::to_string(shown);
}

bool EffectComboIndex(const std::string& text, int* combo_index) {
  int32_t v = 0;
  // On a parse failure, *combo_index is left unchanged.
  if (!ParseDecimalInt(text, &v)) return false;
  *combo_index = (v >= 1 && v <= 29) ? int(v - 1) : -1;
  return true;
}

bool IsPictureExtension(const std::string& ext) {
  // Matching is exact, so the extension must already be upper case.
  static const char* const kAccepted[] = {".BMP", ".JPG", ".JPEG", ".PNG", ".TIFF", ".TIF",
                                          ".TGA", ".PSD", ".PDD", ".PCD", ".PCX", ".PSP"};
  for (const char* a : kAccepted)
    if (ext == a) return true;
  return false;
}

bool IsDroppedPictureExtension(const std::string& ext) {
  return ext == ".BMP" || ext == ".JPG" || ext == ".JPEG";
}

SignatureResult CheckSignature(const std::string& path, const LeadByteTable& lead, const uint8_t* head, size_t n) {
  const std::string ext = UpperExtension(path, lead);
  if (ext == ".JPG" || ext == ".JPEG") {
    bool ok = n >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF;
    return ok ? SignatureResult::kValid : SignatureResult::kBadJpeg;
  }
  if (ext == ".BMP") {
    // At least three bytes must have been read, though only two are compared.
    bool ok = n >= 3 && head[0] == 'B' && head[1] == 'M';
    return ok ? SignatureResult::kValid : SignatureResult::kBadBitmap;
  }
  // The other accepted extensions pass without any bytes being looked at.
  return SignatureResult::kValid;
}

std::string SignatureMessage(SignatureResult result, const std::string& path, SignatureContext context) {
  const bool browser = context == SignatureContext::kBrowser;
  switch (result) {
    case SignatureResult::kBadJpeg:
      return "File:" + path + (browser ? "  error JPEG file" : " error JPEG file");
    case SignatureResult::kBadBitmap:
      return (browser ? "Fill:" : "File:") + path + " error Bitmap file";
    case SignatureResult::kUnreadable:
      return "File:" + path + " cannot be read (it may have been moved or deleted)";
    case SignatureResult::kValid: break;
  }
  return std::string();
}

size_t ValidatePictureList(PictureList* list, const LeadByteTable& lead, const HeadReader& read_head,
                           const JpegHeaderCheck& jpeg_readable,
                           const std::function<void(const std::string&)>& report) {
  size_t removed = 0;
  // Checking starts at row 1, so the background row is never checked.
  size_t i = 1;
  while (i < list->Count()) {
    const std::string path = list->Row(i).path;
    const std::string ext = UpperExtension(path, lead);
    SignatureResult result = SignatureResult::kValid;
    // Only these extensions are read; every other row counts as valid.
    if (ext == ".JPG" || ext == ".JPEG" || ext == ".BMP") {
      uint8_t head[3] = {0, 0, 0};
      size_t n = 0;
      result = read_head(path, head, &n) ? CheckSignature(path, lead, head, n) : SignatureResult::kUnreadable;
      // The deeper JPEG check runs only after the signature passes, and never for ".BMP".
      if (result == SignatureResult::kValid && ext != ".BMP" && !jpeg_readable(path)) result = SignatureResult::kBadJpeg;
    }
    if (result == SignatureResult::kValid) {
      // i advances only past a kept row; after RemoveAt, the next row slides into place i.
      ++i;
      continue;
    }
    report(SignatureMessage(result, path, SignatureContext::kValidation));
    list->RemoveAt(i);
    ++removed;
  }
  return removed;
}

bool ContainsPath(const std::vector<std::string>& paths, const std::string& path, const LeadByteTable& lead) {
  // A linear scan using SamePath's comparison.
  for (const auto& p : paths)
    if (SamePath(p, path, lead)) return true;
  return false;
}

void AddFolderPictures(PictureList* list, const std::string& folder, bool recursive,
                       const FolderLister& lister, const LeadByteTable& lead, const std::vector<std::string>& failed,
                       const std::function<void(const std::string&)>& report) {
  // The trailing backslash on base lets base + name form each path below.
  const std::string base = WithTrailingBackslash(folder, lead);
  const std::vector<FolderEntry> entries = lister(base);
  if (recursive) {
    // Only plain folders: one with any other attribute bit (read-only, hidden, system,
    // archive) is passed over, as are "." names.
    for (const auto& e : entries) {
      if (e.name.empty() || e.name[0] == '.' || e.attributes != kAttrDirectory) continue;  // links too
      // Sub-folders are walked first, so their pictures are added before this folder's own files.
      AddFolderPictures(list, base + e.name, true, lister, lead, failed, report);
    }
  }
  for (const auto& e : entries) {
    // Unlike IsBrowserCandidate, this skips only folders: hidden and system files with a picture
    // extension are added.
    if (e.attributes & kAttrDirectory) continue;
    if (!IsPictureExtension(UpperExtension(e.name, lead))) continue;
    const std::string path = base + e.name;
    // A path in failed is reported and skipped; no signature is checked here.
    if (ContainsPath(failed, path, lead)) {
      report(path + "\nError File! Error Load!");
      continue;
    }
    list->Add(path);
  }
}

}  // namespace px
