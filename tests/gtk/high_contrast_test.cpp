// The program's window under a high-contrast GTK theme: named in GTK_THEME, HighContrastInverse
// shows a dark window with light text; chosen in GTK's settings while the program runs, it
// recolours the window at once, and the normal look comes back whole with another theme. Each
// test needs a process of its own (as ctest runs them): GTK reads GTK_THEME once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/startup.h"
#include "password/window_ids.h"
#include "tests/gtk/gtk_fixture.h"
#include "tests/window_points.h"
#include "toolkit/core/desktop.h"
#include "toolkit/core/desktop_settings.h"

namespace kennwerk_test {
namespace {

using password::MainWindow;

// The whole program's window, started in this process as the program starts it.
class HighContrastWindow : public ::testing::Test {
 protected:
  void Start(const char* theme) {
    first_ = g_strcmp0(g_getenv("GTK_THEME"), "Kennwerk-Unthemed") != 0;
    if (first_ && theme)
      g_setenv("GTK_THEME", theme, TRUE);
    else if (first_)
      g_unsetenv("GTK_THEME");
    app::StartKennwerk();
    window_ = tk::gtk::ToWidget(tk::WindowHandle(MainWindow));
  }
  void TearDown() override { tk::ShutdownToolkit(); }

  // The window's pixel at a point of its client area, once it has been drawn again.
  tk::Color Pixel(tk::Point point) {
    EXPECT_TRUE(Redrawn(window_));
    const std::vector<std::uint32_t> picture = Picture(window_);
    return tk::FromPixel(picture[std::size_t(point.y) * 730 + std::size_t(point.x)]);
  }

  // The lightest pixel of the length caption "Anzahl eingeben".
  double LightestCaption() {
    EXPECT_TRUE(Redrawn(window_));
    const std::vector<std::uint32_t> picture = Picture(window_);
    double lightest = 0;
    for (int y = 88; y < 106; ++y) {
      for (int x = 450; x < 555; ++x) {
        lightest = std::max(lightest, tk::Luminance(tk::FromPixel(picture[y * 730 + x])));
      }
    }
    return lightest;
  }

  bool first_ = false;
  GtkWidget* window_ = nullptr;
};

TEST_F(HighContrastWindow, HighContrastInverseShowsADarkWindowWithLightText) {
  Start("HighContrastInverse");
  if (!first_)
    GTEST_SKIP() << "GTK started earlier in this process; ctest gives each test its own";
  ASSERT_TRUE(tk::Desktop().highContrast);
  const tk::Color panel = Pixel(kClientPanelEmpty);
  EXPECT_LT(tk::Luminance(panel), 0.1) << "panel 0x" << std::hex << panel;
  const double text = LightestCaption();
  EXPECT_GT(text, 0.8) << "the caption is not light";
  EXPECT_GE((text + 0.05) / (tk::Luminance(panel) + 0.05), 7.0);
}

TEST_F(HighContrastWindow, ThemeChosenWhileRunningRecoloursTheWindowAndBack) {
  Start(nullptr);
  if (!first_)
    GTEST_SKIP() << "GTK started earlier in this process; ctest gives each test its own";
  ASSERT_FALSE(tk::Desktop().highContrast);
  ASSERT_EQ(Pixel(kClientPanelEmpty), tk::Grey(255));
  ASSERT_TRUE(Redrawn(window_));
  const std::vector<std::uint32_t> normal = Picture(window_);

  GtkSettings* settings = gtk_settings_get_default();
  gchar* before = nullptr;
  g_object_get(settings, "gtk-theme-name", &before, nullptr);
  g_object_set(settings, "gtk-theme-name", "HighContrastInverse", nullptr);
  EXPECT_TRUE(tk::Desktop().highContrast);
  EXPECT_LT(tk::Luminance(Pixel(kClientPanelEmpty)), 0.1);
  EXPECT_GT(LightestCaption(), 0.8);

  g_object_set(settings, "gtk-theme-name", before, nullptr);
  g_free(before);
  EXPECT_FALSE(tk::Desktop().highContrast);
  ASSERT_TRUE(Redrawn(window_));
  EXPECT_TRUE(Picture(window_) == normal) << "the normal look did not come back whole";
}

}  // namespace
}  // namespace kennwerk_test
