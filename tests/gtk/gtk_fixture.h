// A toolkit on the real GTK platform with one shown window (number 0) for a test, and the ways a
// test waits for GTK: polling the main loop for a condition, never sleeping for a guess.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/core/controls.h"
#include "toolkit/core/toolkit.h"
#include "toolkit/core/window.h"
#include "toolkit/platform/gtk/gtk.h"

namespace kennwerk_test {

// Runs the main loop until `done` holds; false when it still does not after `limitMs`.
bool PollUntil(const std::function<bool()>& done, int limitMs = 20000);

// Delivers key presses (and releases) of `keys` to the window, as the keyboard would, in order
// and before this returns.
void TypeKeys(GtkWidget* window, std::u16string_view keys);

// A helper program run beside the test while the main loop goes on (so that it can talk to this
// process, as xclip and xdotool do); its standard output and exit status.
struct HelperRun {
  std::string output;
  int status = -1;
};
HelperRun RunHelper(const std::vector<std::string>& arguments);

// The widget as GTK draws it, 0xAARRGGBB pixels row by row.
std::vector<std::uint32_t> Picture(GtkWidget* widget);

// True once the widget has been drawn again, which is after GTK has restyled and laid it out.
bool Redrawn(GtkWidget* widget);

// The top-level GTK window of type `type` that is shown now, or null.
GtkWidget* ShownWindowOfType(GType type);

class GtkWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tk::InitToolkit();
    tk::OpenWindow(kWindow, {100, 100, 400, 300}, u"Kennwerk test", {.borderless = true});
    tk::ShowWindow(kWindow);
  }
  void TearDown() override { tk::ShutdownToolkit(); }

  static GtkWidget* Widget(tk::ControlId control) {
    return tk::gtk::ToWidget(tk::ControlHandle(control));
  }
  static GtkWidget* WindowWidget() { return tk::gtk::ToWidget(tk::WindowHandle(kWindow)); }

 public:
  static constexpr tk::WindowId kWindow{0};
};

}  // namespace kennwerk_test
