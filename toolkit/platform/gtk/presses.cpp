#include "toolkit/platform/gtk/presses.h"

#include "toolkit/platform.h"
#include "toolkit/platform/gtk/zoom.h"

namespace tk::gtk {
namespace {

// Windows' wParam for a left press (MK_LBUTTON) and lParam (x in the low word, y in the high).
constexpr std::uintptr_t kLeftButtonFlag = 1;

gboolean Pressed(GtkWidget* surface, GdkEventButton* press, gpointer target) {
  if (press->type != GDK_BUTTON_PRESS || press->button != 1)
    return FALSE;
  Point at = LayoutPoint(surface, press->x, press->y);
  auto x = std::uint16_t(at.x);
  auto y = std::uint16_t(at.y);
  core::OnWindowMessage(FromWidget(static_cast<GtkWidget*>(target)), kMessageLeftButtonDown,
                        kLeftButtonFlag, std::intptr_t(x) | (std::intptr_t(y) << 16));
  return TRUE;
}

}  // namespace

void ReportPresses(GtkWidget* surface, GtkWidget* target) {
  g_signal_connect(surface, "button-press-event", G_CALLBACK(Pressed), target);
}

}  // namespace tk::gtk
