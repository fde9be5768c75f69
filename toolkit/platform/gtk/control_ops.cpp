// The generic operations on native controls: text, font, colours, geometry, state, the
// multi-line field's line count and formatting rectangle, and the destruction of a top-level
// window with everything in it. Multi-line text is held with line feeds by GTK and handed to the
// toolkit with CR LF, as Windows' edit control holds it.
#include <algorithm>
#include <vector>

#include "toolkit/platform.h"
#include "toolkit/platform/gtk/layout.h"
#include "toolkit/platform/gtk/native_table.h"
#include "toolkit/platform/gtk/zoom.h"

namespace tk::platform {
namespace {

using namespace tk::gtk;

// Removes every carriage return, so the toolkit's CR LF becomes the line feed a GTK text buffer
// holds; a lone CR is dropped as well.
std::string WithoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

// Puts a CR before each LF, so "a\nb" comes back as "a\r\nb", the form the toolkit expects from a
// multi-line field.
std::string WithCarriageReturns(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += '\r';
    out += c;
  }
  return out;
}

GtkTextBuffer* BufferOf(GtkWidget* view) {
  return gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
}

// Asks for the whole buffer with hidden characters included (TRUE), and copies GTK's string before
// freeing it; a null result reads as empty.
std::string BufferText(GtkWidget* view) {
  GtkTextIter start;
  GtkTextIter end;
  gtk_text_buffer_get_bounds(BufferOf(view), &start, &end);
  gchar* text = gtk_text_buffer_get_text(BufferOf(view), &start, &end, TRUE);
  std::string copy = text ? text : "";
  g_free(text);
  return copy;
}

}  // namespace

// The widgets to forget are gathered before destruction, while their ancestry can still be read.
// Their looks are dropped only after the loop over the table that holds them.
void Destroy(Handle native) {
  GtkWidget* window = ToWidget(native);
  std::vector<GtkWidget*> gone;
  for (auto& [widget, look] : Native().looks) {
    if (widget == window || gtk_widget_is_ancestor(widget, window))
      gone.push_back(widget);
  }
  // The window's timers are stopped before it is destroyed.
  if (NativeLook* look = FindLook(window))
    StopTimers(*look);
  gtk_widget_destroy(window);
  for (GtkWidget* each : gone)
    ForgetLook(each);
}

// A window answers with its title, and a multi-line field with CR LF line ends. Any other widget
// type gives an empty string.
std::u16string GetText(Handle control) {
  GtkWidget* widget = ToWidget(control);
  if (GTK_IS_WINDOW(widget)) {
    const char* title = gtk_window_get_title(GTK_WINDOW(widget));
    return FromUtf8(title ? title : "");
  }
  if (GTK_IS_LABEL(widget))
    return FromUtf8(gtk_label_get_text(GTK_LABEL(widget)));
  if (GTK_IS_ENTRY(widget))
    return FromUtf8(gtk_entry_get_text(GTK_ENTRY(widget)));
  if (GTK_IS_TEXT_VIEW(widget))
    return FromUtf8(WithCarriageReturns(BufferText(widget)));
  return {};
}

// Widget types other than these four ignore the text.
void SetText(Handle control, std::u16string_view text) {
  GtkWidget* widget = ToWidget(control);
  std::string utf8 = ToUtf8(text);
  if (GTK_IS_WINDOW(widget)) {
    gtk_window_set_title(GTK_WINDOW(widget), utf8.c_str());
  } else if (GTK_IS_LABEL(widget)) {
    gtk_label_set_text(GTK_LABEL(widget), utf8.c_str());
  } else if (GTK_IS_ENTRY(widget)) {
    gtk_entry_set_text(GTK_ENTRY(widget), utf8.c_str());
  } else if (GTK_IS_TEXT_VIEW(widget)) {
    // The text is passed with its byte length, so it needs no terminating zero.
    std::string lines = WithoutCarriageReturns(std::move(utf8));
    gtk_text_buffer_set_text(BufferOf(widget), lines.c_str(), int(lines.size()));
  }
}

