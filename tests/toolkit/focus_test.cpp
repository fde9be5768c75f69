// Keyboard focus: synchronous focus events, Tab order over usable tab stops, and typing.
#include <gtest/gtest.h>

#include "tests/toolkit/event_log.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/window.h"
#include "toolkit/platform/headless/script.h"

namespace {

using namespace tk;
using test::Call;
using test::Calls;
using test::Logged;

constexpr WindowId kWindow{0};
constexpr ControlId kFirst{0};
constexpr ControlId kLabel{1};
constexpr ControlId kPanel{2};
constexpr ControlId kInPanel{3};
constexpr ControlId kLast{4};

class FocusTest : public ::testing::Test {
 protected:
  // The creation order is: edit, label, container, read-only edit inside the container, multi-line
  // edit.
  FocusTest() {
    Calls().clear();
    OpenWindow(kWindow, {0, 0, 300, 200}, u"Test");
    CreateEdit(kFirst, {0, 0, 100, 20}, u"20", {.digitsOnly = true, .centered = true});
    CreateLabel(kLabel, {0, 30, 100, 20}, u"Anzahl");
    CreateContainer(kPanel, {0, 60, 300, 60});
    CreateEdit(kInPanel, {0, 0, 100, 20}, u"", {.readOnly = true});
    CloseContainer();
    CreateEdit(kLast, {0, 130, 100, 50}, u"", {.multiLine = true});
  }
  // Each press moves the focus, and the focused control is recorded after it.
  std::vector<ControlId> TabWalk(int presses, bool backwards = false) {
    std::vector<ControlId> visited;
    for (int i = 0; i < presses; ++i) {
      backwards ? headless::PressShiftTab() : headless::PressTab();
      visited.push_back(headless::FocusedControl());
    }
    return visited;
  }
  headless::Session session_;
};

TEST_F(FocusTest, SettingTheActiveControlDeliversLossAndGainBeforeItReturns) {
  BindControlEvent(kFirst, Logged<1>);
  BindControlEvent(kLast, Logged<2>);
  SetActiveControl(kFirst);
  SetActiveControl(kLast);
  // Each `SetActiveControl` delivers its events before returning. The first call gives only a
  // gain; the second gives the old control's loss, then the new one's gain.
  EXPECT_EQ(Calls(), (std::vector<Call>{{1, Event::Gadget, EventType::FocusGained, kFirst.value},
                                        {1, Event::Gadget, EventType::FocusLost, kFirst.value},
                                        {2, Event::Gadget, EventType::FocusGained, kLast.value}}));
  EXPECT_EQ(ActiveControl(), kLast);
  SetActiveControl(kLabel);
  EXPECT_EQ(ActiveControl(), kLabel) << "a label takes the focus when the program gives it";
  EXPECT_EQ(Calls().back(), (Call{2, Event::Gadget, EventType::FocusLost, kLast.value}));
}

TEST_F(FocusTest, TabWalksEnabledVisibleTabStopsInCreationOrderAndWraps) {
  // The label and the container are skipped. From no focus, Tab takes the first stop, runs through
  // creation order and wraps back to `kFirst`.
  EXPECT_EQ(TabWalk(4), (std::vector<ControlId>{kFirst, kInPanel, kLast, kFirst}));
  // Going backwards from `kFirst` wraps to `kLast` first.
  EXPECT_EQ(TabWalk(3, true), (std::vector<ControlId>{kLast, kInPanel, kFirst}));
  SetActiveControl(kLabel);
  // The label is not a tab stop, but Tab continues from its place in creation order. The next stop
  // after it is the edit inside the container.
  EXPECT_EQ(TabWalk(1), (std::vector<ControlId>{kInPanel})) << "on from the label's place";
}

TEST_F(FocusTest, TabSkipsControlsThatAreOrLieInsideHiddenOrDisabledContainers) {
  struct Case {
    const char* name;
    void (*change)();
    std::vector<ControlId> walk;
  };
  const Case cases[] = {
      {"field disabled", [] { DisableControl(kLast, true); }, {kFirst, kInPanel, kFirst}},
      {"field hidden", [] { HideControl(kFirst, true); }, {kInPanel, kLast, kInPanel}},
      {"container hidden", [] { HideControl(kPanel, true); }, {kFirst, kLast, kFirst}},
      {"container disabled", [] { DisableControl(kPanel, true); }, {kFirst, kLast, kFirst}},
  };
  // Each case builds its own four-control window in a fresh session, so one case's change never
  // affects the next.
  for (const Case& c : cases) {
    headless::Session session;
    OpenWindow(kWindow, {0, 0, 300, 200}, u"Test");
    CreateEdit(kFirst, {0, 0, 100, 20}, u"", {});
    CreateContainer(kPanel, {0, 60, 300, 60});
    CreateEdit(kInPanel, {0, 0, 100, 20}, u"", {});
    CloseContainer();
    CreateEdit(kLast, {0, 130, 100, 50}, u"", {});
    c.change();
    EXPECT_EQ(TabWalk(3), c.walk) << c.name;
    // `kInPanel` still reports visible when its container is hidden, because the check reads only
    // the control's own flag.
    EXPECT_TRUE(IsControlVisible(kInPanel)) << "its own flag, not its parent's";
  }
}

// The window holds the focus for a control that went out of use with it (keys still reach the
// window's table), and gives it back once the control is usable again.
TEST_F(FocusTest, AControlPutOutOfUseGetsTheFocusBackWhenUsableAgain) {
  const struct {
    const char* change;
    void (*outOfUse)(bool);
  } cases[] = {
      {"container hidden", [](bool out) { HideControl(kPanel, out); }},
      {"container disabled", [](bool out) { DisableControl(kPanel, out); }},
      {"field hidden", [](bool out) { HideControl(kInPanel, out); }},
  };
  BindControlEvent(kInPanel, Logged<1>);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    // Each case starts with the field focused and the log cleared, so exactly one loss is
    // expected.
    SetActiveControl(kInPanel);
    Calls().clear();
    c.outOfUse(true);
    EXPECT_EQ(headless::FocusedControl(), ControlId{});
    EXPECT_EQ(Calls(),
              (std::vector<Call>{{1, Event::Gadget, EventType::FocusLost, kInPanel.value}}));
    // Undoing the change hands the focus back to the same field and logs its gain.
    c.outOfUse(false);
    EXPECT_EQ(headless::FocusedControl(), kInPanel);
    EXPECT_EQ(Calls().back(), (Call{1, Event::Gadget, EventType::FocusGained, kInPanel.value}));
  }

