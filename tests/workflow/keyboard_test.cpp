// The keyboard's way to every action: Enter in the length field generates after the length
// rules, Ctrl+Shift+C copies and Ctrl+S saves as their buttons do, and none of them does anything
// where a mouse press would do nothing. A confirmation leaves the keyboard as it found it.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "kennwerk_window.h"
#include "saved_files.h"

namespace {

using namespace password;
using namespace workflow_test;
namespace headless = tk::headless;

TEST(Keyboard, EnterInTheLengthFieldGeneratesAfterTheLengthRules) {
  const struct {
    std::u16string typed;
    std::size_t length;
    std::u16string field;
    bool corrected;
  } cases[] = {
      {u"25", 25, u"25", false},
      {u"99", 30, u"30", true},
      {u"5", 8, u"8", true},
  };
  for (const auto& c : cases) {
    StartedKennwerk kennwerk;
    ClickAt(kLengthField);
    headless::Type(c.typed + u"\n");
    EXPECT_TRUE(Revealing());
    FinishReveal();
    EXPECT_EQ(TextOf(PasswordField).size(), c.length);
    EXPECT_EQ(TextOf(LengthField), c.field);
    EXPECT_EQ(TextOf(StatusLabel).empty(), !c.corrected);
    EXPECT_EQ(headless::FocusedControl(), LengthCaption) << "as after a click on the button";
  }
}

TEST(Keyboard, CtrlShiftCCopiesAndCtrlSSavesAsTheirButtonsDo) {
  StartedKennwerk kennwerk;
  SaveFolder folder;
  GenerateAndWait();
  const std::u16string password = TextOf(PasswordField);
  headless::PressKey(kCopyKeys);
  EXPECT_EQ(headless::ClipboardText(), password);
  EXPECT_TRUE(headless::ClipboardIsSensitive());
  EXPECT_TRUE(OverlayUp());
  EXPECT_EQ(TextOf(CopiedLabel), u"Passwort in Zwischenablage kopieren");
  headless::Advance(1000);

  headless::AnswerSaveDialog(folder.PathOf("Konto"));
  headless::PressKey(kSaveKeys);
  EXPECT_EQ(folder.Names(), std::set<std::string>{"Konto"});
  EXPECT_TRUE(OverlayUp());
  EXPECT_EQ(TextOf(CopiedLabel), u"Datei wird gespeichert");
}

TEST(Keyboard, KeysDoNothingWhereAClickWouldDoNothing) {
  StartedKennwerk kennwerk;
  headless::PressKey(kCopyKeys);
  headless::PressKey(kSaveKeys);
  EXPECT_TRUE(headless::RequestersShown().empty()) << "save is not enabled before a password";
  EXPECT_FALSE(OverlayUp()) << "nor is copy";
  EXPECT_EQ(headless::ClipboardText(), u"");

  ClickAt(kUsageField);
  headless::Type(u"a\nb");
  EXPECT_FALSE(Revealing()) << "Enter generates from the length field only";
  EXPECT_EQ(TextOf(UsageField), u"a\r\nb");

  GenerateAndWait();
  headless::PressKey(kCopyKeys);
  ASSERT_TRUE(OverlayUp());
  headless::PressKey(kSaveKeys);
  EXPECT_TRUE(headless::RequestersShown().empty()) << "save is hidden under the overlay";
}

// The two confirmations, started from the keyboard.
void Confirm(bool save, const SaveFolder& folder) {
  if (save) {
    headless::AnswerSaveDialog(folder.PathOf("konto"));
    headless::PressKey(kSaveKeys);
  } else {
    headless::PressKey(kCopyKeys);
  }
  ASSERT_TRUE(OverlayUp());
}

void WaitOutTheOverlay() {
  for (int ms = 0; ms < 3000 && OverlayUp(); ++ms)
    headless::Advance(1);
  ASSERT_FALSE(OverlayUp());
}

// The overlay puts the focused control out of use; the window holds the focus meanwhile (keys still
// reach its table) and gives it back to that control when the overlay goes.
TEST(Keyboard, TheFocusComesBackWhereItWasWhenAConfirmationEnds) {
  const struct {
    const char* where;
    std::optional<tk::Point> click;  // none: where generating leaves it
    tk::ControlId focus;
  } places[] = {
      {"generated", std::nullopt, LengthCaption},
      {"length field", kLengthField, LengthField},
      {"password field", kPasswordField, PasswordField},
      {"account field", kAccountField, AccountField},
      {"usage field, in use throughout", kUsageField, UsageField},
  };
  for (bool save : {false, true}) {
    for (const auto& place : places) {
      SCOPED_TRACE(std::string(save ? "save, " : "copy, ") + place.where);
      StartedKennwerk kennwerk;
      SaveFolder folder;
      GenerateAndWait();
      if (place.click)
        ClickAt(*place.click);
      ASSERT_EQ(headless::FocusedControl(), place.focus);
      Confirm(save, folder);
      EXPECT_EQ(headless::FocusedControl(),
                place.focus == UsageField ? UsageField : tk::ControlId{});
      WaitOutTheOverlay();
      EXPECT_EQ(headless::FocusedControl(), place.focus);
    }
  }
}

TEST(Keyboard, AFocusMovedDuringAConfirmationStaysWhereItWent) {
  StartedKennwerk kennwerk;
  SaveFolder folder;
  GenerateAndWait();
  Confirm(false, folder);
  headless::PressTab();
  EXPECT_EQ(headless::FocusedControl(), UsageField) << "the one field in use";
  WaitOutTheOverlay();
  EXPECT_EQ(headless::FocusedControl(), UsageField);
  headless::PressTab();
  EXPECT_EQ(headless::FocusedControl(), AccountField) << "in use again";
}

}  // namespace
