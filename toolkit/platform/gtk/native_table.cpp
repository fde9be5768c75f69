/*
 * Keeps one table for the process, built on the first call to Native; LookOf adds a default entry
 * for an unknown widget, while FindLook never adds one.
 */
#include "toolkit/platform/gtk/native_table.h"

namespace tk::gtk {

NativeTable& Native() {
  static NativeTable table;
  return table;
}

NativeLook& LookOf(GtkWidget* widget) {
  return Native().looks[widget];
}

NativeLook* FindLook(GtkWidget* widget) {
  auto found = Native().looks.find(widget);
  return found == Native().looks.end() ? nullptr : &found->second;
}

void ForgetLook(GtkWidget* widget) {
  auto found = Native().looks.find(widget);
  if (found == Native().looks.end())
    return;
  Native().looks.erase(found);
}

}  // namespace tk::gtk
