// The main window's layout, checked the way a user sees it: where each control is, what the
// composed window looks like at its edges and round the logo, the Tab order, what the fields
// accept, and which clicks reach the workflow.
#include <gtest/gtest.h>

#include <vector>

#include "flat/flat_gadget.h"
#include "password/window_ids.h"
#include "tests/started_kennwerk.h"
#include "toolkit/core/controls.h"
#include "toolkit/draw/images.h"

namespace {

using namespace password;
using kennwerk_test::StartedKennwerk;
namespace headless = tk::headless;

// The window's green and the panel's white, the two colours the checks below expect most.
constexpr tk::Color kGreen = tk::Rgb(149, 185, 104);
constexpr tk::Color kWhite = tk::Rgb(255, 255, 255);

TEST(Layout, ControlsAreCreatedInOrderAtTheirPlaces) {
  StartedKennwerk kennwerk;
  // Rows must stand in creation order, and each rect is measured from its parent's corner. For
  // example, LengthField at 1, 1 and 103 x 33 inside the 105 x 35 LengthPanel leaves one pixel of
  // the panel on every side. MinimizeButton at -15 with height 45 ends at row 30, the
  // MinimizePanel's bottom, so its top 15 rows lie above that panel.
  const struct {
    tk::ControlId control;
    tk::Rect rect;  // relative to the parent
  } expected[] = {
      {password::LogoImage, {10, 5, 18, 22}},
      {password::TitleLabel, {40, 1, 250, 31}},
      {password::ClientPanel, {1, 33, 728, 581}},
      {GenerateButton, {174, 55, 265, 60}},
      {LengthCaption, {449, 55, 105, 18}},
      {LengthPanel, {449, 79, 105, 35}},
      {LengthField, {1, 1, 103, 33}},
      {PasswordPanel, {71, 160, 585, 55}},
      {PasswordField, {0, 0, 587, 53}},
      {RevealProgress, {0, 52, 585, 3}},
      {StatusLabel, {71, 220, 585, 20}},
      {UsagePanel, {71, 280, 585, 55}},
      {UsageField, {1, 1, 583, 53}},
      {AccountPanel, {71, 370, 585, 55}},
      {AccountField, {1, 1, 583, 53}},
      {CopyButton, {71, 470, 260, 50}},
      {SaveButton, {393, 470, 260, 50}},
      {CopiedOverlay, {0, 0, 728, 582}},
      {CopiedLabel, {0, 0, 728, 552}},
      {CopiedProgress, {150, 309, 425, 1}},
      {password::CloseBox, {677, 1, 52, 31}},
      {password::MinimizePanel, {640, 3, 32, 30}},
      {password::MinimizeButton, {0, -15, 32, 45}},
  };
  // The callback returns false for every control, and the numbers gathered must equal the whole
  // table in the same order, so a reordered creation fails even if every rect is right.
  std::vector<int> created;
  tk::ForEachControl([&](tk::GadgetObject& object) {
    created.push_back(object.number.value);
    return false;
  });
  std::vector<int> wanted;
  for (const auto& [control, rect] : expected) {
    wanted.push_back(control.value);
    // Each rect is checked on its own, so a misplaced control is reported by its number and the
    // other controls are still checked.
    EXPECT_EQ(tk::ControlRect(control), rect) << "control " << control.value;
  }
  EXPECT_EQ(created, wanted);
}

// Stock colour types and the flat bars' slots are read through the same getter and compared
// against exact values.
TEST(Layout, StockControlsAndBarsHaveTheirColours) {
  StartedKennwerk kennwerk;
  const struct {
    tk::ControlId control;
    int type;
    tk::Color color;
  } expected[] = {
      {password::TitleLabel, tk::kColorBack, kGreen},
      {password::TitleLabel, tk::kColorFront, kWhite},
      {password::ClientPanel, tk::kColorBack, kWhite},
      {LengthCaption, tk::kColorBack, kWhite},
      {LengthPanel, tk::kColorBack, tk::Grey(205)},
      {PasswordPanel, tk::kColorBack, tk::Grey(221)},
      {PasswordField, tk::kColorBack, kWhite},
      {StatusLabel, tk::kColorBack, kWhite},
      {UsagePanel, tk::kColorBack, tk::Grey(221)},
      {UsageField, tk::kColorBack, kWhite},
      {UsageField, tk::kColorFront, tk::Grey(143)},
      {AccountPanel, tk::kColorBack, tk::Grey(221)},
      {AccountField, tk::kColorBack, kWhite},
      {AccountField, tk::kColorFront, tk::Grey(143)},
      {CopiedOverlay, tk::kColorBack, kWhite},
      {CopiedLabel, tk::kColorBack, kWhite},
      {CopiedLabel, tk::kColorFront, tk::Grey(143)},
      {password::MinimizePanel, tk::kColorBack, kGreen},
      {RevealProgress, flat::FlatColorFrame, kWhite},
      {RevealProgress, flat::FlatColorFront, kGreen},
      {RevealProgress, flat::FlatColorBack, tk::Grey(235)},
      {CopiedProgress, flat::FlatColorFrame, kWhite},
      {CopiedProgress, flat::FlatColorFront, kGreen},
      {CopiedProgress, flat::FlatColorBack, kWhite},
  };
  for (const auto& [control, type, color] : expected) {
    EXPECT_EQ(tk::GetControlColor(control, type), color)
        << "control " << control.value << " colour type " << type;
  }
  // Both bars run from 0 to 100.
  for (tk::ControlId bar : {RevealProgress, CopiedProgress}) {
    EXPECT_EQ(tk::GetControlAttribute(bar, flat::FlatAttributeMinimum), 0);
    EXPECT_EQ(tk::GetControlAttribute(bar, flat::FlatAttributeMaximum), 100);
  }
}

TEST(Layout, FlatButtonsHaveTheirNineColours) {
  StartedKennwerk kennwerk;
  using tk::Grey;
  constexpr tk::Color kDarkGreen = tk::Rgb(86, 114, 52);
  // The nine slots are normal, hover and pressed, each as front, back and frame; each button's
  // colours below follow this same column order.
  const int slots[9] = {
      flat::FlatColorFront,        flat::FlatColorBack,        flat::FlatColorFrame,
      flat::FlatColorHoverFront,   flat::FlatColorHoverBack,   flat::FlatColorHoverFrame,
      flat::FlatColorPressedFront, flat::FlatColorPressedBack, flat::FlatColorPressedFrame};
  const struct {
    tk::ControlId button;
    tk::Color colors[9];
  } expected[] = {
      {GenerateButton,
       {Grey(78), Grey(255), Grey(208), Grey(0), Grey(208), Grey(89), Grey(78), Grey(255),
        Grey(208)}},
      {CopyButton,
       {Grey(201), Grey(246), Grey(208), Grey(0), Grey(208), Grey(89), Grey(78), Grey(246),
        Grey(208)}},
      {SaveButton,
       {Grey(201), Grey(246), Grey(208), Grey(0), Grey(208), Grey(89), Grey(78), Grey(246),
        Grey(208)}},
      {password::MinimizeButton,
       {kWhite, kGreen, kGreen, kDarkGreen, kGreen, kGreen, kWhite, kGreen, kGreen}},
  };
  for (const auto& [button, colors] : expected) {
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(tk::GetControlColor(button, slots[i]), colors[i])
          << "button " << button.value << " slot " << slots[i];
    }
  }
}

