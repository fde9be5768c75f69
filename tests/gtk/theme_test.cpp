// GTK reads the user's theme only when something of its own is about to show: the program's
// window never needs it, and looks the same with it as without; a theme the user names in
// GTK_THEME is still the one read. Each test needs a process of its own (as ctest runs them),
// since the theme, once read, stays for the process.
#include "toolkit/platform/gtk/theme.h"

#include "tests/gtk/gtk_fixture.h"

namespace kennwerk_test {
namespace {

using tk::ControlId;
using DeferredTheme = GtkWindowTest;

// What the user's theme gives a button of GTK's own that GTK gives none without one.
int ButtonMinimumHeight() {
  GtkWidget* button = g_object_ref_sink(gtk_button_new());
  int height = 0;
  gtk_style_context_get(gtk_widget_get_style_context(button), GTK_STATE_FLAG_NORMAL, "min-height",
                        &height, nullptr);
  g_object_unref(button);
  return height;
}

bool GtkHasATooltipWindow() {
  GList* windows = gtk_window_list_toplevels();
  bool found = false;
  for (GList* each = windows; each && !found; each = each->next)
    found = gtk_window_get_type_hint(GTK_WINDOW(each->data)) == GDK_WINDOW_TYPE_HINT_TOOLTIP;
  g_list_free(windows);
  return found;
}

TEST_F(DeferredTheme, ReadForGtksOwnWindowsOnlyAndChangesNothingOfTheProgramsWindow) {
  tk::CreateLabel(ControlId{1}, {10, 10, 200, 20}, u"Anzahl eingeben", {});
  tk::CreateEdit(ControlId{2}, {10, 40, 200, 30}, u"20", {.centered = true});
  tk::CreateEdit(ControlId{3}, {10, 80, 300, 40}, u"Benutzername", {.multiLine = true});
  tk::CreateEdit(ControlId{4}, {10, 130, 300, 30}, u"Passwort", {.readOnly = true});
  tk::SetActiveControl(ControlId{2});
  gtk_editable_select_region(GTK_EDITABLE(Widget(ControlId{2})), 0, -1);
  ASSERT_TRUE(Redrawn(WindowWidget()));

  // The pointer moving over a field: GTK makes its tooltip window, which shows nothing here.
  tk::Point window = tk::WindowPosition(kWindow);
  ASSERT_EQ(RunHelper({"xdotool", "mousemove", "--sync", std::to_string(window.x + 50),
                       std::to_string(window.y + 50), "mousemove", "--sync",
                       std::to_string(window.x + 60), std::to_string(window.y + 55)})
                .status,
            0);
  ASSERT_TRUE(PollUntil(GtkHasATooltipWindow));

  EXPECT_FALSE(tk::gtk::UserThemeRead()) << "the program's own window needs no theme";
  EXPECT_EQ(ButtonMinimumHeight(), 0);
  std::vector<std::uint32_t> unthemed = Picture(WindowWidget());

  // A field's context menu, as GTK makes it: in a window of its own, before its items are styled.
  GtkWidget* menu = g_object_ref_sink(gtk_menu_new());
  EXPECT_TRUE(tk::gtk::UserThemeRead());
  EXPECT_GT(ButtonMinimumHeight(), 0) << "GTK's own widgets have the theme before they show";
  gtk_widget_destroy(menu);
  g_object_unref(menu);

  ASSERT_TRUE(Redrawn(WindowWidget()));
  EXPECT_TRUE(Picture(WindowWidget()) == unthemed) << "the theme shows through somewhere";
}

// A theme the user names in GTK_THEME, as one forces a theme or its dark variant on a program,
// is the one GTK's own windows get.
class NamedTheme : public GtkWindowTest {
 protected:
  void SetUp() override {
    named_ = g_strcmp0(g_getenv("GTK_THEME"), "Kennwerk-Unthemed") != 0;
    if (named_)
      g_setenv("GTK_THEME", "Adwaita:dark", TRUE);
    GtkWindowTest::SetUp();
  }
  bool named_ = false;
};

TEST_F(NamedTheme, GtksOwnWindowsGetTheThemeTheUserNamed) {
  if (!named_)
    GTEST_SKIP() << "GTK started earlier in this process; ctest gives each test its own";
  GtkWidget* menu = g_object_ref_sink(gtk_menu_new());
  ASSERT_TRUE(tk::gtk::UserThemeRead());
  GtkWidget* dialog = g_object_ref_sink(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  GdkRGBA* background = nullptr;
  gtk_style_context_get(gtk_widget_get_style_context(dialog), GTK_STATE_FLAG_NORMAL,
                        "background-color", &background, nullptr);
  ASSERT_NE(background, nullptr);
  EXPECT_LT(background->red, 0.5) << "the dark variant's window, not the light one's";
  gdk_rgba_free(background);
  gtk_widget_destroy(dialog);
  g_object_unref(dialog);
  gtk_widget_destroy(menu);
  g_object_unref(menu);
}

}  // namespace
}  // namespace kennwerk_test
