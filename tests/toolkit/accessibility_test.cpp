// What a screen reader gets from the core: the accessible press as a mouse press and release,
// the states it reads, nothing pressable behind a requester, and the announcements of Status
// labels.
#include "toolkit/core/accessibility.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/toolkit/event_log.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/keyboard.h"
#include "toolkit/core/window.h"
#include "toolkit/platform.h"
#include "toolkit/platform/headless/script.h"
#include "toolkit/services/requesters.h"

namespace {

using namespace tk;
using test::Calls;
using test::Logged;
using E = EventType;

constexpr WindowId kWindow{0};
constexpr ControlId kButton{1};
constexpr ControlId kPanel{2};
constexpr ControlId kInnerButton{3};
constexpr ControlId kStatus{4};
constexpr ControlId kLabel{5};
constexpr ControlId kInnerStatus{6};
// The button is the canvas at (10, 10) sized 50 x 30, so (30, 20) lies within it.
constexpr Point kOnButton{30, 20};  // window coordinates, inside kButton

// A range source for SetAccessibleRangeSource that returns the same range whatever the control, so
// each field can be checked against a known number.
std::optional<AccessibleRange> FixedRange(GadgetObject&) {
  return AccessibleRange{.value = 7, .minimum = 0, .maximum = 100};
}

class AccessibilityTest : public ::testing::Test {
 protected:
  // kInnerButton and kInnerStatus are made between CreateContainer and CloseContainer, so they
  // belong to kPanel and the cases that disable or hide kPanel reach them; kLabel gets no role.
  AccessibilityTest() {
    Calls().clear();
    OpenWindow(kWindow, {0, 0, 300, 200}, u"Test");
    CreateCanvas(kButton, {10, 10, 50, 30});
    CreateLabel(kStatus, {10, 50, 200, 20}, u"");
    CreateLabel(kLabel, {10, 80, 200, 20}, u"");
    CreateContainer(kPanel, {100, 100, 150, 80});
    CreateCanvas(kInnerButton, {0, 0, 40, 20});
    CreateLabel(kInnerStatus, {0, 30, 100, 20}, u"");
    CloseContainer();
    SetAccessible(kButton, AccessibleRole::PushButton, u"Knopf");
    SetAccessible(kInnerButton, AccessibleRole::PushButton, u"innen");
    SetAccessible(kStatus, AccessibleRole::Status, u"");
    SetAccessible(kInnerStatus, AccessibleRole::Status, u"");
    // Type-specific and all-type handlers, so that their order is part of what is compared.
    BindControlEvent(kButton, Logged<1>);
    BindControlEvent(kButton, Logged<2>, E::Click);
    BindControlEvent(kButton, Logged<3>, E::LeftButtonDown);
    BindControlEvent(kInnerButton, Logged<4>);
  }

  // The events of a mouse press and release over the button, the pointer resting on it before.
  static std::vector<test::Call> MousePressAndRelease() {
    headless::MovePointer(kWindow, kOnButton);
    WaitEvent();  // the enter, queued
    // Handlers run as events are raised, before any WaitEvent, so clearing here drops the enter's
    // calls and keeps only those of the press and release.
    Calls().clear();
    headless::PressLeft();
    headless::ReleaseLeft();
    return Calls();
  }

  // The next `count` queued events, as WaitEvent hands them to the program.
  static std::vector<E> Queued(int count) {
    // Events are taken back one WaitEvent at a time, EventKind giving the type of the one just
    // taken.
    std::vector<E> types;
    for (int i = 0; i < count; ++i) {
      WaitEvent();
      types.push_back(EventKind());
    }
    return types;
  }

