// The empty theme GTK starts on and the hook that adds the user's as GTK makes something of its
// own (theme.h).
#include "toolkit/platform/gtk/theme.h"

#include <string>

#include "toolkit/platform/gtk/native_table.h"

// Made by glib-compile-resources from unthemed/unthemed.gresource.xml.
extern "C" void kennwerk_unthemed_register_resource();

namespace tk::gtk {
namespace {

constexpr char kUnthemed[] = "Kennwerk-Unthemed";

void AddUserTheme() {
  ThemeName chosen = ThemeInUse();
  // GTK keeps each named theme it has read; the provider is not ours to free.
  GtkCssProvider* theme = gtk_css_provider_get_named(
      chosen.name.c_str(), chosen.variant.empty() ? nullptr : chosen.variant.c_str());
  NativeTable& native = Native();
  if (theme == native.userTheme)
    return;
  GdkScreen* screen = gdk_screen_get_default();
  if (native.userTheme) {
    gtk_style_context_remove_provider_for_screen(screen, GTK_STYLE_PROVIDER(native.userTheme));
  }
  gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(theme),
                                            GTK_STYLE_PROVIDER_PRIORITY_THEME);
  native.userTheme = theme;
}

void ThemeSettingChanged(GObject*, GParamSpec*, gpointer) {
  AddUserTheme();
}

void ReadUserTheme() {
  GtkSettings* settings = gtk_settings_get_default();
  AddUserTheme();
  g_signal_connect(settings, "notify::gtk-theme-name", G_CALLBACK(ThemeSettingChanged), nullptr);
  g_signal_connect(settings, "notify::gtk-application-prefer-dark-theme",
                   G_CALLBACK(ThemeSettingChanged), nullptr);
}

// A widget put into a window the program did not make (a dialog's, a menu's, a drag icon's), or
// a popover (the emoji chooser): GTK's own, which the theme draws. Not the tooltip window GTK
// makes as the pointer first moves over a widget: the program shows no tooltips.
bool IsGtksOwn(GtkWidget* widget) {
  if (GTK_IS_POPOVER(widget))
    return true;
  GtkWidget* parent = gtk_widget_get_parent(widget);
  if (!parent || !GTK_IS_WINDOW(parent))
    return false;
  if (gtk_window_get_type_hint(GTK_WINDOW(parent)) == GDK_WINDOW_TYPE_HINT_TOOLTIP)
    return false;
  const NativeLook* look = FindLook(parent);
  return !look || look->kind != Kind::Window;
}

// Runs as a widget gets a parent, which for GTK's own windows and menus is as they are made,
// before anything in them is styled.
gboolean OnParentSet(GSignalInvocationHint*, guint, const GValue* values, gpointer) {
  auto* widget = GTK_WIDGET(g_value_get_object(&values[0]));
  if (!IsGtksOwn(widget))
    return TRUE;
  ReadUserTheme();
  return FALSE;  // the hook is removed: its work is done
}

}  // namespace

ThemeName ThemeInUse() {
  const std::string& named = Native().userThemeVariable;
  if (!named.empty()) {
    std::size_t colon = named.find(':');
    return {named.substr(0, colon), colon == std::string::npos ? "" : named.substr(colon + 1)};
  }
  gchar* name = nullptr;
  gboolean dark = FALSE;
  g_object_get(gtk_settings_get_default(), "gtk-theme-name", &name,
               "gtk-application-prefer-dark-theme", &dark, nullptr);
  ThemeName chosen{name ? name : "", dark ? "dark" : ""};
  g_free(name);
  return chosen;
}

void DeferTheme() {
  NativeTable& native = Native();
  if (native.themeDeferred)
    return;
  native.themeDeferred = true;
  kennwerk_unthemed_register_resource();
  // GTK's settings read the theme of this name in place of the user's, whose name they keep; a
  // theme the user named in the same variable is kept here.
  if (const gchar* named = g_getenv("GTK_THEME"))
    native.userThemeVariable = named;
  g_setenv("GTK_THEME", kUnthemed, TRUE);
  g_type_class_ref(GTK_TYPE_WIDGET);
  g_signal_add_emission_hook(g_signal_lookup("parent-set", GTK_TYPE_WIDGET), 0, OnParentSet,
                             nullptr, nullptr);
}

bool UserThemeRead() {
  return Native().userTheme != nullptr;
}

}  // namespace tk::gtk
