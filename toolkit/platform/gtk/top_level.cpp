// Top-level windows: GTK windows holding one layout for their controls, fixed at the size the
// program gives grown by the window's zoom (zoom.h). A borderless window is undecorated; its place
// is the one the program computed (the compositor's on Wayland).
// Presses on the window reach the program's window callback as the left-button-down message of
// Windows, a close request from the window manager becomes the toolkit's, and the drag is the
// window manager's move (GDK's own where no window manager runs).
#include <cmath>

#include "toolkit/platform.h"
#include "toolkit/platform/gtk/layout.h"
#include "toolkit/platform/gtk/native_table.h"
#include "toolkit/platform/gtk/presses.h"
#include "toolkit/platform/gtk/program_icon.h"
#include "toolkit/platform/gtk/zoom.h"

namespace tk::platform {
namespace {

using namespace tk::gtk;

// Runs once the main loop has nothing more urgent, so after the window's first frame: decoding the
// icon and handing it to the window manager is no part of showing the window.
gboolean SetProgramIcon(gpointer window) {
  if (GList* icons = ProgramIcons(ScaleOf(GTK_WIDGET(window)).scale))
    gtk_window_set_icon_list(GTK_WINDOW(window), icons);
  return G_SOURCE_REMOVE;
}

gboolean CloseRequested(GtkWidget* window, GdkEvent*, gpointer) {
  // The program decides; the window is destroyed only when the program closes it.
  core::OnCloseRequest(FromWidget(window));
  return TRUE;
}

}  // namespace

Handle CreateTopLevel(const TopLevelDesc& desc) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  NativeLook& look = LookOf(window);
  look.kind = Kind::Window;  // before the layout goes in: a window of GTK's own needs its theme
  std::string title = ToUtf8(desc.title);
  gtk_window_set_title(GTK_WINDOW(window), title.c_str());
  g_idle_add_full(G_PRIORITY_LOW, SetProgramIcon, g_object_ref(window), g_object_unref);
  gtk_window_set_decorated(GTK_WINDOW(window), !desc.borderless);
  gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
  GtkWidget* layout = NewLayout();
  gtk_container_add(GTK_CONTAINER(window), layout);
  gtk_widget_show(layout);
  look.layout = layout;
  FollowZoom(window);
  PlaceTopLevel(window, desc.rect);
  ApplyStyle(window);
  LookOf(layout).kind = Kind::Container;
  g_signal_connect(window, "delete-event", G_CALLBACK(CloseRequested), nullptr);
  ReportPresses(layout, window);
  TrackFocus(window);
  if (desc.visible)
    ShowTopLevel(FromWidget(window));
  return FromWidget(window);
}

void SetTopLevelColor(Handle window, Color color) {
  NativeLook& look = LookOf(ToWidget(window));
  look.back = color;
  ApplyStyle(ToWidget(window));
  if (look.layout)
    gtk_widget_queue_draw(look.layout);
}

void ShowTopLevel(Handle window) {
  gtk_window_deiconify(GTK_WINDOW(ToWidget(window)));
  gtk_window_present(GTK_WINDOW(ToWidget(window)));
}

void MinimizeTopLevel(Handle window) {
  gtk_window_iconify(GTK_WINDOW(ToWidget(window)));
}

// An undecorated X11 window gets no shadow from GTK; whether the window manager or compositor
// draws one is its own choice. Double presses always arrive as plain presses here, as on Windows
// once the drop shadow style has replaced the double-click one.
void SetDropShadowClassStyle(Handle) {}

// In the screen's layout units (lifetime.cpp's ScreenSize); always (0, 0) on Wayland, where a
// program cannot know its window's place.
Point TopLevelPosition(Handle window) {
  int x = 0;
  int y = 0;
  gtk_window_get_position(GTK_WINDOW(ToWidget(window)), &x, &y);
  double text = TextScale();
  return {int(std::lround(x / text)), int(std::lround(y / text))};
}

Point PointerInClient(Handle window) {
  GtkWidget* widget = ToWidget(window);
  GdkWindow* native = gtk_widget_get_window(widget);
  GdkDisplay* display = gtk_widget_get_display(widget);
  GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
  if (!native || !seat)
    return {-1, -1};
  double x = 0;
  double y = 0;
  gdk_window_get_device_position_double(native, gdk_seat_get_pointer(seat), &x, &y, nullptr);
  Point at = LayoutPoint(LookOf(widget).layout, x, y);
  Rect client = LookOf(widget).rect;
  return {at.x >= 0 && at.x < client.width ? at.x : -1,
          at.y >= 0 && at.y < client.height ? at.y : -1};
}

void BeginWindowDrag(Handle window) {
  GdkEvent* press = gtk_get_current_event();
  int rootX = 0;
  int rootY = 0;
  guint32 time = GDK_CURRENT_TIME;
  if (press) {
    double x = 0;
    double y = 0;
    gdk_event_get_root_coords(press, &x, &y);
    rootX = int(x);
    rootY = int(y);
    time = gdk_event_get_time(press);
    gdk_event_free(press);
  }
  gtk_window_begin_move_drag(GTK_WINDOW(ToWidget(window)), 1, rootX, rootY, time);
}

}  // namespace tk::platform
