// The GTK platform's common header: GTK 3 and the conversions every file needs between the
// toolkit's types and GTK's. The toolkit's Handle is a GtkWidget pointer cast to an integer (a
// file's is its descriptor plus one); its UTF-16 text is converted to GTK's UTF-8 at each call.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/core/color.h"
#include "toolkit/core/ids.h"
#include "toolkit/core/text.h"

namespace tk::gtk {

inline GtkWidget* ToWidget(Handle handle) {
  return reinterpret_cast<GtkWidget*>(handle);
}
inline Handle FromWidget(GtkWidget* widget) {
  return reinterpret_cast<Handle>(widget);
}

// A path from the file name (the system's bytes) a GTK call hands back, without loss: bytes that
// are not UTF-8 survive the way back to the system (null gives "").
std::u16string FromFilename(const char* filename);

// A picture file in memory decoded by gdk-pixbuf's loader for `format` ("png", "ico"); the
// caller owns the result. Null when the loader is missing or the bytes are not such a file.
GdkPixbuf* DecodePicture(const char* format, std::span<const std::uint8_t> bytes);

}  // namespace tk::gtk
