// PNG through libpng's simplified API. Pixels are read and written as BGRA bytes, which on this
// little-endian layout are exactly the 0xAARRGGBB words of an Image or a PixelBuffer.
#include <png.h>

#include <bit>
#include <cstring>

#include "toolkit/platform.h"
#include "toolkit/platform/headless/script.h"

namespace tk {
namespace {

static_assert(std::endian::native == std::endian::little, "BGRA bytes are 0xAARRGGBB words");

// Builds the zeroed descriptor that libpng's simplified write API expects, with its version, size
// and BGRA layout, for both EncodePng and WritePng. Both callers reject a width or height of zero
// or less first, so the casts to png_uint_32 never see a negative number.
png_image WritableImage(const PixelBuffer& picture) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(picture.width);
  image.height = png_uint_32(picture.height);
  image.format = PNG_FORMAT_BGRA;
  return image;
}

}  // namespace

bool platform::DecodePng(std::span<const std::uint8_t> png, Image& out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  // Reads only the header and fills in the width and height; a bad stream returns false and leaves
  // `out` untouched.
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
    return false;
  // The format is set after the header is read, so libpng converts whatever the file holds into
  // BGRA when it finishes the read.
  image.format = PNG_FORMAT_BGRA;
  Image decoded;
  decoded.width = int(image.width);
  decoded.height = int(image.height);
  decoded.pixels.resize(std::size_t(image.width) * image.height);
  // A row stride of 0 lets libpng work out each row's length from the width and format. The result
  // is decoded into a local Image and moved into `out` only on success, so a failed read leaves
  // the caller's image as it was.
  if (!png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  out = std::move(decoded);
  return true;
}

std::vector<std::uint8_t> headless::EncodePng(const PixelBuffer& picture) {
  if (picture.width <= 0 || picture.height <= 0)
    return {};
  png_image image = WritableImage(picture);
  png_alloc_size_t size = 0;
  // With a null buffer this first call only stores in `size` the number of bytes the encoding
  // needs; the second call writes into a buffer of that size, and the resize trims it to the count
  // actually written.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.pixels.data(), 0, nullptr))
    return {};
  std::vector<std::uint8_t> png(size);
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, picture.pixels.data(), 0, nullptr))
    return {};
  png.resize(size);
  return png;
}

bool headless::WritePng(const PixelBuffer& picture, const std::string& path) {
  if (picture.width <= 0 || picture.height <= 0)
    return false;
  png_image image = WritableImage(picture);
  return png_image_write_to_file(&image, path.c_str(), 0, picture.pixels.data(), 0, nullptr) != 0;
}

}  // namespace tk