void SetFont(Handle control, FontHandle font) {
  LookOf(ToWidget(control)).font = font;
  ApplyStyle(ToWidget(control));
}

// Any colour type other than front or back is ignored, and nothing is restyled or redrawn.
void SetColor(Handle control, int colorType, Color color) {
  NativeLook& look = LookOf(ToWidget(control));
  if (colorType == kColorFront)
    look.front = color;
  else if (colorType == kColorBack)
    look.back = color;
  else
    return;
  ApplyStyle(ToWidget(control));
  gtk_widget_queue_draw(ToWidget(control));
}

// A top-level window is placed directly. A child's rectangle is kept in its look and is applied at
// once only when the child already has a parent.
void Move(Handle control, Rect rect) {
  GtkWidget* widget = ToWidget(control);
  if (GTK_IS_WINDOW(widget)) {
    PlaceTopLevel(widget, rect);
    return;
  }
  LookOf(widget).rect = rect;
  if (GtkWidget* layout = gtk_widget_get_parent(widget))
    PlaceChild(layout, widget);
}

void SetEnabled(Handle control, bool enabled) {
  gtk_widget_set_sensitive(ToWidget(control), enabled);
}

void SetVisible(Handle control, bool visible) {
  gtk_widget_set_visible(ToWidget(control), visible);
}

// A single-line entry always counts as one line. GTK's count includes the last line, so "a\nb"
// gives 2.
int EditLineCount(Handle edit) {
  GtkWidget* widget = ToWidget(edit);
  if (!GTK_IS_TEXT_VIEW(widget))
    return 1;
  return gtk_text_buffer_get_line_count(BufferOf(widget));
}

// The rectangle is kept in the look so that it can be applied again. Widgets that are not text
// views ignore it.
void SetEditRect(Handle edit, Rect rect) {
  GtkWidget* widget = ToWidget(edit);
  if (!GTK_IS_TEXT_VIEW(widget))
    return;
  LookOf(widget).editRect = rect;
  ApplyEditRect(widget);
}

// The size comes from the stored rectangle, not from GTK's allocation. A widget with no look gives
// 0 by 0.
Size ClientSize(Handle control) {
  NativeLook* look = FindLook(ToWidget(control));
  return look ? Size{look->rect.width, look->rect.height} : Size{};
}

}  // namespace tk::platform

namespace tk::gtk {

// The formatting rectangle becomes the text view's margins inside the field: the GTK units
// between the field's edges and the rectangle's, each edge mapped at the window's zoom.
void ApplyEditRect(GtkWidget* field) {
  NativeLook* look = FindLook(field);
  if (!look || !look->editRect || !GTK_IS_TEXT_VIEW(field))
    return;
  WindowScale at = ScaleOf(field);
  Rect outer = LayoutRectInWindow(field);
  // The formatting rectangle is relative to the field, so it is shifted by the field's place in
  // the window before its edges are mapped.
  Rect inner = *look->editRect;
  inner.x += outer.x;
  inner.y += outer.y;
  // A rectangle that reaches past the field's edge gives a margin of 0, never a negative one.
  auto margin = [&](std::int64_t from, std::int64_t to) {
    return std::max(0, GtkEdge(to, at) - GtkEdge(from, at));
  };
  GtkTextView* view = GTK_TEXT_VIEW(field);
  gtk_text_view_set_left_margin(view, margin(outer.x, inner.x));
  gtk_text_view_set_top_margin(view, margin(outer.y, inner.y));
  // The edge sums are taken in 64 bits, so a position plus a width cannot overflow an int.
  gtk_text_view_set_right_margin(
      view, margin(std::int64_t(inner.x) + inner.width, std::int64_t(outer.x) + outer.width));
  gtk_text_view_set_bottom_margin(
      view, margin(std::int64_t(inner.y) + inner.height, std::int64_t(outer.y) + outer.height));
}

}  // namespace tk::gtk
