// Pictures through gdk-pixbuf's loaders; PNG pictures from memory, into the toolkit's
// straight-alpha 0xAARRGGBB pixels.
#include "toolkit/platform.h"
#include "toolkit/platform/gtk/gtk.h"

namespace tk::gtk {

// Feeds the whole buffer to a loader of the named format in one write, then closes it. The picture
// is returned only if both steps succeed, with a reference of its own added, because the loader's
// picture goes away with the loader; the caller must unref it. Gives null when no loader exists
// for the format.
GdkPixbuf* DecodePicture(const char* format, std::span<const std::uint8_t> bytes) {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(format, nullptr);
  if (!loader)
    return nullptr;
  bool read = gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), nullptr);
  bool closed = gdk_pixbuf_loader_close(loader, nullptr);
  GdkPixbuf* picture = read && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  if (picture)
    g_object_ref(picture);
  g_object_unref(loader);
  return picture;
}

}  // namespace tk::gtk

namespace tk::platform {
namespace {

// Larger pictures are refused rather than allocated.
constexpr int kLargestSide = 16384;

}  // namespace

bool DecodePng(std::span<const std::uint8_t> png, Image& out) {
  GdkPixbuf* picture = gtk::DecodePicture("png", png);
  if (!picture)
    return false;
  int width = gdk_pixbuf_get_width(picture);
  int height = gdk_pixbuf_get_height(picture);
  int channels = gdk_pixbuf_get_n_channels(picture);
  // Only 8-bit RGB or RGBA pictures up to kLargestSide on each side are converted; anything else
  // returns false and leaves out untouched.
  bool usable = width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide &&
                gdk_pixbuf_get_bits_per_sample(picture) == 8 && (channels == 3 || channels == 4);
  if (usable) {
    Image image{.width = width, .height = height, .pixels = {}};
    image.pixels.resize(std::size_t(width) * std::size_t(height));
    const guchar* bytes = gdk_pixbuf_read_pixels(picture);
    int stride = gdk_pixbuf_get_rowstride(picture);
    for (int y = 0; y < height; ++y) {
      // Rows advance by the stride, which may be wider than width times channels.
      const guchar* row = bytes + std::size_t(y) * std::size_t(stride);
      for (int x = 0; x < width; ++x) {
        const guchar* p = row + x * channels;
        // An RGB picture counts as opaque. Bytes 10, 20, 30 with no alpha pack to 0xFF0A141E.
        std::uint32_t alpha = channels == 4 ? p[3] : 255;
        image.pixels[std::size_t(y) * width + x] =
            (alpha << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
      }
    }
    out = std::move(image);
  }
  g_object_unref(picture);
  return usable;
}

}  // namespace tk::platform
