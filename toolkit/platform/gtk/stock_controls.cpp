// The stock controls: labels are GtkLabels, single-line edit fields GtkEntries, multi-line ones
// GtkTextViews (without bars: a view scrolls itself to the cursor, and here with the wheel, as a
// Windows edit field does); containers are layouts of their own; canvases and the image view are
// drawing areas (canvas.cpp). Each is of a type of our own that screen readers read from the core
// (accessible.cpp). Every control gets its own style (style.cpp). Labels and fields can take the
// focus, as any window can on Windows; the drawn controls cannot, as the Windows canvas never takes
// it.
#include "toolkit/platform.h"
#include "toolkit/platform/gtk/accessible.h"
#include "toolkit/platform/gtk/canvas.h"
#include "toolkit/platform/gtk/layout.h"
#include "toolkit/platform/gtk/native_table.h"
#include "toolkit/platform/gtk/presses.h"

namespace tk::platform {
namespace {

using namespace tk::gtk;

void Changed(gpointer, gpointer control) {
  core::OnEditChange(FromWidget(static_cast<GtkWidget*>(control)));
}

// Typed characters other than digits are refused, as Windows' number style does; pasted text
// does not come as key presses and is taken as it is.
gboolean KeyIntoDigitsField(GtkWidget*, GdkEventKey* key, gpointer) {
  if (key->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK))
    return FALSE;
  gunichar typed = gdk_keyval_to_unicode(key->keyval);
  return typed >= 0x20 && typed != 0x7F && !(typed >= '0' && typed <= '9');
}

GtkWidget* Place(Handle parent, GtkWidget* control, Kind kind, Rect rect) {
  NativeLook& look = LookOf(control);
  look.kind = kind;
  look.rect = rect;
  gtk_widget_set_can_focus(control, TRUE);
  ApplyStyle(control);
  NativeLook* owner = FindLook(ToWidget(parent));
  if (owner && owner->layout)
    PlaceChild(owner->layout, control);
  gtk_widget_show_all(control);
  return control;
}

GtkWidget* NewEntry(std::u16string_view text, EditOptions options) {
  GtkWidget* entry = NewAccessibleWidget(GTK_TYPE_ENTRY);
  // The field never hides its text, so its hiding character is set rather than searched for
  // again in every new style: the search shapes candidates such as U+25CF, and one the face
  // lacks makes Pango load a monospace font for its box of hex digits.
  gtk_entry_set_invisible_char(GTK_ENTRY(entry), '*');
  gtk_entry_set_has_frame(GTK_ENTRY(entry), FALSE);
  gtk_entry_set_width_chars(GTK_ENTRY(entry), 0);
  gtk_entry_set_alignment(GTK_ENTRY(entry), options.centered ? 0.5f : 0.0f);
  gtk_editable_set_editable(GTK_EDITABLE(entry), !options.readOnly);
  std::string utf8 = ToUtf8(text);
  gtk_entry_set_text(GTK_ENTRY(entry), utf8.c_str());
  g_signal_connect(entry, "changed", G_CALLBACK(Changed), entry);
  return entry;
}

// A wheel notch scrolls three of the view's steps (a tenth of its height each), about as far as
// a scrolled window would; a touchpad scrolls by its distance.
gboolean ScrollTextView(GtkWidget* view, GdkEventScroll* scroll, gpointer) {
  double dx = 0;
  double dy = 0;
  if (!gdk_event_get_scroll_deltas(reinterpret_cast<GdkEvent*>(scroll), &dx, &dy)) {
    if (scroll->direction == GDK_SCROLL_UP)
      dy = -3;
    else if (scroll->direction == GDK_SCROLL_DOWN)
      dy = 3;
    else
      return FALSE;
  }
  GtkAdjustment* lines = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(view));
  gtk_adjustment_set_value(
      lines, gtk_adjustment_get_value(lines) + dy * gtk_adjustment_get_step_increment(lines));
  return TRUE;
}

GtkWidget* NewTextView(std::u16string_view text, EditOptions options) {
  GtkWidget* view = NewAccessibleWidget(GTK_TYPE_TEXT_VIEW);
  gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view), GTK_WRAP_NONE);
  gtk_text_view_set_justification(GTK_TEXT_VIEW(view),
                                  options.centered ? GTK_JUSTIFY_CENTER : GTK_JUSTIFY_LEFT);
  gtk_text_view_set_editable(GTK_TEXT_VIEW(view), !options.readOnly);
  gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(view), !options.readOnly);
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
  std::string utf8 = ToUtf8(text);
  gtk_text_buffer_set_text(buffer, utf8.c_str(), int(utf8.size()));
  g_signal_connect(buffer, "changed", G_CALLBACK(Changed), view);
  gtk_widget_add_events(view, GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK);
  g_signal_connect(view, "scroll-event", G_CALLBACK(ScrollTextView), nullptr);
  return view;
}

}  // namespace

Handle CreateLabel(Handle parent, Rect rect, std::u16string_view text, LabelOptions options) {
  std::string utf8 = ToUtf8(text);
  GtkWidget* label = NewAccessibleWidget(GTK_TYPE_LABEL);
  gtk_label_set_text(GTK_LABEL(label), utf8.c_str());
  gtk_label_set_use_underline(GTK_LABEL(label), FALSE);
  gtk_label_set_single_line_mode(GTK_LABEL(label), TRUE);
  gtk_label_set_xalign(GTK_LABEL(label), options.centerHorizontally ? 0.5f : 0.0f);
  gtk_label_set_yalign(GTK_LABEL(label), options.centerVertically ? 0.5f : 0.0f);
  gtk_label_set_justify(GTK_LABEL(label),
                        options.centerHorizontally ? GTK_JUSTIFY_CENTER : GTK_JUSTIFY_LEFT);
  return FromWidget(Place(parent, label, Kind::Label, rect));
}

Handle CreateEdit(Handle parent, Rect rect, std::u16string_view text, EditOptions options) {
  GtkWidget* control = options.multiLine ? NewTextView(text, options) : NewEntry(text, options);
  NativeLook& look = LookOf(control);
  look.readOnly = options.readOnly;
  if (options.digitsOnly)
    g_signal_connect(control, "key-press-event", G_CALLBACK(KeyIntoDigitsField), nullptr);
  if (options.sensitiveCopies)
    CopySensitively(control);
  return FromWidget(
      Place(parent, control, options.multiLine ? Kind::MultiLineEdit : Kind::Edit, rect));
}

Handle CreateContainer(Handle parent, Rect rect) {
  GtkWidget* layout = NewLayout();
  LookOf(layout).layout = layout;
  Place(parent, layout, Kind::Container, rect);
  gtk_widget_set_can_focus(layout, FALSE);
  ReportPresses(layout, layout);
  return FromWidget(layout);
}

Handle CreateCanvas(Handle parent, Rect rect) {
  GtkWidget* canvas = Place(parent, NewCanvas(), Kind::Canvas, rect);
  gtk_widget_set_can_focus(canvas, FALSE);
  return FromWidget(canvas);
}

Handle CreateImageView(Handle parent, Rect rect) {
  GtkWidget* view = Place(parent, NewImageView(), Kind::ImageView, rect);
  gtk_widget_set_can_focus(view, FALSE);
  return FromWidget(view);
}

}  // namespace tk::platform
