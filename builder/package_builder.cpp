#include "builder/package_builder.h"

#include "builder/stub_icon.h"
#include "common/byte_sink.h"
#include "common/byte_source.h"
#include "common/package_writer.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_conversion.h"
#include "imaging/picture_encoders.h"
#include "imaging/picture_files.h"

namespace px {
namespace {

constexpr int kThumbnailBox = 80;

BuildResult Fail(BuildError error, std::string message, int picture = -1) {
  BuildResult r;
  r.error = error;
  r.picture = picture;
  r.message = std::move(message);
  return r;
}

BuildResult FromWriteError(WriteError error, const std::string& path) {
  if (error == WriteError::kTooLarge)
    return Fail(BuildError::kTooLarge, "The package would be larger than 2 GB; leave some pictures out.");
  return Fail(BuildError::kCannotWrite, "Cannot write \"" + path + "\": " + DescribeWriteError(error) + ".");
}

// A skin goes into the package as it is; its table must at least describe pieces that lie
// inside it, or the player could not use it.
bool IsUsableSkin(const std::vector<uint8_t>& skin) {
  if (skin.size() < SkinFileHeader::kSize) return false;
  const SkinFileHeader header = SkinFileHeader::Parse(skin.data());
  for (const SkinPiece& p : header.pieces)
    if (p.offset < 0 || p.size <= 0 || uint64_t(p.offset) + uint64_t(p.size) > skin.size()) return false;
  return true;
}

// The bytes that a picture puts into the package, and the 24-bit picture when the caller
// needs it for a thumbnail.
bool LoadPackageJpeg(const BuildPicture& picture, bool want_bitmap, std::vector<uint8_t>* jpeg, Bitmap24* bitmap,
                     std::string* error) {
  if (IsJpegPath(picture.path)) {
    if (!ReadWholeFile(picture.path, jpeg)) {
      *error = "the file cannot be read";
      return false;
    }
    if (jpeg->size() < 2 || (*jpeg)[0] != 0xFF || (*jpeg)[1] != 0xD8) {
      *error = "it is not a JPEG file";
      return false;
    }
    return !want_bitmap || DecodeJpeg(jpeg->data(), jpeg->size(), bitmap, error);
  }
  const LoadResult loaded = LoadPictureFile(picture.path, bitmap);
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
  uint64_t total = request.player.size() + PackageOptions::kSize + PictureEntry::kSize * n;
  for (size_t i = 0; i < request.pictures.size(); ++i) {
    if (!IsJpegPath(request.pictures[i].path)) continue;
    FileByteSource file;
    if (!file.Open(request.pictures[i].path)) {
      *failure = Fail(BuildError::kPictureUnreadable,
                      "Cannot read the picture \"" + request.pictures[i].path + "\".", int(i));
      return false;
    }
    total += file.Size();
  }
  switch (layout) {
    case PackageLayout::kQpk: break;
    case PackageLayout::kOptionsLast: total += PackageOptions::kSize; break;
    case PackageLayout::kSkinnedWithThumbnails:
      total += ThumbnailHeader::kSize + ThumbnailEntry::kSize * (n - 1);
      [[fallthrough]];
    case PackageLayout::kSkinned: total += PackageOptions::kSize + request.skin.size() + SkinTrailer::kSize; break;
    case PackageLayout::kWithMusic: total += request.mp3.size() + MusicEntry::kSize + PackageOptions::kSize; break;
  }
  *size = total;
  return true;
}

}  // namespace

bool IsJpegPath(const std::string& path) {
  const std::string ext = UpperExtension(path);
  return ext == ".JPG" || ext == ".JPEG";
}

int PackageBuilder::BuildGaugeMaximum(OutputKind kind, int count) {
  switch (kind) {
    case OutputKind::kQpk: return 2 * count;
    case OutputKind::kExe: return 2 * count + 20;
    case OutputKind::kScreensaver:
    case OutputKind::kLanternslide: return 2 * count + 10;
  }
  return 2 * count;
}

void PackageBuilder::Report(BuildProgress::Gauge gauge, int position, int maximum) const {
  if (progress_) progress_(BuildProgress{gauge, position, maximum});
}

namespace {

// Everything that can be checked before a byte is written; on success *player holds the
// player program with the chosen icon in place of its own (empty for a `.qpk` file).
BuildResult CheckBeforeWriting(const BuildRequest& request, std::vector<uint8_t>* player) {
  if (request.pictures.size() < 2) return Fail(BuildError::kTooFewPictures, "Picture files amount is 0!");
  const bool exe = request.kind == OutputKind::kExe;
  if (exe && !IsWindowStyle(request.window_style))
    return Fail(BuildError::kBadWindowStyle, "Unknown window style.");
  const PackageLayout layout = LayoutFor(request.kind, request.window_style);

  if (request.kind != OutputKind::kQpk) {
    if (request.player.empty()) return Fail(BuildError::kNoPlayer, "The player program is missing.");
    std::vector<uint8_t> image;
    std::string why;
    if (request.icon.empty()) return Fail(BuildError::kBadIcon, "Select an icon for the program.");
    if (!ReadIconImage(request.icon.data(), request.icon.size(), &image, &why))
      return Fail(BuildError::kBadIcon, why);
    *player = request.player;
    if (!PatchStubIcon(player, image, &why)) return Fail(BuildError::kNoPlayerIcon, why);
  }
  if (exe && DescribeWindowStyle(request.window_style).skinned && !IsUsableSkin(request.skin))
    return Fail(BuildError::kBadSkin, "The skin file is damaged.");

  BuildResult failure;
  uint64_t known = 0;
  if (!KnownSize(request, layout, &known, &failure)) return failure;
  if (known > kMaxPackageFileSize)
    return Fail(BuildError::kTooLarge, "The package would be larger than 2 GB; leave some pictures out.");
  return BuildResult{};
}

}  // namespace

BuildResult PackageBuilder::Build(const BuildRequest& request) {
  std::vector<uint8_t> player;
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
  if (!out.Open(request.output_path, &why)) return Fail(BuildError::kCannotWrite, why);
  if (!out.Write(player)) return FromWriteError(WriteError::kWriteFailed, request.output_path);

  PackagePartWriter part;
  WriteError written = part.Begin(&out, OptionsForOutput(request.options, request.kind), count);
  if (written != WriteError::kNone) return FromWriteError(written, request.output_path);
  if (exe) Report(BuildProgress::kBuild, position = 5, maximum);
  if (thumbnails) Report(BuildProgress::kThumbnails, 0, thumb_maximum);

  std::vector<std::vector<uint8_t>> thumbs;
  std::vector<uint8_t> jpeg;
  for (int i = 0; i < count; ++i) {
    const BuildPicture& picture = request.pictures[size_t(i)];
    const bool want_thumb = thumbnails && i > 0;
    Bitmap24 bitmap;
    if (!LoadPackageJpeg(picture, want_thumb, &jpeg, &bitmap, &why)) {
      // The readers' reasons end with a full stop or not; the sentence gets exactly one.
      if (why.empty() || why.back() != '.') why += '.';
      return Fail(BuildError::kPictureUnreadable, "Cannot read the picture \"" + picture.path + "\": " + why, i);
    }
    Report(BuildProgress::kBuild, ++position, maximum);
    if (want_thumb) {
      std::vector<uint8_t> thumb;
      if (!EncodeThumbnailJpeg(bitmap, kThumbnailBox, kThumbnailBox, &thumb, &why))
        return Fail(BuildError::kPictureUnreadable,
                    "Cannot make the thumbnail of \"" + picture.path + "\": " + why + ".", i);
      thumbs.push_back(std::move(thumb));
      Report(BuildProgress::kThumbnails, i, thumb_maximum);
    }
    written = part.AddPicture(picture.commentary, picture.effect_style, jpeg.data(), jpeg.size());
    if (written != WriteError::kNone) return FromWriteError(written, request.output_path);
    Report(BuildProgress::kBuild, ++position, maximum);
  }
  written = part.Finish();
  if (written == WriteError::kNone) {
    if (layout == PackageLayout::kWithMusic)
      written = WriteMusicTrailer(out, part.Options(), part.Length(), request.mp3);
    else if (exe)
      written = WriteExeTrailer(out, layout, part.Options(), thumbs, request.skin);
  }
  if (written != WriteError::kNone) return FromWriteError(written, request.output_path);
  if (thumbnails) Report(BuildProgress::kThumbnails, thumb_maximum, thumb_maximum);

  BuildResult result;
  result.size = out.Position();
  if (!out.Commit(&why)) return Fail(BuildError::kCannotWrite, why);
  Report(BuildProgress::kBuild, maximum, maximum);
  return result;
}

}  // namespace px
