/*
 * Maps upper-cased extensions to a reader and to a writer, loads a file into a Bitmap24 and saves
 * one back. LoadPictureFile picks the format from the extension, and LoadPictureFileOrThrow then
 * reads the whole file within kMaxPictureFileBytes. For Halo CUT files it also adds the companion
 * palette. DecodePictureBytes checks a leading signature for the formats in kSignatures,
 * dispatches through Decode and converts the result to 24 bits. Running out of memory at any step
 * becomes kFailed with kNotEnoughMemory. Saving encodes by the writer extension and then replaces
 * the whole file.
 */
#include "imaging/picture_files.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "common/byte_sink.h"
#include "common/byte_source.h"
#include "imaging/formats/readers.h"
#include "imaging/picture_encoders.h"

namespace px {

namespace {

struct ExtensionRow {
  const char* extension;
  PictureFormat format;
};

// Matched by exact string, so an extension must be upper-cased and keep its dot. Several
// extensions share one reader.
const ExtensionRow kReadable[] = {
    {".JPG", PictureFormat::kJpeg},         {".JPEG", PictureFormat::kJpeg},      {".BMP", PictureFormat::kBmp},
    {".GIF", PictureFormat::kGif},          {".PNG", PictureFormat::kPng},        {".TIF", PictureFormat::kTiff},
    {".TIFF", PictureFormat::kTiff},        {".EPS", PictureFormat::kEps},        {".PCD", PictureFormat::kPhotoCd},
    {".PSP", PictureFormat::kPaintShopPro}, {".PSD", PictureFormat::kPhotoshop},  {".PDD", PictureFormat::kPhotoshop},
    {".RLA", PictureFormat::kRla},          {".RPF", PictureFormat::kRla},        {".CUT", PictureFormat::kHaloCut},
    {".PAL", PictureFormat::kHaloCut},      {".PPM", PictureFormat::kPortableMap}, {".PGM", PictureFormat::kPortableMap},
    {".PBM", PictureFormat::kPortableMap},  {".PCX", PictureFormat::kPcx},        {".DCX", PictureFormat::kPcx},
    {".PCC", PictureFormat::kPcx},          {".SCR", PictureFormat::kPcx},        {".TGA", PictureFormat::kTarga},
    {".VST", PictureFormat::kTarga},        {".ICB", PictureFormat::kTarga},      {".VDA", PictureFormat::kTarga},
    {".WIN", PictureFormat::kTarga},        {".CEL", PictureFormat::kAutodesk},   {".PIC", PictureFormat::kAutodesk},
    {".BW", PictureFormat::kSgi},           {".RGB", PictureFormat::kSgi},        {".RGBA", PictureFormat::kSgi},
    {".SGI", PictureFormat::kSgi},
};

// Every entry here also has a row in kReadable, but kReadable has more.
const char* const kBrowsable[] = {".BMP", ".JPG", ".JPEG", ".TIF", ".TIFF", ".PCX", ".PSD",
                                  ".PSP", ".PCD", ".TGA", ".GIF", ".PNG", ".PPM"};

// The three formats whose first bytes are checked before reading, with the message shown
// when they do not match.
struct Signature {
  PictureFormat format;
  const char* bytes;
  const char* message;
};
// Compared by strlen and memcmp, so a signature must hold no zero byte.
const Signature kSignatures[] = {
    {PictureFormat::kJpeg, "\xFF\xD8\xFF", "Defective JPG file"},
    {PictureFormat::kBmp, "BM", "Defective BMP file"},
    {PictureFormat::kGif, "GIF", "Defective GIF file"},
};

const Signature* SignatureFor(PictureFormat format) {
  for (const Signature& s : kSignatures)
    if (s.format == format) return &s;
  return nullptr;
}

// Tested by opening for reading, so a file that exists but cannot be opened counts as absent.
bool FileExists(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

// Only the Halo CUT reader takes the palette. kNone, or any value outside the cases, falls through
// to the error.
bool Decode(PictureFormat format, const uint8_t* data, size_t size, const uint8_t* palette, size_t palette_size,
            RasterImage* image, std::string* error) {
  switch (format) {
    case PictureFormat::kJpeg: return DecodeJpegFile(data, size, image, error);
    case PictureFormat::kBmp: return DecodeBmpFile(data, size, image, error);
    case PictureFormat::kGif: return DecodeGifFile(data, size, image, error);
    case PictureFormat::kPng: return DecodePngFile(data, size, image, error);
    case PictureFormat::kTiff: return DecodeTiffFile(data, size, image, error);
    case PictureFormat::kEps: return DecodeEpsPreview(data, size, image, error);
    case PictureFormat::kPhotoCd: return DecodePhotoCd(data, size, image, error);
    case PictureFormat::kPaintShopPro: return DecodePaintShopPro(data, size, image, error);
    case PictureFormat::kPhotoshop: return DecodePhotoshop(data, size, image, error);
    case PictureFormat::kRla: return DecodeRla(data, size, image, error);
    case PictureFormat::kHaloCut: return DecodeHaloCut(data, size, palette, palette_size, image, error);
    case PictureFormat::kPortableMap: return DecodePortableMap(data, size, image, error);
    case PictureFormat::kPcx: return DecodePcx(data, size, image, error);
    case PictureFormat::kTarga: return DecodeTarga(data, size, image, error);
    case PictureFormat::kAutodesk: return DecodeAutodesk(data, size, image, error);
    case PictureFormat::kSgi: return DecodeSgi(data, size, image, error);
    case PictureFormat::kNone: break;
  }
  *error = "This kind of file is not read.";
  return false;
}

}  // namespace

PictureFormat FormatForExtension(const std::string& upper_ext) {
  for (const ExtensionRow& row : kReadable)
    if (upper_ext == row.extension) return row.format;
  return PictureFormat::kNone;
}

bool IsBrowsableExtension(const std::string& upper_ext) {
  for (const char* ext : kBrowsable)
    if (upper_ext == ext) return true;
  return false;
}

// A function-local static: it is built on the first call, and the same vector is returned
// afterwards.
const std::vector<FileFilter>& OpenPictureFilters() {
  static const std::vector<FileFilter> filters = {
      {"All Images",
       "*.jpeg;*.jpg;*.bmp;*.dib;*.bw;*.rgb;*.rgba;*.sgi;*.cel;*.pic;*.tif;*.tiff;*.eps;*.tga;*.vst;*.icb;*.vda;"
       "*.win;*.pcx;*.dcx;*.pcc;*.scr;*.pcd;*.ppm;*.pgm;*.pbm;*.cut;*.pal;*.gif;*.rla;*.rpf;*.psd;*.pdd;*.psp;*.png"},
      {"JPEG Images (*.jpg,*.jpeg)", "*.jpg;*.jpeg"},
      {"Bitmap Images(*.bmp)", "*.bmp;*.dib"},
      {"Silicon Graphic Images (*.bw, *.rgb, *.rgba, *.sgi)", "*.bw;*.rgb;*.rgba;*.sgi"},
      {"Autodesk Images (*.cel, *.pic)", "*.cel;*.pic"},
      {"TIFF Images (*.tif, *.tiff)", "*.tif;*.tiff"},
      {"Enhanced PostScript images (*.eps)", "*.eps"},
      {"Targa Images (*.tga; *.vst; *.icb; *.vda; *.win)", "*.tga;*.vst;*.icb;*.vda;*.win"},
      {"ZSoft PCX Images (*.pcx; *.dcx, *.pcc; *.scr)", "*.pcx;*.dcx;*.pcc;*.scr"},
      {"Kodak Photo CD Images (*.pcd)", "*.pcd"},
      {"Portable Map Graphic Images (*.ppm, *.pgm, *.pbm)", "*.ppm;*.pgm;*.pbm"},
      {"Dr. Halo Images (*.cut,*.pal)", "*.cut;*.pal"},
      {"CompuServe GIF Images (*.gif)", "*.gif"},
      {"RLA Images (*.rla, *.rpf)", "*.rla;*.rpf"},
      {"Photoshop Images (*.psd, *.pdd)", "*.psd;*.pdd"},
      {"Paint Shop Pro Images file version 3 & 4 (*.psp)", "*.psp"},
      {"Portable Network Graphic Images (*.png)", "*.png"},
  };
  return filters;
}

std::string CompanionPalettePath(const std::string& path) {
  // The last three characters are replaced whatever they are, so "A.CUT" gives "A.pal". A path
  // shorter than three characters gives an empty string.
  if (path.size() < 3) return std::string();
  return path.substr(0, path.size() - 3) + "pal";
}

LoadResult DecodePictureBytes(PictureFormat format, const uint8_t* data, size_t size, const uint8_t* palette,
                              size_t palette_size, Bitmap24* picture) {
  LoadResult result;
  // Returns the default kNotReadable without touching picture.
  if (format == PictureFormat::kNone) return result;
  if (const Signature* sig = SignatureFor(format)) {
    const size_t n = std::strlen(sig->bytes);
    // A file shorter than the signature counts as a mismatch rather than being read past its end.
    if (size < n || std::memcmp(data, sig->bytes, n) != 0) {
      result.status = LoadStatus::kSignatureMismatch;
      result.message = sig->message;
      return result;
    }
  }
  // Covers both the reader's and the conversion's allocations. On a reader failure, detail already
  // holds the reader's reason, written through the pointer.
  try {
    RasterImage image;
    if (!Decode(format, data, size, palette, palette_size, &image, &result.detail)) {
      result.status = LoadStatus::kFailed;
      return result;
    }
    ConvertTo24(std::move(image), picture);
    result.status = LoadStatus::kLoaded;
  } catch (const std::bad_alloc&) {
    result.status = LoadStatus::kFailed;
    result.detail = kNotEnoughMemory;
  }
  return result;
}

namespace {

enum class FileRead { kRead, kMissing, kTooLarge };

constexpr char kTooLargeToRead[] = "The file is too large to be read as a picture.";

// Reads a whole picture file, refusing one larger than kMaxPictureFileBytes before anything
// of it is held in memory.
FileRead ReadPictureFile(const std::string& path, std::vector<uint8_t>* bytes) {
  FileByteSource file;
  if (!file.Open(path)) return FileRead::kMissing;
  // Size is checked before ReadVector, so an oversized file costs no allocation. A read that fails
  // after opening is reported as kMissing.
  if (file.Size() > kMaxPictureFileBytes) return FileRead::kTooLarge;
  return file.ReadVector(0, size_t(file.Size()), bytes) ? FileRead::kRead : FileRead::kMissing;
}

LoadResult LoadPictureFileOrThrow(const std::string& path, PictureFormat format, Bitmap24* picture) {
  LoadResult result;
  std::vector<uint8_t> bytes;
  switch (ReadPictureFile(path, &bytes)) {
    case FileRead::kRead: break;
    case FileRead::kTooLarge:
      result.status = LoadStatus::kFailed;
      result.detail = kTooLargeToRead;
      return result;
    case FileRead::kMissing:
      // An unreadable JPEG, BMP or GIF is reported as defective, just like a wrong signature.
      // Other formats say the file cannot be read.
      if (const Signature* sig = SignatureFor(format)) {
        result.status = LoadStatus::kSignatureMismatch;
        result.message = sig->message;
      } else {
        result.status = LoadStatus::kFailed;
        result.detail = "The file cannot be read.";
      }
      return result;
  }
  std::vector<uint8_t> palette;
  if (format == PictureFormat::kHaloCut) {
    const std::string palette_path = CompanionPalettePath(path);
    // A palette that exists but is unreadable or too large is dropped, and decoding goes on
    // without one; an empty palette is passed as nullptr.
    if (FileExists(palette_path) && ReadPictureFile(palette_path, &palette) != FileRead::kRead) palette.clear();
  }
  return DecodePictureBytes(format, bytes.data(), bytes.size(), palette.empty() ? nullptr : palette.data(),
                            palette.size(), picture);
}

}  // namespace

bool ReadWholePictureFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* why) {
  // Cleared first so an unreadable file leaves why empty. bytes is cleared on the unreadable and
  // out-of-memory paths, but left untouched when the file is too large.
  why->clear();
  try {
    switch (ReadPictureFile(path, bytes)) {
      case FileRead::kRead: return true;
      case FileRead::kTooLarge: *why = kTooLargeToRead; return false;
      case FileRead::kMissing: break;
    }
  } catch (const std::bad_alloc&) {
    *why = kNotEnoughMemory;
  }
  bytes->clear();
  return false;
}

LoadResult LoadPictureFile(const std::string& path, const LeadByteTable& lead, Bitmap24* picture) {
  const PictureFormat format = FormatForExtension(UpperExtension(path, lead));
  // An empty path or an unknown extension gives kNotReadable with nothing read.
  if (path.empty() || format == PictureFormat::kNone) return LoadResult{};
  try {
    return LoadPictureFileOrThrow(path, format, picture);
  } catch (const std::bad_alloc&) {
    // Clears the bitmap so a failure leaves no picture behind.
    picture->Clear();
    LoadResult result;
    result.status = LoadStatus::kFailed;
    result.detail = kNotEnoughMemory;
    return result;
  }
}

PictureFormat WriterForExtension(const std::string& upper_ext) {
  if (upper_ext == ".JPG" || upper_ext == ".JPEG" || upper_ext == ".JPE") return PictureFormat::kJpeg;
  if (upper_ext == ".BMP") return PictureFormat::kBmp;
  return PictureFormat::kNone;
}

SaveStatus SavePictureAs(const std::string& path, const Bitmap24& picture, const LeadByteTable& lead,
                         std::string* error) {
  const PictureFormat writer = WriterForExtension(UpperExtension(path, lead));
  std::vector<uint8_t> bytes;
  std::string ignored;
  // error may be null; reasons then go to a local string.
  std::string* why = error ? error : &ignored;
  if (writer == PictureFormat::kJpeg) {
    if (!EncodePackageJpeg(picture, &bytes, why)) return SaveStatus::kFailed;
  } else if (writer == PictureFormat::kBmp) {
    if (!EncodeBmp24(picture, &bytes, why)) return SaveStatus::kFailed;
  } else {
    // An unknown extension returns before anything is encoded or written, so an existing file at
    // path stays as it is.
    return SaveStatus::kIgnored;
  }
  // The file is touched only after encoding has succeeded.
  if (!ReplaceWholeFile(path, bytes, lead, why)) return SaveStatus::kFailed;
  return SaveStatus::kWritten;
}

}  // namespace px
