// Focus and the keyboard table. Every change of a window's focus widget is reported from GTK's
// set-focus signal, which GTK emits inside the call that moves the focus: the loss and the gain
// have reached the toolkit before Focus returns, also while the window is not active (as on an
// X display without a window manager). When the window stops being the active one, its focused
// field loses the focus as on Windows, and gains it back when the window is activated again.
// The window's keyboard table (Tab and Shift+Tab through the toolkit's tab stops, the program's
// shortcuts) takes its keys before the focused field sees them.
#include <optional>

#include "toolkit/platform.h"
#include "toolkit/platform/gtk/native_table.h"

namespace tk::gtk {

void Report(NativeLook& window, GtkWidget* now) {
  GtkWidget* before = window.reportedFocus;
  if (before == now)
    return;
  window.reportedFocus = now;
  if (before)
    core::OnFocusChange(FromWidget(before), false);
  if (now)
    core::OnFocusChange(FromWidget(now), true);
}

namespace {

void FocusMoved(GtkWindow* window, GtkWidget* now, gpointer) {
  NativeLook* look = FindLook(GTK_WIDGET(window));
  if (look && (now == nullptr || FindLook(now)))
    Report(*look, now);
}

void ActivityChanged(GObject* window, GParamSpec*, gpointer) {
  NativeLook* look = FindLook(GTK_WIDGET(window));
  if (!look)
    return;
  bool active = gtk_window_is_active(GTK_WINDOW(window));
  GtkWidget* focused = gtk_window_get_focus(GTK_WINDOW(window));
  Report(*look, active && focused && FindLook(focused) ? focused : nullptr);
}

// A letter as the key's first keyboard layout has it, so that Ctrl+S is the same key under a
// layout that types another script; 0 for a key that is no letter there either.
char LetterOf(const GdkEventKey* key) {
  guint keyval = gdk_keyval_to_upper(key->keyval);
  if (keyval < GDK_KEY_A || keyval > GDK_KEY_Z) {
    GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_window_get_display(key->window));
    guint first = 0;
    gdk_keymap_translate_keyboard_state(keymap, key->hardware_keycode, GdkModifierType(0), 0,
                                        &first, nullptr, nullptr, nullptr);
    keyval = gdk_keyval_to_upper(first);
  }
  return keyval >= GDK_KEY_A && keyval <= GDK_KEY_Z ? char('A' + (keyval - GDK_KEY_A)) : 0;
}

// The keys a keyboard table can hold, with the modifiers held.
std::optional<KeyChord> ChordOf(const GdkEventKey* key) {
  KeyChord chord{.control = (key->state & GDK_CONTROL_MASK) != 0,
                 .shift = (key->state & GDK_SHIFT_MASK) != 0,
                 .alt = (key->state & GDK_MOD1_MASK) != 0};
  switch (key->keyval) {
    case GDK_KEY_ISO_Left_Tab:
      chord.shift = true;
      [[fallthrough]];
    case GDK_KEY_Tab:
    case GDK_KEY_KP_Tab:
      chord.key = Key::Tab;
      return chord;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter:
      chord.key = Key::Enter;
      return chord;
    default:
      chord.key = Key::Letter;
      chord.letter = LetterOf(key);
      return chord.letter != 0 ? std::optional(chord) : std::nullopt;
  }
}

// Taken before GTK's own handling, which would give the key to the focused widget.
gboolean KeyPressed(GtkWidget* window, GdkEventKey* key, gpointer) {
  const std::optional<KeyChord> chord = ChordOf(key);
  GtkWidget* focused = gtk_window_get_focus(GTK_WINDOW(window));
  return chord && core::OnKeyDown(FromWidget(window), FromWidget(focused), *chord);
}

}  // namespace

void TrackFocus(GtkWidget* window) {
  g_signal_connect_after(window, "set-focus", G_CALLBACK(FocusMoved), nullptr);
  g_signal_connect(window, "notify::is-active", G_CALLBACK(ActivityChanged), nullptr);
  g_signal_connect(window, "key-press-event", G_CALLBACK(KeyPressed), nullptr);
}

}  // namespace tk::gtk

namespace tk::platform {

using namespace tk::gtk;

void Focus(Handle control) {
  GtkWidget* widget = ToWidget(control);
  gtk_widget_grab_focus(widget);
  GtkWidget* window = gtk_widget_get_toplevel(widget);
  NativeLook* look = FindLook(window);
  if (!look || !GTK_IS_WINDOW(window))
    return;
  // A label that cannot be selected ignores grab_focus, where a Windows label takes the focus
  // from the field that had it: the program moves the focus to a label precisely so that a field
  // loses it (and applies its rules). So the window's focus is taken away from that field.
  if (gtk_window_get_focus(GTK_WINDOW(window)) != widget)
    gtk_window_set_focus(GTK_WINDOW(window), nullptr);
  // Also reports a gain that GTK does not signal: the window's focus widget given the focus
  // again while the window is inactive, or a label. The window itself is no control.
  Report(*look, widget == window ? nullptr : widget);
}

}  // namespace tk::platform
