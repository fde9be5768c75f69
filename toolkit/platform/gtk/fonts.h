// The platform's fonts: a Pango description with the face, the character height in pixels and
// the program's flags, owned by the handle the toolkit holds (a pointer to a NativeFont).
#pragma once

#include <string>

#include "toolkit/platform/gtk/gtk.h"

namespace tk::gtk {

struct NativeFont {
  std::string family;
  int pixels = 11;  // the character (em) height
  int flags = 0;    // kFont* of toolkit/draw/fonts.h
  PangoFontDescription* description = nullptr;
};

// The font behind a handle; 0 means the default GUI font.
const NativeFont& FontOf(FontHandle font);
// A Pango layout of `text` in `font` grown by `zoom` over `cr`, with its underline and
// strike-out.
PangoLayout* NewTextLayout(cairo_t* cr, FontHandle font, std::u16string_view text, double zoom = 1);

}  // namespace tk::gtk
