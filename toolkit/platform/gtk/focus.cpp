// Focus and the keyboard table. Every change of a window's focus widget is reported from GTK's
// set-focus signal, which GTK emits inside the call that moves the focus: the loss and the gain
// have reached the toolkit before Focus returns, also while the window is not active (as on an
// X display without a window manager). When the window stops being the active one, its focused
// field loses the focus as on Windows, and gains it back when the window is activated again.
// Tab and Shift+Tab move through the toolkit's tab stops and never reach a field as keys.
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

gboolean KeyPressed(GtkWidget* window, GdkEventKey* key, gpointer) {
  bool tab = key->keyval == GDK_KEY_Tab || key->keyval == GDK_KEY_ISO_Left_Tab ||
             key->keyval == GDK_KEY_KP_Tab;
  if (!tab)
    return FALSE;
  bool backwards = (key->state & GDK_SHIFT_MASK) != 0 || key->keyval == GDK_KEY_ISO_Left_Tab;
  GtkWidget* focused = gtk_window_get_focus(GTK_WINDOW(window));
  Handle next = core::NextTabStop(FromWidget(window), FromWidget(focused), backwards);
  if (next != 0)
    platform::Focus(next);
  return TRUE;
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
  // again while the window is inactive, or a label.
  Report(*look, widget);
}

}  // namespace tk::platform
