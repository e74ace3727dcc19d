// One decoder per picture format family. Each takes the whole file in memory, fills image
// and returns true, or returns false with a short reason in *error. None of them trusts a
// size, offset, count or index read from the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "imaging/raster_image.h"

namespace px {

bool DecodeBmpFile(const uint8_t* data, size_t size, RasterImage* image, std::string* error);
bool DecodeGifFile(const uint8_t* data, size_t size, RasterImage* image, std::string* error);
bool DecodePngFile(const uint8_t* data, size_t size, RasterImage* image, std::string* error);
bool DecodeTiffFile(const uint8_t* data, size_t size, RasterImage* image, std::string* error);
bool DecodeJpegFile(const uint8_t* data, size_t size, RasterImage* image, std::string* error);
bool DecodeEpsPreview(const uint8_t* data, size_t size, RasterImage* image, std::string* error);
bool DecodePhotoCd(const uint8_t* data, size_t size, RasterImage* image, std::string* error);
bool DecodePaintShopPro(const uint8_t* data, size_t size, RasterImage* image, std::string* error);
bool DecodePhotoshop(const uint8_t* data, size_t size, RasterImage* image, std::string* error);
bool DecodeRla(const uint8_t* data, size_t size, RasterImage* image, std::string* error);
// palette: the companion palette file's bytes, or nullptr for a grey ramp.
bool DecodeHaloCut(const uint8_t* data, size_t size, const uint8_t* palette, size_t palette_size,
                   RasterImage* image, std::string* error);
bool DecodePortableMap(const uint8_t* data, size_t size, RasterImage* image, std::string* error);
bool DecodePcx(const uint8_t* data, size_t size, RasterImage* image, std::string* error);  // PCX and DCX
bool DecodeTarga(const uint8_t* data, size_t size, RasterImage* image, std::string* error);
bool DecodeAutodesk(const uint8_t* data, size_t size, RasterImage* image, std::string* error);
bool DecodeSgi(const uint8_t* data, size_t size, RasterImage* image, std::string* error);

}  // namespace px
