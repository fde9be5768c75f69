// The keyboard table's shortcuts: a chord presses its button exactly as the mouse does, only with
// its own modifiers and focus, not behind a requester, and readers find it on the button. (Where
// a mouse could not press, a shortcut is refused as a reader's press is: accessibility_test.)
#include "toolkit/core/keyboard.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/toolkit/event_log.h"
#include "toolkit/core/accessibility.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/window.h"
#include "toolkit/platform.h"
#include "toolkit/platform/headless/script.h"

namespace {

using namespace tk;
using test::Calls;
using test::Logged;
using E = EventType;

constexpr WindowId kWindow{0};
constexpr ControlId kButton{1};
constexpr ControlId kField{2};
constexpr ControlId kNotes{3};
constexpr ControlId kPanel{4};
constexpr ControlId kInnerButton{5};
// kButton covers x 10..59 and y 10..39, so (30, 20) lies inside it.
constexpr Point kOnButton{30, 20};  // window coordinates, inside kButton

constexpr KeyChord kCtrlS{.key = Key::Letter, .letter = 'S', .control = true};
constexpr KeyChord kCtrlShiftC{.key = Key::Letter, .letter = 'C', .control = true, .shift = true};
constexpr KeyChord kEnter{.key = Key::Enter};
// These three chords are registered nowhere; each is one modifier or one letter away from Ctrl S,
// and they serve only as near misses.
constexpr KeyChord kCtrlShiftS{.key = Key::Letter, .letter = 'S', .control = true, .shift = true};
constexpr KeyChord kCtrlAltS{.key = Key::Letter, .letter = 'S', .control = true, .alt = true};
constexpr KeyChord kCtrlC{.key = Key::Letter, .letter = 'C', .control = true};

class KeyboardTest : public ::testing::Test {
 protected:
  // Logged<N> records N, so a test can tell which handler ran from Calls().front().handler. Ctrl S
  // presses kButton anywhere, Enter presses kButton only while kNotes has focus, and Ctrl Shift C
  // presses the button inside the container.
  KeyboardTest() {
    Calls().clear();
    OpenWindow(kWindow, {0, 0, 300, 200}, u"Test");
    CreateCanvas(kButton, {10, 10, 50, 30});
    CreateEdit(kField, {10, 50, 100, 20}, u"");
    CreateEdit(kNotes, {10, 80, 100, 40}, u"", {.multiLine = true});
    CreateContainer(kPanel, {150, 10, 100, 50});
    CreateCanvas(kInnerButton, {0, 0, 40, 20});
    CloseContainer();
    SetAccessible(kButton, AccessibleRole::PushButton, u"Knopf");
    SetAccessible(kInnerButton, AccessibleRole::PushButton, u"innen");
    // Bound without a type, Logged<1> runs for every event of kButton, while 2 and 3 run only for
    // Click and LeftButtonDown.
    BindControlEvent(kButton, Logged<1>);
    BindControlEvent(kButton, Logged<2>, E::Click);
    BindControlEvent(kButton, Logged<3>, E::LeftButtonDown);
    BindControlEvent(kInnerButton, Logged<4>);
    AddKeyboardShortcut(kWindow, {.chord = kCtrlS, .button = kButton});
    // The focusIn field limits this Enter shortcut to times when kNotes is the active control.
    AddKeyboardShortcut(kWindow, {.chord = kEnter, .button = kButton, .focusIn = kNotes});
    AddKeyboardShortcut(kWindow, {.chord = kCtrlShiftC, .button = kInnerButton});
  }

