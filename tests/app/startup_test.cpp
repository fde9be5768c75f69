// Start-up as a user meets it: what the window shows before anything is touched, where it
// appears, and how large its fonts are on screens of different resolution.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "flat/flat_gadget.h"
#include "password/window_ids.h"
#include "tests/started_kennwerk.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/timers.h"
#include "toolkit/core/window.h"
#include "toolkit/draw/fonts.h"

namespace {

using namespace password;
using kennwerk_test::StartedKennwerk;
namespace headless = tk::headless;

// Each test starts the program anew through StartedKennwerk and reads it only after start-up has
// finished. The client size of 730 x 615 is in layout units, and a drag count of 0 shows that
// start-up itself hands the window to no move loop.
TEST(Startup, WindowIsShownBorderlessWithItsTitleAndShadow) {
  StartedKennwerk kennwerk;
  const headless::WindowFacts facts = headless::FactsOf(MainWindow);
  EXPECT_TRUE(facts.visible);
  EXPECT_TRUE(facts.borderless);
  EXPECT_FALSE(facts.minimised);
  EXPECT_TRUE(facts.dropShadowClassStyle);
  EXPECT_EQ(facts.title, u"Kennwerk");
  EXPECT_EQ(facts.clientSize, (tk::Size{730, 615}));
  EXPECT_EQ(facts.dragsStarted, 0);
}

// The expected texts are the ones shown before any input. The placeholder texts of the usage and
// account fields count as their control text. An empty password and status are expected as empty
// strings, not as missing controls.
TEST(Startup, ControlsShowTheirFirstTextsAndNothingHasTheFocus) {
  StartedKennwerk kennwerk;
  const struct {
    tk::ControlId control;
    std::u16string_view text;
  } texts[] = {
      {password::TitleLabel, u"Kennwerk v1-03-2018"},
      {GenerateButton, u"generiere Passwort"},
      {LengthCaption, u"Anzahl eingeben"},
      {LengthField, u"20"},
      {PasswordField, u""},
      {StatusLabel, u""},
      {UsageField, u"Verwendung, Hinweis eingeben, wenn Sie die Infos speichern möchten"},
      {AccountField, u"Benutzername, Account eingeben, wenn Sie die Infos speichern möchten"},
      {CopyButton, u"Passwort in Zwischenablage kopieren"},
      {SaveButton, u"Passwort Informationen speichern"},
      {CopiedLabel, u"Passwort wurde in die Zwischenablage kopiert"},
      {password::MinimizeButton, u"__"},
  };
  for (const auto& [control, text] : texts) {
    EXPECT_EQ(tk::GetControlText(control), text) << "control " << control.value;
  }
  // A focus of tk::kAnyNumber is what this test expects when no control holds the focus.
  EXPECT_EQ(headless::FocusedControl(), tk::ControlId{tk::kAnyNumber});
}

TEST(Startup, ResultButtonsAreDisabledWithLightGreyCaptionsAndTheOverlayIsHidden) {
  StartedKennwerk kennwerk;
  EXPECT_TRUE(tk::IsControlEnabled(GenerateButton));
  for (tk::ControlId button : {CopyButton, SaveButton}) {
    EXPECT_FALSE(tk::IsControlEnabled(button));
    const tk::PixelBuffer face = headless::CanvasPicture(button);
    // Any single pixel of exactly Grey(201) in the button's own canvas picture counts as a light
    // grey caption, so the check does not depend on font or caption position.
    int lightGrey = 0;
    for (std::uint32_t pixel : face.pixels) {
      lightGrey += tk::FromPixel(pixel) == tk::Grey(201);
    }
    EXPECT_GT(lightGrey, 0) << "button " << button.value << " shows no light grey caption";
  }
  EXPECT_FALSE(tk::IsControlVisible(CopiedOverlay));
  // The copied overlay is hidden, and its progress gadget starts at state 0.
  EXPECT_EQ(tk::GetControlState(CopiedProgress), 0);
}

// The window is built invisible and every flat gadget is set up in several steps (colours, font,
// state); each paints once, into the first frame, besides the blank picture of its creation.
TEST(Startup, EachFlatGadgetIsPaintedOnceIntoTheFirstFrame) {
  // Two presentations per gadget means the blank creation picture plus the first frame. A third
  // would mean that one of the set-up steps painted on its own.
  StartedKennwerk kennwerk;
  for (tk::ControlId gadget : {GenerateButton, CopyButton, SaveButton, password::MinimizeButton,
                               RevealProgress, CopiedProgress}) {
    EXPECT_EQ(headless::CanvasPresentations(gadget), 2) << "gadget " << gadget.value;
  }
}

TEST(Startup, NoTimerTicksBeforeTheFirstAction) {
  StartedKennwerk kennwerk;
  // With nothing pressed, advancing the clock by 5000 must leave both timers stopped, the reveal
  // progress at 0 and the password field empty.
  headless::Advance(5000);
  EXPECT_FALSE(tk::IsTimerRunning(MainWindow, RevealTimer));
  EXPECT_FALSE(tk::IsTimerRunning(MainWindow, OverlayTimer));
  EXPECT_EQ(tk::GetControlState(RevealProgress), 0);
  EXPECT_EQ(tk::GetControlText(PasswordField), u"");
}

// A screen size and the top-left corner the 730 x 615 window is expected to take on it.
struct ScreenCase {
  tk::Size screen;
  tk::Point position;
};

void PrintTo(const ScreenCase& screen, std::ostream* out) {
  *out << "screen " << screen.screen.width << "x" << screen.screen.height;
}

class StartupPosition : public testing::TestWithParam<ScreenCase> {};

TEST_P(StartupPosition, WindowIsCentredAndAnEdgeThatDoesNotFitGoesToZero) {
  StartedKennwerk kennwerk({.screen = GetParam().screen});
  EXPECT_EQ(headless::FactsOf(MainWindow).position, GetParam().position);
}

// Worked numbers: (1920 - 730) / 2 = 595 and (1080 - 615) / 2 = 232, with the half pixel dropped.
// On 800 x 600 the width gives 35, but 600 < 615, so y is 0. On 731 x 616 the halves of 1 are 0,
// and on 640 x 480 neither edge fits.
INSTANTIATE_TEST_SUITE_P(Screens, StartupPosition,
                         testing::Values(ScreenCase{{1920, 1080}, {595, 232}},
                                         ScreenCase{{800, 600}, {35, 0}},
                                         ScreenCase{{1366, 768}, {318, 76}},
                                         ScreenCase{{731, 616}, {0, 0}},
                                         ScreenCase{{640, 480}, {0, 0}}));

// fontHeights holds one expected height per font index 0 to 5, in that order.
struct DpiCase {
  int dpi;
  std::vector<int> fontHeights;  // fonts 0 to 5
};

void PrintTo(const DpiCase& dpi, std::ostream* out) {
  *out << dpi.dpi << " dpi";
}

class StartupFonts : public testing::TestWithParam<DpiCase> {};

TEST_P(StartupFonts, SixFontsScaleWithTheScreenWhileTheFieldsKeepTheirSize) {
  StartedKennwerk kennwerk({.dpi = GetParam().dpi});
  for (int font = 0; font < 6; ++font) {
    EXPECT_EQ(tk::FontHeightOf(tk::FontHandleOf(tk::FontId{font})),
              GetParam().fontHeights[std::size_t(font)])
        << "font " << font;
  }
  // The password field stays 53 high at every dpi, while its font grows.
  EXPECT_EQ(tk::ControlRect(PasswordField).height, 53);
}

INSTANTIATE_TEST_SUITE_P(Dpi, StartupFonts,
                         testing::Values(DpiCase{96, {13, 16, 19, 24, 32, 16}},
                                         DpiCase{120, {17, 20, 23, 30, 40, 20}}));

TEST(Startup, EachTextControlGetsItsFont) {
  StartedKennwerk kennwerk;
  const struct {
    tk::ControlId control;
    tk::FontId font;
  } uses[] = {
      {LengthCaption, CaptionFont},      {StatusLabel, CaptionFont},
      {CopyButton, CaptionFont},         {SaveButton, CaptionFont},
      {password::TitleLabel, TitleFont}, {AccountField, TitleFont},
      {UsageField, TitleFont},           {GenerateButton, ButtonFont},
      {CopiedLabel, ButtonFont},         {LengthField, LengthFont},
      {PasswordField, PasswordFont},     {password::MinimizeButton, MinimizeFont},
  };
  for (const auto& [control, font] : uses) {
    // A non-zero handle shows that the font was created. The same handle on the control shows that
    // the control uses that font and not a copy of it.
    EXPECT_NE(tk::FontHandleOf(font), 0) << "font " << font.value;
    EXPECT_EQ(tk::GetControlFont(control), tk::FontHandleOf(font)) << "control " << control.value;
  }
}

}  // namespace
