// The picture list of the package being authored: row 0 is the background picture, rows
// 1..n-1 the pictures shown, each with its effect number as text and its commentary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/path_names.h"     // WithTrailingBackslash
#include "imaging/picture_files.h"  // UpperExtension

namespace px {

struct PictureRow {
  std::string path;
  std::string effect = "1";  // decimal EffectStyle text
  std::string commentary;    // may hold CR LF line breaks
};

// The commentary field of a picture record holds at most this many bytes.
constexpr size_t kCommentaryMaxBytes = 255;

class PictureList {
 public:
  size_t Count() const { return rows_.size(); }
  const PictureRow& Row(size_t i) const { return rows_[i]; }
  const std::vector<PictureRow>& Rows() const { return rows_; }

  void Add(const std::string& path, const std::string& effect = "1", const std::string& commentary = "");
  // The background entry: replaces row 0's path, or adds it to an empty list.
  void SetBackground(const std::string& path);

  // Row moves and deletion never touch row 0. Each returns the row to select afterwards,
  // or -1 when nothing changed.
  int MoveUp(int selected);
  int MoveDown(int selected);
  bool Delete(int selected);
  void RemoveAt(size_t index);  // any row but 0
  // A row's file changes; its effect and commentary stay.
  void SetPath(size_t index, const std::string& path);
  // Leaves only the background row.
  void Clear();

  // Effect editor: the row's effect := combo index + 1. False for row 0 or no selection.
  bool SetEffectFromCombo(int selected, int combo_index);
  void SetEffect(size_t index, int effect);
  void SetEffectText(size_t index, const std::string& effect);

  enum class CommentaryResult { kReplaced, kTooLong, kNoRow };
  // Text longer than the stored field (counted in bytes) is refused.
  CommentaryResult ReplaceCommentary(int selected, const std::string& text);

  // "Picture files amount:" and the number of shown pictures.
  std::string AmountLabel() const;

 private:
  bool IsMovable(int i) const { return i > 0 && size_t(i) < rows_.size(); }
  std::vector<PictureRow> rows_;
};

// The effect combo position for a row's effect text: v - 1 for 1..29, -1 (no selection)
// for 0 and other numbers. False when the text is not a whole number as the builder reads it.
bool EffectComboIndex(const std::string& effect_text, int* combo_index);

bool IsPictureExtension(const std::string& upper_extension);
// What a drop from the file manager accepts.
bool IsDroppedPictureExtension(const std::string& upper_extension);

// ---- Signature checks ----------------------------------------------------------------

enum class SignatureResult { kValid, kBadJpeg, kBadBitmap, kUnreadable };

// The first bytes of a file (fewer than 3 when the file is shorter) against its extension.
SignatureResult CheckSignature(const std::string& path, const LeadByteTable& lead, const uint8_t* head,
                               size_t head_size);

// The message shown for a failed check: the folder browser's own check and the check
// before a package is written word it differently.
enum class SignatureContext { kBrowser, kValidation };
std::string SignatureMessage(SignatureResult result, const std::string& path, SignatureContext context);

// Reads up to 3 bytes of a file; false when it cannot be opened or read.
using HeadReader = std::function<bool(const std::string& path, uint8_t* head, size_t* head_size)>;

// True when a JPEG file's header reads as the players will read it (up to its frame,
// within the decoder's limits).
using JpegHeaderCheck = std::function<bool(const std::string& path)>;

// Checks rows 1..n-1 in order, removing every failing row and reporting its message: a
// file that cannot be read, a signature that does not fit the extension, a JPEG file whose
// header the players would refuse. Returns the number of rows removed.
size_t ValidatePictureList(PictureList* list, const LeadByteTable& lead, const HeadReader& read_head,
                           const JpegHeaderCheck& jpeg_readable, const std::function<void(const std::string&)>& report);

// ---- Folder scans --------------------------------------------------------------------

struct FolderEntry {
  std::string name;
  uint32_t attributes = 0;  // the file system's attribute bits
};

constexpr uint32_t kAttrReadOnly = 0x1, kAttrHidden = 0x2, kAttrSystem = 0x4,
                   kAttrDirectory = 0x10, kAttrArchive = 0x20, kAttrReparsePoint = 0x400;

// Lists a folder's entries (names only) in the file system's order.
using FolderLister = std::function<std::vector<FolderEntry>(const std::string& folder)>;


// Adds a folder's pictures (depth first through plain sub-folders when `recursive`; a
// folder link or junction, a reparse point, is never followed, so a link loop ends).
// A path in `failed` (compared without regard to case) is reported with its message
// instead of being added.
void AddFolderPictures(PictureList* list, const std::string& folder, bool recursive,
                       const FolderLister& lister, const LeadByteTable& lead, const std::vector<std::string>& failed,
                       const std::function<void(const std::string&)>& report);

// Whether `paths` holds `path` by SamePath: whole characters of the code page, letters in
// either case.
bool ContainsPath(const std::vector<std::string>& paths, const std::string& path, const LeadByteTable& lead);

}  // namespace px
