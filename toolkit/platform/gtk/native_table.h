// The GTK platform's object table: what it keeps per widget beyond what GTK keeps (the kind of
// control, its place in its parent, the colours and font the program set and the style made from
// them, where a canvas's picture is, an image view's premultiplied picture, a window's zoom, its
// timers and the focus it last reported). Entries are made when a widget is created and erased when
// its top-level window is destroyed through Destroy, the only way widgets go.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "toolkit/core/desktop_settings.h"
#include "toolkit/core/geometry.h"
#include "toolkit/core/pixels.h"
#include "toolkit/platform/gtk/gtk.h"

namespace tk::gtk {

enum class Kind { Window, Label, Edit, MultiLineEdit, Container, Canvas, ImageView };

struct NativeLook {
  Kind kind = Kind::Label;
  GtkWidget* layout = nullptr;  // window or container: the layout its children are placed in
  Rect rect;                    // the place in the parent's layout, in layout units (zoom.h)
  std::optional<Color> front;   // text colour; the system's when unset
  std::optional<Color> back;    // background; the system's when unset
  FontHandle font = 0;          // 0 until the program sets one
  bool readOnly = false;
  GtkCssProvider* style = nullptr;       // the style made from the above (shared, see styles)
  std::optional<Rect> editRect;          // multi-line field: the formatting rectangle given
  const PixelBuffer* picture = nullptr;  // canvas: the toolkit's picture, read when drawn
  Image shown;      // image view: its picture and sharper ones, premultiplied 0xAARRGGBB
  double zoom = 1;  // window: the zoom the toolkit was last told of
  int scale = 1;    // window: GTK's scale factor with that zoom
  std::map<int, GSource*> timers;      // window: its running timers by number
  GtkWidget* reportedFocus = nullptr;  // window: the widget last reported as focused
};

struct NativeTable {
  FontHandle defaultFont = 0;
  bool followingTextScale = false;  // the screen's resolution is followed (zoom.h), once
  std::unordered_map<GtkWidget*, NativeLook> looks;
  // One style per distinct style sheet, shared by the widgets that look alike: parsed once.
  std::map<std::string, GtkCssProvider*> styles;
  // The user's theme, once something of GTK's own needed it (theme.cpp). Kept by GTK for the
  // rest of the process, as the deferral is.
  bool themeDeferred = false;
  std::string userThemeVariable;  // what GTK_THEME said before the program set it, if anything
  GtkCssProvider* userTheme = nullptr;
  // The desktop's settings (desktop_settings.cpp), followed from the first Init on. Their colours
  // are the system's: Windows' standard ones, or a high-contrast theme's.
  DesktopSettings desktop;
  bool desktopFollowed = false;
  bool animationsInFiles = true;  // gtk-enable-animations as GTK read it, before the program's
};

NativeTable& Native();
NativeLook& LookOf(GtkWidget* widget);    // made on first use
NativeLook* FindLook(GtkWidget* widget);  // null when the widget has no entry
void ForgetLook(GtkWidget* widget);

// The system's colours, which the program's look is drawn against where it sets none: those of
// Windows, or a high-contrast theme's.
inline const SystemColors& System() {
  return Native().desktop.colors;
}

// Gives the widget the style made from its look, so that no theme shows through; its font grows
// by the text scale.
void ApplyStyle(GtkWidget* widget);
// Every widget again, after the system's colours changed.
void RestyleAll();
void ForgetStyles();
// A multi-line field's margins from the formatting rectangle the program gave, at its window's
// zoom; nothing for any other widget.
void ApplyEditRect(GtkWidget* field);

// Starts reporting focus changes of a top-level window to the toolkit.
void TrackFocus(GtkWidget* window);
// Reports the window's focus moving to `now` (null: to nothing), if it is not there already.
void Report(NativeLook& window, GtkWidget* now);
// Ends a top-level window's timers.
void StopTimers(NativeLook& window);
// Every copy and cut out of the entry or text view goes to the clipboard marked as sensitive.
void CopySensitively(GtkWidget* field);

}  // namespace tk::gtk