  headless::Session session_;
};

TEST_F(AccessibilityTest, PressRaisesWhatAMousePressAndReleaseRaiseInTheSameOrder) {
  // The mouse's calls become the reference for the accessible press, both as handler calls and as
  // queued events.
  const std::vector<test::Call> mouse = MousePressAndRelease();
  ASSERT_EQ(mouse.size(), 5u);  // down (two handlers), up, click (two handlers)
  EXPECT_EQ(Queued(3), (std::vector<E>{E::LeftButtonDown, E::LeftButtonUp, E::Click}));

  headless::MovePointer(kWindow, {200, 20});  // away: a screen reader's press needs no pointer
  WaitEvent();                                // the leave, queued
  Calls().clear();
  // The press returns true when it raised events; the check below needs the same handlers in the
  // same order, and the queue must hold the same three events.
  EXPECT_TRUE(headless::PressAccessible(kButton));
  EXPECT_EQ(Calls(), mouse);
  EXPECT_EQ(Queued(3), (std::vector<E>{E::LeftButtonDown, E::LeftButtonUp, E::Click}));
}

Point& SeenPointer() {
  static Point seen;
  return seen;
}

int RecordPointer() {
  SeenPointer() = {int(GetControlAttribute(EventControl(), kCanvasMouseX)),
                   int(GetControlAttribute(EventControl(), kCanvasMouseY))};
  return 0;
}

TEST_F(AccessibilityTest, PressReportsThePointerInTheMiddleOfTheButton) {
  BindControlEvent(kButton, RecordPointer, E::Click);
  SeenPointer() = {-1, -1};
  headless::PressAccessible(kButton);
  // The button is 50 x 30, so its middle in canvas coordinates is (25, 15), though the pointer was
  // never moved onto it.
  EXPECT_EQ(SeenPointer().x, 25);
  EXPECT_EQ(SeenPointer().y, 15);
}

struct RefusedCase {
  const char* what;
  void (*arrange)();
  ControlId target;
};

// Lets googletest print a case by its description in failure messages.
void PrintTo(const RefusedCase& refused, std::ostream* out) {
  *out << refused.what;
}

class PressRefusedTest : public AccessibilityTest,
                         public ::testing::WithParamInterface<RefusedCase> {};

// A keyboard shortcut presses through the same path, and is refused alike.
TEST_P(PressRefusedTest, WhereAMouseUserCouldNotPressNeitherAReaderNorAShortcutRaisesAnything) {
  constexpr KeyChord kCtrlP{.key = Key::Letter, .letter = 'P', .control = true};
  // The label gets a handler too, so the case that calls it a button would show in Calls if
  // anything were raised for it.
  BindControlEvent(kLabel, Logged<5>);
  // The shortcut targets the same control as the accessible press and is added before arrange
  // runs, so the refusal must hold for a binding made while the control was still usable.
  AddKeyboardShortcut(kWindow, {.chord = kCtrlP, .button = GetParam().target});
  GetParam().arrange();
  Calls().clear();
  EXPECT_FALSE(headless::PressAccessible(GetParam().target));
  headless::PressKey(kCtrlP);
  // Neither the refused accessible press nor the shortcut may reach any bound handler.
  EXPECT_TRUE(Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PressRefusedTest,
    ::testing::Values(
        RefusedCase{"disabled", [] { DisableControl(kButton, true); }, kButton},
        RefusedCase{"hidden", [] { HideControl(kButton, true); }, kButton},
        RefusedCase{"in a hidden container", [] { HideControl(kPanel, true); }, kInnerButton},
        RefusedCase{"in a disabled container", [] { DisableControl(kPanel, true); }, kInnerButton},
        RefusedCase{"a canvas that is not a button",
                    [] { SetAccessible(kButton, AccessibleRole::ProgressBar, u""); }, kButton},
        RefusedCase{"a label called a button",
                    [] { SetAccessible(kLabel, AccessibleRole::PushButton, u"x"); }, kLabel},
        RefusedCase{"no control", [] {}, ControlId{99}}),
    [](const ::testing::TestParamInfo<RefusedCase>& param) {
      // Test names may not contain spaces, so they are removed: "in a hidden container" becomes
      // "inahiddencontainer".
      std::string name = param.param.what;
      std::erase(name, ' ');
      return name;
    });

TEST_F(AccessibilityTest, ScreenReaderReadsRoleNameStatesAndRangeAsTheyAreNow) {
  // Facts reflect the controls' state at the moment of asking, so the later disabling, hiding and
  // range source show without any refresh.
  headless::AccessibleFacts button = headless::AccessibleOf(kButton);
  EXPECT_EQ(button.role, AccessibleRole::PushButton);
  EXPECT_EQ(button.name, u"Knopf");
  EXPECT_TRUE(button.enabled);
  EXPECT_TRUE(button.shown);
  EXPECT_FALSE(button.range.has_value());

  DisableControl(kPanel, true);
  HideControl(kPanel, true);
  // The inner button itself was neither disabled nor hidden; only its container was.
  headless::AccessibleFacts inner = headless::AccessibleOf(kInnerButton);
  EXPECT_FALSE(inner.enabled) << "a disabled container disables what is in it";
  EXPECT_FALSE(inner.shown) << "a hidden container hides what is in it";

  // Before a range source is set, the button reports no range.
  SetAccessibleRangeSource(kButton, FixedRange);
  ASSERT_TRUE(headless::AccessibleOf(kButton).range.has_value());
  EXPECT_EQ(headless::AccessibleOf(kButton).range->value, 7);
  EXPECT_EQ(headless::AccessibleOf(kButton).range->maximum, 100);

  // A control never given SetAccessible reads as no role with an empty name.
  EXPECT_EQ(headless::AccessibleOf(kLabel).role, AccessibleRole::None);
  EXPECT_EQ(headless::AccessibleOf(kLabel).name, u"");
}

TEST_F(AccessibilityTest, StatusLabelsAnnounceEachNewTextWhileShown) {
  // Expected: the first "zu lang", its repeat, and "sichtbar"; the empty text, the plain label and
  // the text set while kPanel hid kInnerStatus add nothing.
  SetControlText(kStatus, u"zu lang");
  SetControlText(kStatus, u"");         // cleared: nothing to say
  SetControlText(kLabel, u"still");     // not a status label
  SetControlText(kStatus, u"zu lang");  // the same message again is news again
  HideControl(kPanel, true);
  SetControlText(kInnerStatus, u"verdeckt");
  HideControl(kPanel, false);
  SetControlText(kInnerStatus, u"sichtbar");
  EXPECT_EQ(headless::Announcements(),
            (std::vector<headless::Announcement>{
                {kStatus, u"zu lang"}, {kStatus, u"zu lang"}, {kInnerStatus, u"sichtbar"}}));
}

// The controls with a role, in creation order: what readers are told of when a requester opens.
const std::vector<ControlId> kWithRoles = {kButton, kStatus, kInnerButton, kInnerStatus};

// Reads enabled for each control of kWithRoles in that order, so the result lines up with the
// list.
std::vector<bool> EnabledAsRead() {
  std::vector<bool> enabled;
  for (ControlId control : kWithRoles)
    enabled.push_back(headless::AccessibleOf(control).enabled);
  return enabled;
}

TEST_F(AccessibilityTest, BehindARequesterNothingIsPressedAndNothingReadsEnabled) {
  {
    // Requesters nest: the inner one closing leaves the outer one in force.
    RequesterOver dialog(kWindow);
    {
      RequesterOver question(kWindow);  // a message box over the dialog
      Calls().clear();
      EXPECT_FALSE(headless::PressAccessible(kButton));
      EXPECT_TRUE(Calls().empty());
      // All four read disabled while a requester is open, those inside kPanel included.
      EXPECT_EQ(EnabledAsRead(), std::vector<bool>(4, false));
      EXPECT_TRUE(headless::AccessibleOf(kButton).shown) << "still on the screen";
    }
    EXPECT_FALSE(headless::PressAccessible(kButton)) << "the dialog is still open";
    // Opening the second requester while the first was open told readers nothing more.
    EXPECT_EQ(headless::AccessibleStateChanges(), kWithRoles) << "told once, as the first opened";
  }
  EXPECT_EQ(EnabledAsRead(), std::vector<bool>(4, true));
  std::vector<ControlId> told = kWithRoles;
  // kWithRoles twice: once as the first requester opened and once as the last one closed.
  told.insert(told.end(), kWithRoles.begin(), kWithRoles.end());
  EXPECT_EQ(headless::AccessibleStateChanges(), told) << "and again as the last closed";
  EXPECT_TRUE(headless::PressAccessible(kButton));
}

TEST_F(AccessibilityTest, TheSystemsRequestersAreOpenOverTheirOwner) {
  // Handed to the headless session, which runs it while each system requester is open, so both
  // checks happen with the requester over kWindow.
  const auto tryToPress = [] {
    EXPECT_FALSE(headless::PressAccessible(kButton));
    EXPECT_FALSE(headless::AccessibleOf(kStatus).enabled);
  };
  headless::AnswerMessageBox(MessageAnswer::Ok, tryToPress);
  MessageRequester(kWindow, u"Info", u"Text", MessageButtons::Ok);
  headless::CancelSaveDialog(tryToPress);
  SaveFileRequester(kWindow, u"Speichern", u"/tmp/a.txt", u"TXT|*.txt");
  // Once both requesters have returned, the button can be pressed again.
  EXPECT_TRUE(headless::PressAccessible(kButton));
}

TEST_F(AccessibilityTest, StatusLabelsSpeakWhatTheProgramWantsHeardUntilTheirTextChanges) {
  // The name a screen reader is given, as core::DescribeAccessible builds it, which can differ
  // from the label's shown text.
  const auto name = [](ControlId control) {
    return core::DescribeAccessible(ControlHandle(control)).name;
  };
  // The label shows the first text while the second is what gets announced.
  SetStatusText(kStatus, u"gezeigt", u"gesprochen");
  AnnounceStatus(kStatus, u"nur gesprochen");
  AnnounceStatus(kStatus, u"");  // nothing to say
  AnnounceStatus(kLabel, u"kein Status");
  HideControl(kPanel, true);
  AnnounceStatus(kInnerStatus, u"verdeckt");
  // Only the two announcements on the shown status label come through; the empty one, the one on a
  // plain label and the one while kPanel hides kInnerStatus are dropped.
  EXPECT_EQ(headless::Announcements(),
            (std::vector<headless::Announcement>{{kStatus, u"gesprochen"},
                                                 {kStatus, u"nur gesprochen"}}));
  EXPECT_EQ(GetControlText(kStatus), u"gezeigt") << "what is heard is not shown";
  EXPECT_EQ(name(kStatus), u"nur gesprochen") << "a reader reads the last announcement";
  SetControlText(kStatus, u"");
  EXPECT_EQ(name(kStatus), u"") << "then the label's own text again";
  // The announcement made while hidden did not become kInnerStatus's name either.
  EXPECT_EQ(name(kInnerStatus), u"");
}

}  // namespace
