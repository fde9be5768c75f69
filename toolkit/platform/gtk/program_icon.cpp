#include "toolkit/platform/gtk/program_icon.h"

#include <cstdint>

namespace tk::gtk {
namespace {

constexpr std::uint8_t kIconFile[] = {
#include "program_icon_ico.inc"
};

GdkPixbuf* Decode() {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("ico", nullptr);
  if (!loader)
    return nullptr;
  bool read = gdk_pixbuf_loader_write(loader, kIconFile, sizeof(kIconFile), nullptr);
  bool closed = gdk_pixbuf_loader_close(loader, nullptr);
  GdkPixbuf* icon = read && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  if (icon)
    g_object_ref(icon);
  g_object_unref(loader);
  return icon;
}

}  // namespace

GdkPixbuf* ProgramIcon() {
  // Decoded at the first window and kept for the rest of the run, as Windows keeps icon 1.
  static GdkPixbuf* icon = Decode();
  return icon;
}

}  // namespace tk::gtk
