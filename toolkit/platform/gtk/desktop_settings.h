// The desktop's settings on GTK. High contrast is a high-contrast theme in use (HighContrast,
// HighContrastInverse, or any theme whose name says HighContrast, as the desktop's settings name
// one when the user turns high contrast on); its colours are the theme's as a style context
// resolves them. Animations are the user's gtk-enable-animations: the platform sets GTK's own
// setting off for its own reasons (lifetime.cpp), so the user's value is the one GTK read before
// that, or the one the X settings manager announces since.
#pragma once

namespace tk::gtk {

// Reads the settings into the platform's table, before any widget is made, and from the first
// call on follows their changes for the rest of the process: the theme's name as GTK's settings
// notify it, animations as the X settings manager announces them. A change restyles every widget
// whose colours are the system's, then reaches the core.
void FollowDesktopSettings();

}  // namespace tk::gtk