// Window columns 0 and 729 and row 614 stay the window's green; the white client panel covers
// columns 1 to 728 from row 33 down to row 613, and the title strip above it is green to the end.
TEST(Layout, ClientPanelIsFramedByOnePixelOfGreen) {
  StartedKennwerk kennwerk;
  const tk::PixelBuffer shot = headless::Screenshot(MainWindow);
  // The panel starts at column 1 and is 728 wide, so it ends at column 728. It starts at row 33
  // and is 581 high, so it ends at row 613. That leaves column 729 and row 614 to the window's
  // green, as well as column 0.
  ASSERT_EQ(shot.width, 730);
  ASSERT_EQ(shot.height, 615);
  for (int y = 0; y < 615; ++y) {
    ASSERT_EQ(shot.ColorAt(0, y), kGreen) << "left column, row " << y;
    ASSERT_EQ(shot.ColorAt(729, y), kGreen) << "right column, row " << y;
  }
  for (int x = 0; x < 730; ++x) {
    ASSERT_EQ(shot.ColorAt(x, 614), kGreen) << "bottom row, column " << x;
    // Row 32 lies below the title label, which covers rows 1 to 31, and above the panel, so the
    // strip's own green must show there across the whole width.
    ASSERT_EQ(shot.ColorAt(x, 32), kGreen) << "last row of the title strip, column " << x;
  }
  for (int x = 1; x <= 728; ++x) {
    ASSERT_EQ(shot.ColorAt(x, 33), kWhite) << "first panel row, column " << x;
    ASSERT_EQ(shot.ColorAt(x, 613), kWhite) << "last panel row, column " << x;
  }
  for (int y = 33; y <= 613; ++y) {
    ASSERT_EQ(shot.ColorAt(1, y), kWhite) << "first panel column, row " << y;
    ASSERT_EQ(shot.ColorAt(728, y), kWhite) << "last panel column, row " << y;
  }
}

