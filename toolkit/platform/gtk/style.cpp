// Each widget's own style sheet, above the user's theme and settings in priority, and setting
// every property a theme could draw with: no border, rounded corner, focus ring, shadow, padding
// or minimum size shows through, only the colours and font the program set (or the system's
// colours where it set none: Windows' standard ones, or a high-contrast theme's). The font's size,
// in layout units, grows by the text scale (zoom.h); GTK's scale factor it takes itself.
#include <cstdio>
#include <string>

#include "toolkit/draw/font_flags.h"
#include "toolkit/platform/gtk/fonts.h"
#include "toolkit/platform/gtk/native_table.h"
#include "toolkit/platform/gtk/zoom.h"

namespace tk::gtk {
namespace {

std::string CssRgb(Color color) {
  char text[32];
  std::snprintf(text, sizeof(text), "rgb(%d,%d,%d)", Red(color), Green(color), Blue(color));
  return text;
}

Color BackOf(const NativeLook& look) {
  if (look.back)
    return *look.back;
  bool writable = look.kind == Kind::Edit || look.kind == Kind::MultiLineEdit;
  return writable && !look.readOnly ? System().window : System().buttonFace;
}

std::string FontRules(FontHandle handle) {
  const NativeFont& font = FontOf(handle);
  std::string family;
  for (char c : font.family) {
    if (c != '"' && c != '\\')
      family += c;
  }
  char size[32];
  std::snprintf(size, sizeof(size), "%g", font.pixels * TextScale());
  std::string rules = "font-family:\"" + family + "\";font-size:" + size +
                      "px;font-weight:" + ((font.flags & kFontBold) ? "bold" : "normal") +
                      ";font-style:" + ((font.flags & kFontItalic) ? "italic" : "normal") + ";";
  if (font.flags & (kFontUnderline | kFontStrikeOut)) {
    rules += "text-decoration-line:";
    rules += (font.flags & kFontUnderline) ? "underline" : "line-through";
    rules += ";";
  }
  return rules;
}

std::string StyleSheet(const NativeLook& look) {
  bool painted =
      look.kind == Kind::Container || look.kind == Kind::Canvas || look.kind == Kind::ImageView;
  std::string background = painted ? "transparent" : CssRgb(BackOf(look));
  std::string text = CssRgb(look.front.value_or(System().windowText));
  std::string sheet =
      "*{border:none;border-radius:0;box-shadow:none;outline:none;outline-width:0;"
      "outline-offset:0;-gtk-outline-radius:0;padding:0;margin:0;background-image:none;"
      "text-shadow:none;-gtk-icon-shadow:none;min-width:0;min-height:0;"
      "transition:none;animation:none;background-color:" +
      background + ";color:" + text + ";" + FontRules(look.font) + "}";
  sheet += "*:disabled{color:" + CssRgb(System().grayText) + ";background-color:" +
           (painted ? "transparent" : CssRgb(look.back.value_or(System().buttonFace))) + ";}";
  // The selection as Windows shows it.
  sheet += "selection,*:selected{background-color:" + CssRgb(System().highlight) +
           ";color:" + CssRgb(System().highlightText) + ";}";
  return sheet;
}

GtkCssProvider* SharedStyle(const std::string& sheet) {
  GtkCssProvider*& style = Native().styles[sheet];
  if (!style) {
    style = gtk_css_provider_new();
    gtk_css_provider_load_from_data(style, sheet.c_str(), -1, nullptr);
  }
  return style;
}

void Restyle(GtkWidget* widget, GtkCssProvider* before, GtkCssProvider* after) {
  GtkStyleContext* context = gtk_widget_get_style_context(widget);
  if (before)
    gtk_style_context_remove_provider(context, GTK_STYLE_PROVIDER(before));
  gtk_style_context_add_provider(context, GTK_STYLE_PROVIDER(after),
                                 GTK_STYLE_PROVIDER_PRIORITY_USER + 100);
}

}  // namespace

void ApplyStyle(GtkWidget* widget) {
  NativeLook& look = LookOf(widget);
  GtkCssProvider* style = SharedStyle(StyleSheet(look));
  if (style == look.style)
    return;
  Restyle(widget, look.style, style);
  look.style = style;
}

void RestyleAll() {
  for (auto& [widget, look] : Native().looks) {
    ApplyStyle(widget);
    gtk_widget_queue_draw(widget);
  }
}

void ForgetStyles() {
  for (auto& [sheet, style] : Native().styles)
    g_object_unref(style);
  Native().styles.clear();
}

}  // namespace tk::gtk
