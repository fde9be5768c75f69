#include "toolkit/platform/gtk/desktop_settings.h"

#include <cmath>
#include <optional>
#include <string>

#include "toolkit/platform.h"
#include "toolkit/platform/gtk/native_table.h"
#include "toolkit/platform/gtk/theme.h"

namespace tk::gtk {
namespace {

constexpr double kTextContrast = 7.0;
constexpr double kFrameContrast = 3.0;

bool IsHighContrast(const std::string& theme) {
  std::string lower;
  for (char c : theme)
    lower += char(g_ascii_tolower(c));
  return lower.find("highcontrast") != std::string::npos;
}

bool Reaches(Color a, Color b, double ratio) {
  return ContrastRatio(a, b) >= ratio;
}

std::optional<Color> Named(GtkStyleContext* context, const char* name) {
  GdkRGBA rgba{};
  if (!gtk_style_context_lookup_color(context, name, &rgba))
    return std::nullopt;
  auto channel = [](double value) { return int(std::lround(value * 255)); };
  return Rgb(channel(rgba.red), channel(rgba.green), channel(rgba.blue));
}

// A text colour of the theme where it reads on `back`, else Windows' own, else the window text.
Color TextOn(Color back, std::optional<Color> theme, Color windows, Color last) {
  if (theme && Reaches(*theme, back, kTextContrast))
    return *theme;
  return Reaches(windows, back, kTextContrast) ? windows : last;
}

// The theme's colours, each where it does what high contrast asks of it: text that reads on its
// background, a highlight that stands out from the window. Where a theme gives none that does,
// Windows' own high-contrast colours for a light or a dark window stand in, and failing those the
// window's own two colours.
SystemColors ThemeColors(const ThemeName& theme) {
  GtkCssProvider* provider = gtk_css_provider_get_named(
      theme.name.c_str(), theme.variant.empty() ? nullptr : theme.variant.c_str());
  GtkStyleContext* context = gtk_style_context_new();
  // Above the themes the screen holds (ours or the user's), below the user's own style sheet.
  gtk_style_context_add_provider(context, GTK_STYLE_PROVIDER(provider),
                                 GTK_STYLE_PROVIDER_PRIORITY_THEME + 1);
  auto color = [&](const char* name) { return Named(context, name); };
  const std::optional<Color> base = color("theme_base_color");
  const std::optional<Color> text = color("theme_text_color");
  const std::optional<Color> face = color("theme_bg_color");
  const std::optional<Color> faceText = color("theme_fg_color");
  const std::optional<Color> selected = color("theme_selected_bg_color");
  const std::optional<Color> selectedText = color("theme_selected_fg_color");
  const std::optional<Color> insensitive = color("insensitive_fg_color");
  g_object_unref(context);

  const bool light =
      base ? Luminance(*base) > 0.2 : theme.name.find("Inverse") == std::string::npos;
  const SystemColors& windows = light ? kHighContrastWhite : kHighContrastBlack;
  SystemColors colors = windows;
  if (base && text && Reaches(*base, *text, kTextContrast)) {
    colors.window = *base;
    colors.windowText = *text;
  }
  const Color window = colors.window;
  if (face && faceText && Reaches(*face, *faceText, kTextContrast) &&
      Reaches(*faceText, window, kFrameContrast)) {
    colors.buttonFace = *face;
    colors.buttonText = *faceText;
  } else {
    colors.buttonFace = window;
    colors.buttonText = colors.windowText;
  }
  auto standsOut = [&](std::optional<Color> back, std::optional<Color> front) {
    return back && front && Reaches(*back, *front, kTextContrast) &&
           Reaches(*back, window, kFrameContrast);
  };
  if (standsOut(selected, selectedText)) {
    colors.highlight = *selected;
    colors.highlightText = *selectedText;
  } else if (!standsOut(windows.highlight, windows.highlightText)) {  // else Windows' stay
    colors.highlight = colors.windowText;
    colors.highlightText = window;
  }
  colors.grayText = TextOn(window, insensitive, windows.grayText, colors.windowText);
  colors.hotLight = TextOn(window, selected, windows.hotLight, colors.windowText);
  return colors;
}

// The user's value: the X settings manager's if it announces one, else the one GTK read from its
// files at start-up.
bool UserAnimations() {
  GValue value = G_VALUE_INIT;
  g_value_init(&value, G_TYPE_BOOLEAN);
  bool on = Native().animationsInFiles;
  if (gdk_screen_get_setting(gdk_screen_get_default(), "gtk-enable-animations", &value))
    on = g_value_get_boolean(&value);
  g_value_unset(&value);
  return on;
}

DesktopSettings ReadDesktop() {
  DesktopSettings settings;
  settings.animations = UserAnimations();
  const ThemeName theme = ThemeInUse();
  if (IsHighContrast(theme.name)) {
    settings.highContrast = true;
    settings.colors = ThemeColors(theme);
  }
  return settings;
}

void Reread() {
  NativeTable& native = Native();
  const DesktopSettings now = ReadDesktop();
  const bool recolored = now.colors != native.desktop.colors;
  native.desktop = now;
  if (recolored)
    RestyleAll();
}

void Changed() {
  Reread();
  core::OnDesktopChange();
}

void ThemeChanged(GObject*, GParamSpec*, gpointer) {
  Changed();
}

// GTK keeps the program's own animation setting over the X settings manager's, so its change
// comes only as this event.
void PassEvent(GdkEvent* event, gpointer) {
  gtk_main_do_event(event);
  if (event->type == GDK_SETTING && g_strcmp0(event->setting.name, "gtk-enable-animations") == 0) {
    Changed();
  }
}

}  // namespace

void FollowDesktopSettings() {
  NativeTable& native = Native();
  if (!native.desktopFollowed) {
    native.desktopFollowed = true;
    GtkSettings* settings = gtk_settings_get_default();
    gboolean animations = TRUE;
    g_object_get(settings, "gtk-enable-animations", &animations, nullptr);
    native.animationsInFiles = animations != FALSE;
    g_signal_connect(settings, "notify::gtk-theme-name", G_CALLBACK(ThemeChanged), nullptr);
    gdk_event_handler_set(PassEvent, nullptr, nullptr);
  }
  Reread();
}

}  // namespace tk::gtk

namespace tk::platform {

DesktopSettings ReadDesktopSettings() {
  return gtk::Native().desktop;
}

}  // namespace tk::platform