TEST(Layout, LogoShowsItsPictureFromTenFiveToTwentySevenTwentySix) {
  StartedKennwerk kennwerk;
  // The picture loaded under LogoPicture must be 18 x 22, the same size as the LogoImage control,
  // so that it is drawn unscaled at 10, 5.
  const tk::Image* logo = tk::ImageFromHandle(tk::ImageHandleOf(password::LogoPicture));
  ASSERT_NE(logo, nullptr);
  ASSERT_EQ(logo->width, 18);
  ASSERT_EQ(logo->height, 22);
  const tk::PixelBuffer shot = headless::Screenshot(MainWindow);
  int lockPixels = 0;
  for (int y = 0; y < 22; ++y) {
    for (int x = 0; x < 18; ++x) {
      // Pixels are stored row by row, 18 to a row. For example, logo pixel 3, 2 is element 2 * 18
      // + 3 = 39 and must appear on screen at 13, 7.
      const tk::Color pixel = tk::FromPixel(logo->pixels[std::size_t(y) * 18 + x]);
      ASSERT_EQ(shot.ColorAt(10 + x, 5 + y), pixel) << "logo pixel " << x << ", " << y;
      // Counts the picture's non-green pixels; a picture that is all strip green would pass the
      // comparison above but fail this.
      lockPixels += pixel != kGreen;
    }
  }
  EXPECT_GT(lockPixels, 0) << "the logo shows no lock";
  // Round the picture the strip is plain green: nothing else of the 26 x 30 request shows.
  for (int y = 4; y <= 32; ++y) {
    for (int x = 9; x <= 36; ++x) {
      // These are the same bounds the picture was compared in above; only the ring of pixels
      // outside them is checked for plain green.
      const bool inLogo = x >= 10 && x <= 27 && y >= 5 && y <= 26;
      if (!inLogo) {
        ASSERT_EQ(shot.ColorAt(x, y), kGreen) << x << ", " << y;
      }
    }
  }
}

TEST(Layout, TabVisitsTheFourFieldsInCreationOrderBothWays) {
  StartedKennwerk kennwerk;
  // The first Tab lands on LengthField and the fifth wraps back to it; no button or label is
  // visited between the fields. Shift+Tab then wraps from LengthField to AccountField.
  const tk::ControlId forward[] = {LengthField, PasswordField, UsageField, AccountField,
                                   LengthField};
  for (tk::ControlId field : forward) {
    headless::PressTab();
    EXPECT_EQ(headless::FocusedControl(), field);
  }
  const tk::ControlId backward[] = {AccountField, UsageField, PasswordField, LengthField};
  for (tk::ControlId field : backward) {
    headless::PressShiftTab();
    EXPECT_EQ(headless::FocusedControl(), field);
  }
}

TEST(Layout, LengthFieldRefusesTypedLettersButTakesPastedOnes) {
  StartedKennwerk kennwerk;
  headless::Click(MainWindow, kennwerk_test::kLengthField);  // empties it
  headless::Type(u"1a2");
  // The typed "a" is dropped and the digits on both sides of it are kept in order.
  EXPECT_EQ(tk::GetControlText(LengthField), u"12");
  headless::Paste(u"abc");
  // Pasted text is not filtered, so the text read from this field can still hold letters.
  EXPECT_EQ(tk::GetControlText(LengthField), u"12abc");
}

TEST(Layout, PasswordFieldIsReadOnly) {
  StartedKennwerk kennwerk;
  headless::Click(MainWindow, kennwerk_test::kPasswordField);
  headless::Type(u"abc");
  headless::Paste(u"def");
  // Both typing and pasting are refused; before any Generate the field stays empty.
  EXPECT_EQ(tk::GetControlText(PasswordField), u"");
}

TEST(Layout, AccountFieldsAreMultiLine) {
  StartedKennwerk kennwerk;
  headless::Click(MainWindow, kennwerk_test::kAccountField);  // clears the placeholder
  headless::Type(u"a\nb");
  // A typed line feed is stored as CR LF, and the field counts the result as two lines.
  EXPECT_EQ(tk::GetControlText(AccountField), u"a\r\nb");
  EXPECT_EQ(tk::EditLineCount(AccountField), 2);
}

TEST(Layout, PressingGenerateRevealsAPasswordAndEnablesTheResultButtons) {
  StartedKennwerk kennwerk;
  headless::Click(MainWindow, kennwerk_test::kGenerateButton);
  headless::Advance(2000);
  // With the length field left as the layout made it, two seconds are enough for the reveal to
  // finish with 20 characters.
  EXPECT_EQ(tk::GetControlText(PasswordField).size(), 20u);
  EXPECT_TRUE(tk::IsControlEnabled(CopyButton));
  EXPECT_TRUE(tk::IsControlEnabled(SaveButton));
}

// The save handler is bound to the click alone: a press that ends outside the button saves
// nothing; a whole click opens the save dialog once.
TEST(Layout, SaveRunsOnceForACompletedClickOnly) {
  StartedKennwerk kennwerk;
  headless::Click(MainWindow, kennwerk_test::kGenerateButton);
  headless::Advance(2000);

  headless::MovePointer(MainWindow, kennwerk_test::kSaveButton);
  headless::PressLeft();
  // The release happens over empty panel, so the press never completes a click on Save.
  headless::MovePointer(MainWindow, kennwerk_test::kClientPanelEmpty);
  headless::ReleaseLeft();
  EXPECT_TRUE(headless::RequestersShown().empty());

  headless::CancelSaveDialog();
  headless::Click(MainWindow, kennwerk_test::kSaveButton);
  // Exactly one requester is shown, and it is the save dialog: the press that was dragged off the
  // button above added none.
  ASSERT_EQ(headless::RequestersShown().size(), 1u);
  EXPECT_EQ(headless::RequestersShown()[0].kind, headless::RequesterShown::Kind::SaveDialog);
}

}  // namespace
