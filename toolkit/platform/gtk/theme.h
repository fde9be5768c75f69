// The user's GTK theme, read only when something of GTK's own is about to show. Kennwerk's
// windows take nothing from a theme (every control has a style sheet that sets each property a
// theme could draw with, style.cpp), and reading the theme is the largest single cost of a GTK
// program's start-up, in time and in memory. So GTK starts on an empty theme of ours, and the
// user's theme is added the first time GTK makes a window or popover of its own: a dialog, a
// field's context menu, the emoji chooser, a drag icon. That is as the first widget is put into
// it, before anything in it is styled. It is the theme the user named in GTK_THEME, if any, and
// else the one GTK's settings name, followed as they change.
#pragma once

#include <string>

namespace tk::gtk {

struct ThemeName {
  std::string name;
  std::string variant;  // "" for the theme's default
};

// The theme in use: the one named in GTK_THEME ("name" or "name:variant"), which GTK prefers to
// its settings, or else the one the settings name.
ThemeName ThemeInUse();

// Before GTK's settings are first read, which reads the theme. Once per process: the theme GTK
// holds outlives the toolkit.
void DeferTheme();

// True once the user's theme has been read.
bool UserThemeRead();

}  // namespace tk::gtk
