// Fonts are Pango descriptions at an absolute pixel size; text is measured by Pango on an image
// surface, so that no display is needed. The default GUI font stands in for Windows' (MS Shell
// Dlg, 11 pixels).
#include "toolkit/platform/gtk/fonts.h"

#include "toolkit/platform.h"
#include "toolkit/platform/gtk/native_table.h"

namespace tk::gtk {
namespace {

// Creates a font the caller owns until FreeFont; a negative height, as Windows gives it, counts as
// the same character height, so -11 and 11 both give 11 pixels, set as an absolute size in Pango
// units (pixels × PANGO_SCALE) that no screen resolution scales.
NativeFont* MakeFont(std::string family, int height, int flags) {
  auto* font = new NativeFont{std::move(family), height < 0 ? -height : height, flags, nullptr};
  font->description = pango_font_description_new();
  pango_font_description_set_family(font->description, font->family.c_str());
  pango_font_description_set_absolute_size(font->description, double(font->pixels) * PANGO_SCALE);
  pango_font_description_set_weight(font->description,
                                    (flags & kFontBold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(font->description,
                                   (flags & kFontItalic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return font;
}

void FreeFont(NativeFont* font) {
  pango_font_description_free(font->description);
  delete font;
}

}  // namespace

// The handle is the NativeFont pointer itself; 0 resolves to the default GUI font, which is
// created on its first request.
const NativeFont& FontOf(FontHandle font) {
  if (font == 0)
    font = platform::DefaultGuiFont();
  return *reinterpret_cast<const NativeFont*>(font);
}

PangoLayout* NewTextLayout(cairo_t* cr, FontHandle font, std::u16string_view text, double zoom) {
  const NativeFont& chosen = FontOf(font);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  // At any other zoom a grown copy is set instead: 11 pixels at zoom 1.5 gives 16.5 pixels; the
  // layout keeps its own copy, so the grown one is freed at once.
  if (zoom == 1) {
    pango_layout_set_font_description(layout, chosen.description);
  } else {
    PangoFontDescription* grown = pango_font_description_copy(chosen.description);
    pango_font_description_set_absolute_size(grown, chosen.pixels * zoom * PANGO_SCALE);
    pango_layout_set_font_description(layout, grown);
    pango_font_description_free(grown);
  }
  std::string utf8 = ToUtf8(text);
  pango_layout_set_text(layout, utf8.c_str(), int(utf8.size()));
  // Underline and strike-out are layout attributes, not part of the description; the layout holds
  // its own reference to the list.
  if (chosen.flags & (kFontUnderline | kFontStrikeOut)) {
    PangoAttrList* attributes = pango_attr_list_new();
    if (chosen.flags & kFontUnderline)
      pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (chosen.flags & kFontStrikeOut)
      pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
  }
  // The caller owns the layout and unrefs it.
  return layout;
}

}  // namespace tk::gtk

namespace tk::platform {

using namespace tk::gtk;

FontHandle CreateNativeFont(std::u16string_view face, int height, int flags) {
  return reinterpret_cast<FontHandle>(MakeFont(ToUtf8(face), height, flags));
}

void DeleteNativeFont(FontHandle font) {
  // The shared default font lives for the whole process and is never freed, nor is 0.
  if (font != 0 && font != Native().defaultFont)
    FreeFont(reinterpret_cast<NativeFont*>(font));
}

FontHandle DefaultGuiFont() {
  NativeTable& native = Native();
  if (native.defaultFont == 0)
    native.defaultFont = reinterpret_cast<FontHandle>(MakeFont("Arial", -11, 0));
  return native.defaultFont;
}

Size MeasureText(FontHandle font, std::u16string_view text, double zoom) {
  // Empty text measures 0×0 without making a surface.
  if (text.empty())
    return {};
  // A 1×1 surface only supplies a cairo context, so no display is needed.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(surface);
  PangoLayout* layout = NewTextLayout(cr, font, text, zoom);
  int width = 0;
  int height = 0;
  pango_layout_get_pixel_size(layout, &width, &height);
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return {width, height};
}

}  // namespace tk::platform
