// KennwerkLayout: a GtkFixed with a window of its own whose allocation places each child at the
// rectangle in its control's look, grown by the window's zoom (zoom.h), whatever size the child
// would ask for.
#include "toolkit/platform/gtk/layout.h"

#include <algorithm>

#include "toolkit/platform/gtk/native_table.h"
#include "toolkit/platform/gtk/zoom.h"

namespace tk::gtk {
namespace {

struct KennwerkLayout {
  GtkFixed parent;
};
struct KennwerkLayoutClass {
  GtkFixedClass parentClass;
};

G_DEFINE_TYPE(KennwerkLayout, kennwerk_layout, GTK_TYPE_FIXED)

// The size is the one the program set (a size request), never the children's.
void NoPreferredSize(GtkWidget*, int* minimum, int* natural) {
  *minimum = 0;
  *natural = 0;
}

void AllocateChild(GtkWidget* child, gpointer) {
  GtkAllocation place = AllocationOf(child);
  // GTK expects a size query before an allocation; the answer is not used.
  GtkRequisition ignored;
  gtk_widget_get_preferred_size(child, &ignored, nullptr);
  place.width = std::max(place.width, 1);
  place.height = std::max(place.height, 1);
  gtk_widget_size_allocate(child, &place);
}

void Allocate(GtkWidget* widget, GtkAllocation* allocation) {
  gtk_widget_set_allocation(widget, allocation);
  if (gtk_widget_get_realized(widget)) {
    gdk_window_move_resize(gtk_widget_get_window(widget), allocation->x, allocation->y,
                           allocation->width, allocation->height);
  }
  gtk_container_forall(GTK_CONTAINER(widget), AllocateChild, nullptr);
  // The layout's window clips its children: its drawing area is its allocation, never the
  // children's clip rectangles, which are in its window's coordinates.
  gtk_widget_set_clip(widget, allocation);
}

gboolean Draw(GtkWidget* widget, cairo_t* cr) {
  NativeLook* look = FindLook(widget);
  Color color = System().buttonFace;
  if (look && look->back)
    color = *look->back;
  else if (GtkWidget* owner = gtk_widget_get_parent(widget); owner && GTK_IS_WINDOW(owner)) {
    if (NativeLook* window = FindLook(owner); window && window->back)
      color = *window->back;
  }
  cairo_set_source_rgb(cr, Red(color) / 255.0, Green(color) / 255.0, Blue(color) / 255.0);
  cairo_paint(cr);
  return GTK_WIDGET_CLASS(kennwerk_layout_parent_class)->draw(widget, cr);
}

void kennwerk_layout_class_init(KennwerkLayoutClass* type) {
  GtkWidgetClass* widget = GTK_WIDGET_CLASS(type);
  widget->get_preferred_width = NoPreferredSize;
  widget->get_preferred_height = NoPreferredSize;
  widget->size_allocate = Allocate;
  widget->draw = Draw;
}

void kennwerk_layout_init(KennwerkLayout* layout) {
  gtk_widget_set_has_window(GTK_WIDGET(layout), TRUE);
  gtk_widget_add_events(GTK_WIDGET(layout), GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
}

}  // namespace

GtkWidget* NewLayout() {
  return GTK_WIDGET(g_object_new(kennwerk_layout_get_type(), nullptr));
}

void PlaceChild(GtkWidget* layout, GtkWidget* control) {
  // The layout asks the program's rectangle at its next allocation (AllocateChild).
  if (gtk_widget_get_parent(control) != layout)
    gtk_fixed_put(GTK_FIXED(layout), control, 0, 0);
  gtk_widget_queue_resize(control);
}

}  // namespace tk::gtk