  headless::Session session_;
};

// The next `count` queued events, as WaitEvent hands them to the program.
std::vector<E> Queued(int count) {
  // EventKind reads the type of the event that the last WaitEvent handed out.
  std::vector<E> types;
  for (int i = 0; i < count; ++i) {
    WaitEvent();
    types.push_back(EventKind());
  }
  return types;
}

TEST_F(KeyboardTest, AShortcutRunsWhatAMousePressAndReleaseRunInTheSameOrder) {
  headless::MovePointer(kWindow, kOnButton);
  WaitEvent();  // the enter, queued
  // Clearing here keeps the enter event's handler call out of the recorded mouse sequence.
  Calls().clear();
  headless::PressLeft();
  headless::ReleaseLeft();
  const std::vector<test::Call> mouse = Calls();
  ASSERT_EQ(mouse.size(), 5u);  // down (two handlers), up, click (two handlers)
  EXPECT_EQ(Queued(3), (std::vector<E>{E::LeftButtonDown, E::LeftButtonUp, E::Click}));

  Calls().clear();
  headless::PressKey(kCtrlS);
  // The shortcut must give the very same handler calls as the mouse sequence, in the same order,
  // and queue the same three events.
  EXPECT_EQ(Calls(), mouse);
  EXPECT_EQ(Queued(3), (std::vector<E>{E::LeftButtonDown, E::LeftButtonUp, E::Click}));

  SetActiveControl(kNotes);
  Calls().clear();
  // kNotes is multi-line, so without the shortcut this newline would be typed into it.
  headless::Type(u"\n");
  EXPECT_EQ(Calls(), mouse) << "Enter in the field it holds for";
  EXPECT_EQ(GetControlText(kNotes), u"") << "taken, so no line break is typed";
}

// what labels the case in test names and in failure output; focus is the control made active
// before the chord is pressed.
struct Unheld {
  const char* what;
  KeyChord key;
  ControlId focus;
};

// PrintTo lets gtest show a parameter by its label rather than as raw bytes.
void PrintTo(const Unheld& unheld, std::ostream* out) {
  *out << unheld.what;
}

class ShortcutUnheldTest : public KeyboardTest, public ::testing::WithParamInterface<Unheld> {};

TEST_P(ShortcutUnheldTest, OtherKeysModifiersAndPlacesPressNothing) {
  SetActiveControl(GetParam().focus);
  Calls().clear();
  headless::PressKey(GetParam().key);
  EXPECT_TRUE(Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortcutUnheldTest,
    ::testing::Values(Unheld{"S alone", {.key = Key::Letter, .letter = 'S'}, kField},
                      Unheld{"Ctrl Shift S", kCtrlShiftS, kField},
                      Unheld{"Ctrl Alt S", kCtrlAltS, kField}, Unheld{"Ctrl C", kCtrlC, kField},
                      Unheld{"Enter in another field", kEnter, kField},
                      Unheld{"Shift Enter", {.key = Key::Enter, .shift = true}, kNotes}),
    [](const ::testing::TestParamInfo<Unheld>& param) {
      // Test names may not hold spaces, so "Ctrl Shift S" becomes "CtrlShiftS".
      std::string name = param.param.what;
      std::erase(name, ' ');
      return name;
    });

TEST_F(KeyboardTest, EnterWhereNoShortcutHoldsReachesTheField) {
  constexpr ControlId kOtherNotes{6};
  // kOtherNotes is multi-line, and no shortcut names it as its focus.
  CreateEdit(kOtherNotes, {10, 130, 100, 40}, u"", {.multiLine = true});
  SetActiveControl(kOtherNotes);
  Calls().clear();
  headless::Type(u"a\nb");
  // The typed newline is stored as "\r\n" between the two letters.
  EXPECT_EQ(GetControlText(kOtherNotes), u"a\r\nb");
  EXPECT_TRUE(Calls().empty());
}

TEST_F(KeyboardTest, TheFirstShortcutThatHoldsActs) {
  // Both new shortcuts come after the fixture's; the first holds for kNotes and the second holds
  // anywhere.
  AddKeyboardShortcut(kWindow, {.chord = kEnter, .button = kInnerButton, .focusIn = kNotes});
  AddKeyboardShortcut(kWindow, {.chord = kEnter, .button = kInnerButton});
  SetActiveControl(kField);
  headless::PressKey(kEnter);
  // In kField the fixture's Enter and the first new one, both limited to kNotes, do not hold, so
  // the third presses kInnerButton, and handler 4 runs.
  ASSERT_FALSE(Calls().empty()) << "the one for anywhere";
  EXPECT_EQ(Calls().front().handler, 4);
  SetActiveControl(kNotes);
  Calls().clear();
  headless::PressKey(kEnter);
  ASSERT_FALSE(Calls().empty());
  // In kNotes the fixture's Enter for kButton was added first, so kButton is pressed, and its
  // first call comes from handler 3.
  EXPECT_EQ(Calls().front().handler, 3) << "the one added first for the notes";
}

TEST_F(KeyboardTest, BehindARequesterNoShortcutPressesAndItsKeysAreStillTaken) {
  // While the requester is over the window, every chord here, shortcut or Enter, must run no
  // handler.
  RequesterOver dialog(kWindow);
  SetActiveControl(kNotes);
  Calls().clear();
  for (KeyChord key : {kCtrlS, kCtrlShiftC})
    headless::PressKey(key);
  headless::Type(u"\n");
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(GetControlText(kNotes), u"") << "a refused Enter is no line break either";
}

TEST_F(KeyboardTest, ReadersFindEachButtonsShortcut) {
  const auto shortcut = [](ControlId control) {
    // The shortcut comes from the accessibility description that readers get for the control's
    // handle.
    return core::DescribeAccessible(ControlHandle(control)).shortcut;
  };
  // kButton has Ctrl S and Enter; Ctrl S was added first.
  EXPECT_EQ(shortcut(kButton), kCtrlS) << "the first one added for it";
  EXPECT_EQ(shortcut(kInnerButton), kCtrlShiftC);
  EXPECT_EQ(shortcut(kNotes), std::nullopt);
}

}  // namespace
