// Bringing GTK up and down. GTK runs on its Wayland backend where a Wayland desktop runs (the
// compositor places the window there, and takes its icon from the desktop file its app id names),
// and on its X11 backend elsewhere. Before the first font is looked up, the program's own
// fontconfig rules map the Windows faces it asks for to free faces with the same metrics.
// Fontconfig reads its configuration and caches on a thread of its own while GTK connects to the
// display and reads its settings, neither of which looks up a font. GTK's theme is not read here
// at all but when first needed (theme.cpp), except for the colours of a high-contrast theme in
// use (desktop_settings.cpp).
#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "toolkit/platform.h"
#include "toolkit/platform/gtk/desktop_settings.h"
#include "toolkit/platform/gtk/fonts_conf.h"
#include "toolkit/platform/gtk/native_table.h"
#include "toolkit/platform/gtk/theme.h"
#include "toolkit/platform/gtk/zoom.h"

namespace tk::platform {
namespace {

using namespace tk::gtk;

void LoadFontRules() {
  static bool loaded = false;
  if (loaded)
    return;
  loaded = true;
  FcInit();
  FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(kFontsConf),
                                 FcTrue);
}

GdkMonitor* PrimaryMonitor() {
  GdkDisplay* display = gdk_display_get_default();
  if (!display)
    return nullptr;
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  return monitor ? monitor : gdk_display_get_monitor(display, 0);
}

}  // namespace

void Init() {
  // Two heaps: the main thread's, and one that the short-lived helper threads (fontconfig's
  // start, Pango's font matching) share. A heap of its own for each helper would keep partly
  // used pages for the rest of the run; the main thread's alone would make the helpers and the
  // main thread wait on one another's allocations while the window is being built.
  mallopt(M_ARENA_MAX, 2);
  DeferTheme();  // before the font thread starts: it sets GTK's environment
  std::jthread fontRules(LoadFontRules);  // joined as Init returns, before any font is made
  // The app id by which a Wayland compositor finds kennwerk.desktop (the X11 window class too).
  g_set_prgname("kennwerk");
  gdk_set_allowed_backends("wayland,x11");
  if (!gtk_init_check(nullptr, nullptr)) {
    fontRules.join();
    std::fputs("Kennwerk needs a Wayland or X display (WAYLAND_DISPLAY or DISPLAY).\n", stderr);
    std::exit(1);
  }
  // Before the setting below hides the user's animation setting.
  FollowDesktopSettings();
  // Nothing runs while the program waits: no theme animation, no blinking caret (on Windows the
  // system blinks it, here the program itself would wake up for it). A field that gets the focus
  // keeps its selection, as a Windows edit control does outside dialogs.
  g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, "gtk-cursor-blink",
               FALSE, "gtk-entry-select-on-focus", FALSE, nullptr);
}

void Shutdown() {
  NativeTable& native = Native();
  while (!native.looks.empty()) {
    auto each = native.looks.begin();
    ForgetLook(each->first);
  }
  ForgetStyles();
}

void ExitProcess(int code) {
  // A clipboard manager, where one runs, takes the copied text over before the program goes.
  gtk_clipboard_store(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
  std::fflush(nullptr);
  std::_Exit(code);
}

// In GTK units divided by the text scale: the layout units of a window opened now.
Size ScreenSize() {
  GdkMonitor* monitor = PrimaryMonitor();
  if (!monitor)
    return {};
  GdkRectangle area{};
  gdk_monitor_get_geometry(monitor, &area);
  double text = TextScale();
  return {int(area.width / text), int(area.height / text)};
}

// The program's fonts are made for layout units; the screen's resolution is part of each
// window's zoom instead (zoom.h).
int ScreenDpi() {
  return 96;
}

}  // namespace tk::platform
