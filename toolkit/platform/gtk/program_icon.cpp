#include "toolkit/platform/gtk/program_icon.h"

#include <cstdint>

namespace tk::gtk {
namespace {

constexpr std::uint8_t kIconFile[] = {
#include "program_icon_ico.inc"
};

}  // namespace

GdkPixbuf* ProgramIcon() {
  // Decoded at the first window and kept for the rest of the run, as Windows keeps icon 1.
  static GdkPixbuf* icon = DecodePicture("ico", kIconFile);
  return icon;
}

}  // namespace tk::gtk
