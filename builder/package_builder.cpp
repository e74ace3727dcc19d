/*
 * Builds a package in one pass. CheckBeforeWriting refuses a bad request before any file is
 * created, and KnownSize adds up the sizes that are known in advance. BuildChecked then opens a
 * ReplacingFile and writes the player program (patched with the chosen icon) followed by the
 * picture part. Each picture is either copied from its JPEG file or converted and encoded, and
 * thumbnails are collected for the thumbnail style. A music or EXE trailer follows, and Commit
 * puts the file in place. Progress goes to the two gauges in step with the pictures.
 */
#include "builder/package_builder.h"

#include <cctype>
#include <new>

#include "builder/stub_icon.h"
#include "common/byte_sink.h"
#include "common/byte_source.h"
#include "common/package_writer.h"
#include "common/path_names.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_conversion.h"
#include "imaging/picture_encoders.h"
#include "imaging/picture_files.h"
#include "player/core/skin/loaded_skin.h"

namespace px {
namespace {

// Width and height, in pixels, of the box each thumbnail is fitted into.
constexpr int kThumbnailBox = 80;

// picture stays -1 for errors that belong to no list item, so only picture failures point at a
// row.
BuildResult Fail(BuildError error, std::string message, int picture = -1) {
  BuildResult r;
  r.error = error;
  r.picture = picture;
  r.message = std::move(message);
  return r;
}

// Only kTooLarge gets its own error and advice; every other write error becomes kCannotWrite,
// naming the path and the described reason.
BuildResult FromWriteError(WriteError error, const std::string& path) {
  if (error == WriteError::kTooLarge)
    return Fail(BuildError::kTooLarge, "The package would be larger than 2 GB; leave some pictures out.");
  return Fail(BuildError::kCannotWrite, "Cannot write \"" + path + "\": " + DescribeWriteError(error) + ".");
}

// A skin goes into the package as it is: the players must be able to load it (every piece
// a JPEG they decode) and lay their frame out for its shape.
bool CheckSkin(const std::vector<uint8_t>& skin, std::string* why) {
  LoadedSkin loaded;
  const SkinLoadResult r = LoadSkin(skin.data(), skin.size(), &loaded);
  if (!r.ok()) {
    *why = DescribeSkinError(r);
    return false;
  }
  if (loaded.shape != SkinFileHeader::kShapeRectangle && loaded.shape != SkinFileHeader::kShapeRounded) {
    *why = "The skin's window shape " + std::to_string(loaded.shape) +
           " is not one the players can lay out (0 rectangular, 4 rounded).";
    return false;
  }
  return true;
}

// "bad header" becomes "bad header.", "bad header." is unchanged, and an empty reason becomes ".".
std::string WithFullStop(std::string why) {
  if (why.empty() || why.back() != '.') why += '.';
  return why;
}

BuildResult Unreadable(const BuildPicture& picture, int index, const std::string& why) {
  // The readers' reasons end with a full stop or not; the sentence gets exactly one.
  return Fail(BuildError::kPictureUnreadable,
              "Cannot read the picture \"" + picture.path + "\": " + WithFullStop(why), index);
}

// A JPEG source opened and checked as the players will read it: its header up to the
// frame, within the decoder's limits.
bool OpenJpegSource(const std::string& path, FileByteSource* file, std::string* why) {
  // Only the header up to the frame is read here, so a broken JPEG is refused before anything is
  // written.
  if (!file->Open(path)) {
    *why = "the file cannot be read";
    return false;
  }
  JpegSize size;
  return ReadJpegSize(*file, &size, why);
}

// A picture that is not a JPEG file: its package JPEG, and the 24-bit picture for a thumbnail.
bool ConvertPicture(const BuildPicture& picture, const LeadByteTable& lead, std::vector<uint8_t>* jpeg,
                    Bitmap24* bitmap, std::string* error) {
  // Whatever the loader status, either a JPEG is produced or *error holds the loader's reason.
  const LoadResult loaded = LoadPictureFile(picture.path, lead, bitmap);
  switch (loaded.status) {
    case LoadStatus::kLoaded: return EncodePackageJpeg(*bitmap, jpeg, error);
    case LoadStatus::kSignatureMismatch: *error = loaded.message; break;
    case LoadStatus::kFailed: *error = loaded.detail; break;
    case LoadStatus::kNotReadable: *error = "this kind of picture file is not read"; break;
  }
  return false;
}

// What the output holds beyond the pictures that are re-encoded: the size known before
// anything is written.
bool KnownSize(const BuildRequest& request, PackageLayout layout, uint64_t* size, BuildResult* failure) {
  const uint64_t n = request.pictures.size();
  // The patched player keeps the length of request.player, so that length is the length written.
  uint64_t total = request.player.size() + PackagePartHeadSize(n);
  for (size_t i = 0; i < request.pictures.size(); ++i) {
    // Converted pictures are left out because their size is only known once they are encoded, so
    // the total is a lower bound.
    if (!IsJpegPath(request.pictures[i].path, request.lead)) continue;
    FileByteSource file;
    std::string why;
    // The same header check as the write loop, so an unreadable JPEG fails here with its list
    // index.
    if (!OpenJpegSource(request.pictures[i].path, &file, &why)) {
      *failure = Unreadable(request.pictures[i], int(i), why);
      return false;
    }
    total += file.Size();
  }
  uint64_t music = 0;
  // An empty music path means no music, and it adds nothing.
  if (layout == PackageLayout::kWithMusic && !request.music_path.empty()) {
    FileByteSource file;
    if (!file.Open(request.music_path)) {
      *failure = Fail(BuildError::kNoMusic, "Cannot read the music file \"" + request.music_path + "\".");
      return false;
    }
    music = file.Size();
  }
  switch (layout) {
    case PackageLayout::kQpk: break;
    case PackageLayout::kOptionsLast: total += PackageOptions::kSize; break;
    case PackageLayout::kSkinnedWithThumbnails:
      // There is one entry per picture after the background, matching the thumbnails made for i >
      // 0; 5 pictures give 4 entries.
      total += ThumbnailHeader::kSize + ThumbnailEntry::kSize * (n - 1);
      // The thumbnail style also carries everything the plain skinned layout carries.
      [[fallthrough]];
    case PackageLayout::kSkinned: total += PackageOptions::kSize + request.skin.size() + SkinTrailer::kSize; break;
    case PackageLayout::kWithMusic: total += music + MusicEntry::kSize + PackageOptions::kSize; break;
  }
  *size = total;
  return true;
}

}  // namespace

// The extension comes back upper-cased, so ".jpg", ".Jpeg" and ".JPEG" all count as JPEG.
bool IsJpegPath(const std::string& path, const LeadByteTable& lead) {
  const std::string ext = UpperExtension(path, lead);
  return ext == ".JPG" || ext == ".JPEG";
}

std::string InputAtOutput(const BuildRequest& request) {
  const std::string& out = request.output_path;
  // Pictures are checked before the skin and music paths; an empty skin or music path is skipped
  // so it never matches.
  for (const BuildPicture& p : request.pictures)
    if (SamePath(p.path, out, request.lead)) return p.path;
  for (const std::string* other : {&request.skin_path, &request.music_path})
    if (!other->empty() && SamePath(*other, out, request.lead)) return *other;
  return std::string();
}

std::string TargetIsInputMessage(const std::string& input) {
  return "The package cannot be saved as \"" + input + "\": the build reads that file. Choose another name.";
}

// Example: 10 pictures in an EXE give 40. The gauge starts at 0, jumps to 5 after the part begins,
// and takes two steps per picture to reach 25. It is then set to 40 at the end.
int PackageBuilder::BuildGaugeMaximum(OutputKind kind, int count) {
  switch (kind) {
    case OutputKind::kQpk: return 2 * count;
    case OutputKind::kExe: return 2 * count + 20;
    case OutputKind::kScreensaver:
    case OutputKind::kLanternslide: return 2 * count + 10;
  }
  // Reached only for a value outside the listed kinds.
  return 2 * count;
}

void PackageBuilder::Report(BuildProgress::Gauge gauge, int position, int maximum) const {
  if (progress_) progress_(BuildProgress{gauge, position, maximum});
}

namespace {

// Everything that can be checked before a byte is written; on success *player holds the
// player program with the chosen icon in place of its own (empty for a `.qpk` file).
BuildResult CheckBeforeWriting(const BuildRequest& request, std::vector<uint8_t>* player) {
  // The background and at least one picture are needed.
  if (request.pictures.size() < 2) return Fail(BuildError::kTooFewPictures, "Picture files amount is 0!");
  const std::string input = InputAtOutput(request);
  if (!input.empty()) return Fail(BuildError::kTargetIsInput, TargetIsInputMessage(input));
  const bool exe = request.kind == OutputKind::kExe;
  // The window style is validated only for EXE output.
  if (exe && !IsWindowStyle(request.window_style))
    return Fail(BuildError::kBadWindowStyle, "Unknown window style.");
  const PackageLayout layout = LayoutFor(request.kind, request.window_style);

  if (request.kind != OutputKind::kQpk) {
    if (request.player.empty()) return Fail(BuildError::kNoPlayer, "The player program is missing.");
    // request.player is left as it is; only the copy in *player gets the new icon.
    std::vector<uint8_t> image;
    std::string why;
    if (request.icon.empty()) return Fail(BuildError::kBadIcon, "Select an icon for the program.");
    if (!ReadIconImage(request.icon.data(), request.icon.size(), &image, &why))
      return Fail(BuildError::kBadIcon, why);
    *player = request.player;
    if (!PatchStubIcon(player, image, &why)) return Fail(BuildError::kNoPlayerIcon, why);
  }
  std::string why;
  // The skin is checked only for skinned EXE styles; other outputs ignore it here.
  if (exe && DescribeWindowStyle(request.window_style).skinned && !CheckSkin(request.skin, &why))
    return Fail(BuildError::kBadSkin, why);

  BuildResult failure;
  uint64_t known = 0;
  if (!KnownSize(request, layout, &known, &failure)) return failure;
  // This rejects early only what the known sizes already exceed. Re-encoded pictures can still
  // push the size over during writing.
  if (known > kMaxPackageFileSize)
    return Fail(BuildError::kTooLarge, "The package would be larger than 2 GB; leave some pictures out.");
  return BuildResult{};
}

}  // namespace

BuildResult PackageBuilder::Build(const BuildRequest& request) {
  // Every allocation failure ends the build, not the program; the temporary output goes
  // with the stack.
  try {
    return BuildChecked(request);
  } catch (const std::bad_alloc&) {
    return Fail(BuildError::kNoMemory, "Cannot build the package: not enough memory.");
  }
}

BuildResult PackageBuilder::BuildChecked(const BuildRequest& request) {
  std::vector<uint8_t> player;
  // On success, player holds the patched program, or is empty for a .qpk.
  const BuildResult checked = CheckBeforeWriting(request, &player);
  if (!checked.ok()) return checked;
  const int count = int(request.pictures.size());
  const bool exe = request.kind == OutputKind::kExe;
  const PackageLayout layout = LayoutFor(request.kind, request.window_style);
  const bool thumbnails = layout == PackageLayout::kSkinnedWithThumbnails;

  const int maximum = BuildGaugeMaximum(request.kind, count);
  const int thumb_maximum = ThumbnailGaugeMaximum(count);
  int position = 0;
  Report(BuildProgress::kBuild, position, maximum);

  ReplacingFile out;
  std::string why;
  if (!out.Open(request.output_path, request.lead, &why)) return Fail(BuildError::kCannotWrite, why);
  // For a .qpk the player is empty, and a zero-byte write succeeds.
  if (!out.Write(player)) return FromWriteError(WriteError::kWriteFailed, request.output_path);

  PackagePartWriter part;
  WriteError written = part.Begin(&out, OptionsForOutput(request.options, request.kind), count);
  if (written != WriteError::kNone) return FromWriteError(written, request.output_path);
  // position is set to 5 inside the call, so the picture steps count on from there.
  if (exe) Report(BuildProgress::kBuild, position = 5, maximum);
  if (thumbnails) Report(BuildProgress::kThumbnails, 0, thumb_maximum);

  std::vector<std::vector<uint8_t>> thumbs;
  for (int i = 0; i < count; ++i) {
    const BuildPicture& picture = request.pictures[size_t(i)];
    // The background gets no thumbnail.
    const bool want_thumb = thumbnails && i > 0;
    Bitmap24 bitmap;
    std::vector<uint8_t> jpeg;
    FileByteSource file;
    const bool copied = IsJpegPath(picture.path, request.lead);
    // A copied JPEG is decoded only when its thumbnail is needed. A converted picture always
    // leaves its bitmap filled.
    if (copied ? !OpenJpegSource(picture.path, &file, &why) || (want_thumb && !DecodeJpegFrom(file, &bitmap, &why))
               : !ConvertPicture(picture, request.lead, &jpeg, &bitmap, &why))
      return Unreadable(picture, i, why);
    Report(BuildProgress::kBuild, ++position, maximum);
    if (want_thumb) {
      std::vector<uint8_t> thumb;
      if (!EncodeThumbnailJpeg(bitmap, kThumbnailBox, kThumbnailBox, &thumb, &why))
        return Fail(BuildError::kPictureUnreadable,
                    "Cannot make the thumbnail of \"" + picture.path + "\": " + WithFullStop(why), i);
      thumbs.push_back(std::move(thumb));
      // The thumbnail gauge shows the index of the picture just done; the final report sets it to
      // its maximum.
      Report(BuildProgress::kThumbnails, i, thumb_maximum);
    }
    // The decoded pixels are released before the picture is added, so they are not held during the
    // write.
    bitmap = Bitmap24();
    written = copied ? part.AddPictureFrom(picture.commentary, picture.effect_style, file)
                     : part.AddPicture(picture.commentary, picture.effect_style, jpeg.data(), jpeg.size());
    // A failed read while copying is blamed on the picture, not on the output.
    if (written == WriteError::kReadFailed) return Unreadable(picture, i, "it changed while it was copied");
    if (written != WriteError::kNone) return FromWriteError(written, request.output_path);
    Report(BuildProgress::kBuild, ++position, maximum);
  }
  written = part.Finish();
  if (written == WriteError::kNone) {
    if (layout == PackageLayout::kWithMusic) {
      FileByteSource music;
      // The music file is opened again here. A failure is reported as kNoMusic even though
      // KnownSize read it earlier.
      if (!request.music_path.empty() && !music.Open(request.music_path))
        return Fail(BuildError::kNoMusic, "Cannot read the music file \"" + request.music_path + "\".");
      // With no music path, nullptr is passed and the trailer is written without music.
      written = WriteMusicTrailer(out, part.Options(), part.Length(), music.IsOpen() ? &music : nullptr);
      if (written == WriteError::kReadFailed)
        return Fail(BuildError::kNoMusic, "Cannot read the music file \"" + request.music_path + "\".");
    } else if (exe) {
      // Layouts that are neither music nor EXE get no trailer here.
      written = WriteExeTrailer(out, layout, part.Options(), thumbs, request.skin);
    }
  }
  if (written != WriteError::kNone) return FromWriteError(written, request.output_path);
  if (thumbnails) Report(BuildProgress::kThumbnails, thumb_maximum, thumb_maximum);

  BuildResult result;
  // The size is taken before Commit closes the file.
  result.size = out.Position();
  // A failed Commit removes the temporary file and leaves any older target in place.
  if (!out.Commit(&why)) return Fail(BuildError::kCannotWrite, why);
  Report(BuildProgress::kBuild, maximum, maximum);
  return result;
}

}  // namespace px
