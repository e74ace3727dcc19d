#include "authoring/core/thumbnail_picture.h"

#include "imaging/picture_files.h"

namespace px {

PictureLoad LoadThumbnailPicture(const std::string& path, const LeadByteTable& lead, Bitmap24* picture) {
  const LoadResult result = LoadPictureFile(path, lead, picture);
  if (result.status == LoadStatus::kLoaded) return PictureLoad::kLoaded;
  // Every reader gives this detail, and only this, when memory runs short.
  return result.detail == kNotEnoughMemory ? PictureLoad::kNoMemory : PictureLoad::kBadFile;
}

}  // namespace px
