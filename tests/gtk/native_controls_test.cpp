// The GTK widgets behave as the toolkit relies on: focus changes reach the handlers inside
// Focus, also on a display without a window manager; the digit filter applies to typing only;
// read-only fields take nothing; Tab follows the toolkit's order; fields centre their text with
// the real font; multi-line fields scroll with the wheel; children are placed and clipped exactly
// where the program put them.
#include <utility>

#include "app/chrome.h"
#include "tests/gtk/gtk_fixture.h"
#include "toolkit/core/events.h"
#include "toolkit/draw/fonts.h"
#include "toolkit/services/clipboard.h"

namespace kennwerk_test {
namespace {

using tk::ControlId;
using tk::EventType;
using Seen = std::vector<std::pair<int, EventType>>;

// Each test clears this after its setup, so focus moves made while building the controls are not
// counted.
Seen seen;

// The same handler is bound to several controls. It keeps only focus events and ignores every
// other kind.
int RecordFocus() {
  if (tk::EventKind() == EventType::FocusGained || tk::EventKind() == EventType::FocusLost)
    seen.emplace_back(tk::EventControl().value, tk::EventKind());
  return 0;
}

std::u16string TextOf(ControlId control) {
  return tk::GetControlText(control);
}

void Paste(GtkWidget* entry) {
  // GTK fetches the clipboard asynchronously, so a pasted text appears only after the main loop
  // has run; this is why the tests poll for it.
  g_signal_emit_by_name(entry, "paste-clipboard");
}

using NativeControls = GtkWindowTest;

TEST_F(NativeControls, FocusChangesReachTheHandlersBeforeSetActiveControlReturns) {
  tk::CreateEdit(ControlId{1}, {10, 10, 100, 24}, u"");
  tk::CreateEdit(ControlId{2}, {10, 40, 100, 24}, u"", {.multiLine = true});
  for (int id : {1, 2})
    tk::BindControlEvent(ControlId{id}, RecordFocus);
  seen.clear();

  // Nothing polls between SetActiveControl and the check, so the handlers must have run inside the
  // call.
  tk::SetActiveControl(ControlId{1});
  EXPECT_EQ(seen, (Seen{{1, EventType::FocusGained}}));
  tk::SetActiveControl(ControlId{2});
  EXPECT_EQ(
      seen,
      (Seen{{1, EventType::FocusGained}, {1, EventType::FocusLost}, {2, EventType::FocusGained}}));
  tk::SetActiveControl(ControlId{2});
  EXPECT_EQ(seen.size(), 3u) << "focusing the focused field again reports nothing";
  EXPECT_EQ(gtk_window_get_focus(GTK_WINDOW(WindowWidget())), Widget(ControlId{2}));
  EXPECT_EQ(tk::ActiveControl(), ControlId{2});
}

// The program moves the focus to a label so that the field that had it loses it and applies its
// rules before a value is read; GTK's labels take no focus of their own.
TEST_F(NativeControls, FocusOnALabelTakesItFromTheField) {
  tk::CreateEdit(ControlId{1}, {10, 10, 100, 24}, u"");
  tk::CreateLabel(ControlId{2}, {10, 40, 100, 24}, u"Anzahl");
  tk::BindControlEvent(ControlId{1}, RecordFocus);
  tk::SetActiveControl(ControlId{1});
  seen.clear();

  // A GTK label takes no focus, so the test checks only that field 1 no longer holds the window's
  // focus.
  tk::SetActiveControl(ControlId{2});
  EXPECT_EQ(seen, (Seen{{1, EventType::FocusLost}}));
  EXPECT_NE(gtk_window_get_focus(GTK_WINDOW(WindowWidget())), Widget(ControlId{1}));
  tk::SetActiveControl(ControlId{1});
  EXPECT_EQ(seen, (Seen{{1, EventType::FocusLost}, {1, EventType::FocusGained}}));
}

bool Active(GtkWidget* window) {
  return gtk_window_is_active(GTK_WINDOW(window));
}

TEST_F(NativeControls, FieldLosesTheFocusWithTheWindowsActivationAndGetsItBack) {
  tk::CreateEdit(ControlId{1}, {10, 10, 100, 24}, u"");
  tk::BindControlEvent(ControlId{1}, RecordFocus);
  // Waits for activation first, so the FocusLost that follows comes from the switch of windows and
  // not from the startup.
  ASSERT_TRUE(PollUntil([] { return Active(WindowWidget()); }));
  tk::SetActiveControl(ControlId{1});
  seen.clear();

  tk::OpenWindow(tk::WindowId{1}, {0, 0, 50, 50}, u"other", {.borderless = true});
  GtkWidget* other = tk::gtk::ToWidget(tk::WindowHandle(tk::WindowId{1}));
  // Another window takes the focus, as when the user switches to another application.
  gdk_window_focus(gtk_widget_get_window(other), GDK_CURRENT_TIME);
  // Both conditions are polled because the two windows' activation changes arrive as separate
  // events.
  ASSERT_TRUE(PollUntil([&] { return Active(other) && !Active(WindowWidget()); }));
  EXPECT_EQ(seen, (Seen{{1, EventType::FocusLost}}));

  gdk_window_focus(gtk_widget_get_window(WindowWidget()), GDK_CURRENT_TIME);
  ASSERT_TRUE(PollUntil([] { return Active(WindowWidget()); }));
  EXPECT_EQ(seen, (Seen{{1, EventType::FocusLost}, {1, EventType::FocusGained}}));
  // After reactivation the toolkit's active control is still field 1.
  EXPECT_EQ(tk::ActiveControl(), ControlId{1});
  tk::CloseWindow(tk::WindowId{1});
}

TEST_F(NativeControls, TabAndShiftTabFollowTheToolkitsOrderNotGtks) {
  // Created out of screen order: the toolkit's order is the creation order.
  tk::CreateEdit(ControlId{1}, {10, 100, 100, 24}, u"");
  tk::CreateEdit(ControlId{2}, {10, 10, 100, 24}, u"");
  tk::CreateEdit(ControlId{3}, {10, 50, 100, 24}, u"");
  // Creation order is 1, 2, 3. From 2, Tab finds 3 disabled and wraps to 1.
  tk::DisableControl(ControlId{3}, true);
  tk::SetActiveControl(ControlId{1});
  TypeKeys(WindowWidget(), u"\t");
  EXPECT_EQ(tk::ActiveControl(), ControlId{2});
  TypeKeys(WindowWidget(), u"\t");
  EXPECT_EQ(tk::ActiveControl(), ControlId{1}) << "the disabled field is skipped, the order wraps";
  EXPECT_EQ(TextOf(ControlId{1}), u"") << "Tab never reaches a field as a key";
}

TEST_F(NativeControls, DigitsOnlyFieldRefusesTypedLettersButTakesPastedOnes) {
  tk::CreateEdit(ControlId{1}, {10, 10, 100, 24}, u"", {.digitsOnly = true});
  tk::CreateEdit(ControlId{2}, {10, 40, 100, 24}, u"");
  tk::SetActiveControl(ControlId{1});
  // Trace: '4' is kept, 'a' is refused, '2' is kept, '-' is refused, leaving "42".
  TypeKeys(WindowWidget(), u"4a2-");
  EXPECT_EQ(TextOf(ControlId{1}), u"42");

  ASSERT_TRUE(tk::SetClipboardText(u"x9", tk::ClipboardPrivacy::Ordinary));
  // The paste bypasses the filter: "x9" lands after "42", where typing left the cursor, giving
  // "42x9".
  Paste(Widget(ControlId{1}));
  EXPECT_TRUE(PollUntil([] { return TextOf(ControlId{1}) == u"42x9"; })) << "pasted text is taken";

  tk::SetActiveControl(ControlId{2});
  // The same keys in a field without digitsOnly keep every character, so the refusal above comes
  // from the filter and not from TypeKeys.
  TypeKeys(WindowWidget(), u"4a2-");
  EXPECT_EQ(TextOf(ControlId{2}), u"4a2-");
}

TEST_F(NativeControls, ReadOnlyFieldsTakeNeitherTypingNorPasting) {
  tk::CreateEdit(ControlId{1}, {10, 10, 100, 24}, u"kept", {.readOnly = true});
  tk::CreateEdit(ControlId{2}, {10, 40, 100, 50}, u"kept too",
                 {.multiLine = true, .readOnly = true});
  tk::CreateEdit(ControlId{3}, {10, 100, 100, 24}, u"");
  ASSERT_TRUE(tk::SetClipboardText(u"x9", tk::ClipboardPrivacy::Ordinary));
  // Each read-only field gets typed keys and a paste, one single-line and one multi-line field.
  for (int id : {1, 2}) {
    tk::SetActiveControl(ControlId{id});
    TypeKeys(WindowWidget(), u"ab");
    Paste(Widget(ControlId{id}));
  }
  // A paste into a writable field after them: once it has arrived, so would theirs have.
  tk::SetActiveControl(ControlId{3});
  Paste(Widget(ControlId{3}));
  ASSERT_TRUE(PollUntil([] { return TextOf(ControlId{3}) == u"x9"; }));
  EXPECT_EQ(TextOf(ControlId{1}), u"kept");
  EXPECT_EQ(TextOf(ControlId{2}), u"kept too");
}

TEST_F(NativeControls, MultiLineFieldsHandTheirLinesOverWithCarriageReturns) {
  tk::CreateEdit(ControlId{1}, {10, 10, 200, 60}, u"", {.multiLine = true});
  // CRLF goes in and comes back as CRLF, and it is counted as a single break: two lines, not
  // three.
  tk::SetControlText(ControlId{1}, u"eins\r\nzwei");
  EXPECT_EQ(TextOf(ControlId{1}), u"eins\r\nzwei");
  EXPECT_EQ(tk::EditLineCount(ControlId{1}), 2);
}

TEST_F(NativeControls, CenterEditVerticallyUsesTheFieldsRealFont) {
  tk::FontHandle font = tk::LoadFont(tk::FontId{1}, u"Segoe Ui", 12, tk::kFontProofQuality);
  ASSERT_NE(font, 0);
  tk::CreateEdit(ControlId{1}, {1, 1, 583, 53}, u"Verwendung, Hinweis eingeben",
                 {.multiLine = true, .centered = true});
  tk::SetControlFont(ControlId{1}, font);
  int lineHeight = tk::MeasureText(font, u"ABC").height;
  ASSERT_GT(lineHeight, 16) << "a 12-point face at 96 dpi is 16 pixels high plus its leading";

  app::CenterEditVertically(ControlId{1});
  GtkTextView* view = GTK_TEXT_VIEW(Widget(ControlId{1}));
  // Example: with a 19-pixel line, the top margin is (53 - 19) / 2 = 17, so the bottom margin must
  // be 53 - 17 - 19 - 4 = 13.
  EXPECT_EQ(gtk_text_view_get_top_margin(view), (53 - lineHeight) / 2);
  EXPECT_EQ(
      gtk_text_view_get_top_margin(view) + lineHeight + 4 + gtk_text_view_get_bottom_margin(view),
      53);
}

// Lines the field cannot show are scrolled to with the wheel, as in a Windows edit field.
TEST_F(NativeControls, MultiLineFieldsScrollTheirLinesWithTheWheel) {
  // Six lines in a 53-pixel field cannot all show. The adjustment's upper bound exceeds its page
  // only after layout, hence the poll.
  tk::CreateEdit(ControlId{1}, {10, 10, 300, 53}, u"", {.multiLine = true, .centered = true});
  tk::SetControlText(ControlId{1}, u"1\r\n2\r\n3\r\n4\r\n5\r\n6");
  GtkAdjustment* lines = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(Widget(ControlId{1})));
  ASSERT_TRUE(PollUntil(
      [&] { return gtk_adjustment_get_upper(lines) > gtk_adjustment_get_page_size(lines); }));
  double before = gtk_adjustment_get_value(lines);
  ASSERT_TRUE(Redrawn(WindowWidget())) << "on the screen, where the wheel reaches it";
  tk::Point window = tk::WindowPosition(kWindow);
  // Window point (100, 30) lies inside the field's rectangle from x 10 to 310 and y 10 to 63.
  // Button 5 is X11's wheel down, and --sync waits until the pointer has moved.
  ASSERT_EQ(RunHelper({"xdotool", "mousemove", "--sync", std::to_string(window.x + 100),
                       std::to_string(window.y + 30), "click", "5"})
                .status,
            0);
  EXPECT_TRUE(PollUntil([&] { return gtk_adjustment_get_value(lines) > before; }))
      << "a wheel notch down scrolls the lines";
}

TEST_F(NativeControls, ChildrenGetExactlyTheirRectanglesAndLabelsLetPressesThrough) {
  // The label inside the 40 by 20 container starts at -5 and is 100 wide, so it sticks out on both
  // sides. It only shows within the container if the container clips.
  tk::CreateContainer(ControlId{1}, {20, 30, 40, 20});
  tk::CreateLabel(ControlId{2}, {-5, 5, 100, 8}, u"Titel & _mehr", {.centerVertically = true});
  tk::CloseContainer();
  tk::CreateImageView(ControlId{3}, {10, 60, 26, 30}, 0);
  // GTK 3 gives an unallocated widget a width of 1, so a larger width means layout has run.
  ASSERT_TRUE(PollUntil([] { return gtk_widget_get_allocated_width(Widget(ControlId{2})) > 1; }));
  GtkAllocation label{};
  gtk_widget_get_allocation(Widget(ControlId{2}), &label);
  EXPECT_EQ((std::vector<int>{label.x, label.y, label.width, label.height}),
            (std::vector<int>{-5, 5, 100, 8}))
      << "a label smaller than its text is not grown";
  // The text is kept literally: '&' and '_' are shown as they are, with no mnemonic.
  EXPECT_EQ(std::string(gtk_label_get_text(GTK_LABEL(Widget(ControlId{2})))), "Titel & _mehr");
  EXPECT_TRUE(gtk_widget_get_has_window(Widget(ControlId{1}))) << "a container clips";
  EXPECT_FALSE(gtk_widget_get_has_window(Widget(ControlId{2}))) << "presses go to the parent";
  // The image view asks for button presses itself, unlike the label, whose presses reach its
  // parent.
  EXPECT_TRUE(gtk_widget_get_events(Widget(ControlId{3})) & GDK_BUTTON_PRESS_MASK);
}

TEST_F(NativeControls, BorderlessWindowIsFixedCentredWhereAskedAndUndecorated) {
  GtkWindow* window = GTK_WINDOW(WindowWidget());
  EXPECT_FALSE(gtk_window_get_decorated(window));
  EXPECT_FALSE(gtk_window_get_resizable(window));
  EXPECT_EQ(tk::WindowClientSize(kWindow), (tk::Size{400, 300}));
  // The window's size is polled because it arrives through the display server after showing.
  ASSERT_TRUE(PollUntil([] {
    int width = 0;
    int height = 0;
    gtk_window_get_size(GTK_WINDOW(WindowWidget()), &width, &height);
    return width == 400 && height == 300;
  }));
  EXPECT_EQ(tk::WindowPosition(kWindow), (tk::Point{100, 100}));
}

TEST_F(NativeControls, WindowManagersCloseRequestBecomesTheToolkitsAndLeavesTheWindow) {
  // gtk_window_close sends the same delete event that a window manager's close button does.
  gtk_window_close(GTK_WINDOW(WindowWidget()));
  bool requested = false;
  ASSERT_TRUE(PollUntil([&] {
    // The flag stays true once a CloseRequest has been seen, even if later calls return other
    // events. EventWindow below then still refers to that request, because the poll ends right
    // after it.
    requested = requested || tk::WaitEvent() == int(tk::Event::CloseRequest);
    return requested;
  }));
  EXPECT_EQ(tk::EventWindow(), kWindow);
  EXPECT_TRUE(gtk_widget_get_visible(WindowWidget())) << "the program decides whether it closes";
}

}  // namespace
}  // namespace kennwerk_test