  HideControl(kPanel, true);
  // While the container is hidden, nothing holds the focus. Tab from the window reaches `kFirst`.
  EXPECT_EQ(TabWalk(1), (std::vector<ControlId>{kFirst})) << "Tab from the window";
  HideControl(kPanel, false);
  // The focus moved to `kFirst` while the container was hidden. Showing the container again does
  // not take it back.
  EXPECT_EQ(headless::FocusedControl(), kFirst) << "a focus moved meanwhile stays";
}

TEST_F(FocusTest, TypingFollowsTheFieldsOptions) {
  BindControlEvent(kFirst, Logged<1>, EventType::Change);
  SetActiveControl(kFirst);
  // The field is digits-only, so from "1a2\n" only 1 and 2 are taken. They are appended to "20".
  headless::Type(u"1a2\n");
  EXPECT_EQ(GetControlText(kFirst), u"2012") << "letters and Enter refused";
  // The two digits taken give one Change event each.
  EXPECT_EQ(Calls().size(), 2u) << "one change per character taken";
  headless::Paste(u"ab\r\ncd");
  EXPECT_EQ(GetControlText(kFirst), u"2012ab") << "pasted text is not filtered";

  SetActiveControl(kInPanel);
  headless::Type(u"x");
  headless::Paste(u"y");
  EXPECT_EQ(GetControlText(kInPanel), u"") << "read-only";

  SetActiveControl(kLast);
  // An empty multi-line field still counts one line.
  EXPECT_EQ(EditLineCount(kLast), 1);
  headless::Type(u"eins\nzwei\n");
  // Each typed "\n" is stored as "\r\n". Two line breaks give three lines, the last of them empty.
  EXPECT_EQ(GetControlText(kLast), u"eins\r\nzwei\r\n");
  EXPECT_EQ(EditLineCount(kLast), 3);
  EXPECT_EQ(EditLineCount(kFirst), 1);
  EXPECT_EQ(EditLineCount(kLabel), 0) << "not an edit field";
}

TEST_F(FocusTest, APressOnAnEditFieldFocusesIt) {
  // The point (50, 140) lies in the multi-line edit, which spans y 130..179.
  headless::Click(kWindow, {50, 140});
  EXPECT_EQ(ActiveControl(), kLast);
  EXPECT_EQ(headless::FocusedControl(), kLast);
}

}  // namespace
