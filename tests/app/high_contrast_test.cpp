// The window in high contrast, as a low-vision user meets it: every text reads on what it stands
// on (7 : 1) and every frame stands out from what is beside it (3 : 1) in black on white and in
// white on black; every state of every control is drawn in the desktop's colours and in none of
// the normal look's; and the window follows a switch to high contrast and back while it runs.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "flat/flat_gadget.h"
#include "password/window_ids.h"
#include "tests/started_kennwerk.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/desktop.h"
#include "toolkit/core/desktop_settings.h"
#include "toolkit/core/timers.h"

namespace {

using namespace password;
using kennwerk_test::StartedKennwerk;
namespace headless = tk::headless;

constexpr tk::DesktopSettings HighContrast(const tk::SystemColors& colors) {
  return {.highContrast = true, .colors = colors};
}

// Black on white and white on black with nothing but the two, as a theme that names no other
// colour leaves them.
constexpr tk::SystemColors kPureBlackOnWhite{
    .window = tk::Grey(255),
    .windowText = tk::Grey(0),
    .buttonFace = tk::Grey(255),
    .buttonText = tk::Grey(0),
    .highlight = tk::Grey(0),
    .highlightText = tk::Grey(255),
    .grayText = tk::Grey(0),
    .hotLight = tk::Grey(0),
};
constexpr tk::SystemColors kPureWhiteOnBlack{
    .window = tk::Grey(0),
    .windowText = tk::Grey(255),
    .buttonFace = tk::Grey(0),
    .buttonText = tk::Grey(255),
    .highlight = tk::Grey(255),
    .highlightText = tk::Grey(0),
    .grayText = tk::Grey(255),
    .hotLight = tk::Grey(255),
};

// Eight colours of which the normal look uses none, so that any pixel of it that is left shows.
constexpr tk::SystemColors kMarked{
    .window = tk::Rgb(250, 250, 210),
    .windowText = tk::Rgb(20, 0, 60),
    .buttonFace = tk::Rgb(230, 250, 250),
    .buttonText = tk::Rgb(60, 20, 0),
    .highlight = tk::Rgb(120, 0, 80),
    .highlightText = tk::Rgb(255, 255, 150),
    .grayText = tk::Rgb(90, 70, 20),
    .hotLight = tk::Rgb(0, 60, 140),
};

// A colour as the screen shows it: a stock colour the program left unset is the system's.
tk::Color Shown(tk::ControlId control, int type) {
  const tk::Color set = tk::Color(tk::GetControlColor(control, type));
  const tk::SystemColors& system = tk::Desktop().colors;
  return set != -1 ? set : type == tk::kColorFront ? system.windowText : system.window;
}

tk::Color Slot(tk::ControlId control, int slot) {
  return tk::Color(tk::GetControlColor(control, slot));
}

struct Pair {
  std::string what;
  tk::Color a;
  tk::Color b;
};

// A flat button's caption on its face, and its frame beside the panel (where it has one of its
// own: the minimise button's is its face), in each of its three looks.
void AddButton(std::vector<Pair>& texts, std::vector<Pair>* frames, const std::string& name,
               tk::ControlId button, tk::Color panel = 0) {
  const struct {
    const char* look;
    int front;
  } looks[] = {{"normal", flat::FlatColorFront},
               {"hover", flat::FlatColorHoverFront},
               {"pressed", flat::FlatColorPressedFront}};
  for (const auto& [look, front] : looks) {
    texts.push_back({name + " " + look, Slot(button, front), Slot(button, front + 1)});
    if (frames)
      frames->push_back({name + " frame " + look, Slot(button, front + 2), panel});
  }
}

void ExpectReach(const std::vector<Pair>& pairs, double ratio, const char* palette) {
  for (const Pair& pair : pairs) {
    EXPECT_GE(tk::ContrastRatio(pair.a, pair.b), ratio) << palette << ": " << pair.what;
  }
}

// The close box's cross on its face, with the pointer away or over it.
Pair CloseBoxCross(const std::string& what) {
  const tk::PixelBuffer face = headless::CanvasPicture(CloseBox);
  return {what, face.ColorAt(18, 6), face.ColorAt(2, 2)};
}

TEST(HighContrast, EveryTextReachesSevenAndEveryFrameThreeToOne) {
  const struct {
    const char* name;
    tk::SystemColors colors;
  } palettes[] = {{"High Contrast White", tk::kHighContrastWhite},
                  {"High Contrast Black", tk::kHighContrastBlack},
                  {"black on white", kPureBlackOnWhite},
                  {"white on black", kPureWhiteOnBlack}};
  for (const auto& [name, colors] : palettes) {
    StartedKennwerk kennwerk({.desktop = HighContrast(colors)});
    const tk::Color panel = Shown(ClientPanel, tk::kColorBack);
    const tk::Color strip = headless::Screenshot(MainWindow).ColorAt(0, 300);
    std::vector<Pair> texts = {
        {"title", Shown(TitleLabel, tk::kColorFront), Shown(TitleLabel, tk::kColorBack)},
        {"length caption", Shown(LengthCaption, tk::kColorFront),
         Shown(LengthCaption, tk::kColorBack)},
        {"length", Shown(LengthField, tk::kColorFront), Shown(LengthField, tk::kColorBack)},
        {"password", Shown(PasswordField, tk::kColorFront), Shown(PasswordField, tk::kColorBack)},
        {"status line", Shown(StatusLabel, tk::kColorFront), Shown(StatusLabel, tk::kColorBack)},
        {"usage placeholder", Shown(UsageField, tk::kColorFront),
         Shown(UsageField, tk::kColorBack)},
        {"confirmation", Shown(CopiedLabel, tk::kColorFront), Shown(CopiedLabel, tk::kColorBack)},
        CloseBoxCross("close cross"),
    };
    std::vector<Pair> frames = {
        {"window frame", strip, panel},
        {"length frame", Shown(LengthPanel, tk::kColorBack), panel},
        {"length frame inside", Shown(LengthPanel, tk::kColorBack),
         Shown(LengthField, tk::kColorBack)},
        {"note frame", Shown(UsagePanel, tk::kColorBack), panel},
        {"note frame inside", Shown(UsagePanel, tk::kColorBack), Shown(UsageField, tk::kColorBack)},
        {"account frame", Shown(AccountPanel, tk::kColorBack), panel},
        {"reveal bar", Slot(RevealProgress, flat::FlatColorFront), panel},
        {"confirmation bar", Slot(CopiedProgress, flat::FlatColorFront),
         Slot(CopiedProgress, flat::FlatColorBack)},
        {"minimise button on the strip", Slot(MinimizeButton, flat::FlatColorHoverBack), strip},
    };
    AddButton(texts, &frames, "generate", GenerateButton, panel);
    AddButton(texts, nullptr, "minimise", MinimizeButton);
    texts.push_back({"copy before a password", Slot(CopyButton, flat::FlatColorFront),
                     Slot(CopyButton, flat::FlatColorBack)});
    frames.push_back(
        {"copy frame before a password", Slot(CopyButton, flat::FlatColorFrame), panel});

    headless::MovePointer(MainWindow, kennwerk_test::kCloseBox);
    texts.push_back(CloseBoxCross("close cross under the pointer"));
    frames.push_back(
        {"close box under the pointer", headless::CanvasPicture(CloseBox).ColorAt(2, 2), strip});
    headless::Click(MainWindow, kennwerk_test::kGenerateButton);
    while (tk::IsTimerRunning(MainWindow, RevealTimer))
      headless::Advance(8);
    frames.push_back({"reveal bar at rest", Slot(RevealProgress, flat::FlatColorBack), panel});
    AddButton(texts, &frames, "copy", CopyButton, panel);
    AddButton(texts, &frames, "save", SaveButton, panel);
    headless::Click(MainWindow, kennwerk_test::kAccountField);
    texts.push_back({"typed account", Shown(AccountField, tk::kColorFront),
                     Shown(AccountField, tk::kColorBack)});

    ExpectReach(texts, 7.0, name);
    ExpectReach(frames, 3.0, name);
  }
}

// Every pixel of the window, but the logo's picture, is one of the desktop's colours.
void ExpectDrawnFrom(const tk::SystemColors& c, const char* state) {
  const std::set<tk::Color> palette = {c.window,    c.windowText,    c.buttonFace, c.buttonText,
                                       c.highlight, c.highlightText, c.grayText,   c.hotLight};
  const tk::PixelBuffer shot = headless::Screenshot(MainWindow);
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const bool logo = x >= 10 && x <= 27 && y >= 5 && y <= 26;
      if (!logo && !palette.contains(shot.ColorAt(x, y))) {
        ADD_FAILURE() << state << ": pixel " << x << ", " << y << " is 0x" << std::hex
                      << shot.ColorAt(x, y);
        return;
      }
    }
  }
}

TEST(HighContrast, EveryStateOfEveryControlIsDrawnInTheDesktopsColours) {
  StartedKennwerk kennwerk({.desktop = HighContrast(kMarked)});
  ExpectDrawnFrom(kMarked, "at start, copy and save not yet usable");
  headless::MovePointer(MainWindow, kennwerk_test::kGenerateButton);
  ExpectDrawnFrom(kMarked, "generate under the pointer");
  headless::PressLeft();
  ExpectDrawnFrom(kMarked, "generate pressed, the reveal running");
  headless::ReleaseLeft();
  headless::Advance(2000);
  ExpectDrawnFrom(kMarked, "after the reveal");
  headless::MovePointer(MainWindow, kennwerk_test::kCopyButton);
  ExpectDrawnFrom(kMarked, "copy under the pointer");
  headless::PressLeft();
  ExpectDrawnFrom(kMarked, "the confirmation");
  headless::Advance(100);
  ExpectDrawnFrom(kMarked, "the confirmation's bar half full");
  headless::ReleaseLeft();
  headless::Advance(200);
  headless::Click(MainWindow, kennwerk_test::kAccountField);
  headless::Type(u"konto");
  ExpectDrawnFrom(kMarked, "typing into the account field");
  headless::MovePointer(MainWindow, kennwerk_test::kCloseBox);
  ExpectDrawnFrom(kMarked, "close box under the pointer");
  headless::MovePointer(MainWindow, kennwerk_test::kMinimizeButton);
  ExpectDrawnFrom(kMarked, "minimise under the pointer");
  headless::PressLeft();
  ExpectDrawnFrom(kMarked, "minimise pressed");
}

TEST(HighContrast, SwitchingWhileRunningRecoloursTheWindowAndBack) {
  StartedKennwerk kennwerk;
  headless::Click(MainWindow, kennwerk_test::kGenerateButton);
  headless::Advance(2000);
  headless::Click(MainWindow, kennwerk_test::kAccountField);
  headless::Type(u"konto");
  headless::MovePointer(MainWindow, kennwerk_test::kGenerateButton);
  const tk::PixelBuffer normal = headless::Screenshot(MainWindow);

  headless::SetDesktopSettings(HighContrast(kMarked));
  ExpectDrawnFrom(kMarked, "switched to high contrast");
  // Each control keeps the role the workflow gave it.
  EXPECT_EQ(Slot(GenerateButton, flat::FlatColorHoverFront), kMarked.hotLight);
  EXPECT_EQ(Slot(CopyButton, flat::FlatColorFront), kMarked.buttonText) << "copy is usable";
  EXPECT_EQ(Slot(RevealProgress, flat::FlatColorBack), kMarked.highlight) << "the bar at rest";
  EXPECT_EQ(Shown(AccountField, tk::kColorFront), kMarked.windowText) << "typed text";
  EXPECT_EQ(Shown(UsageField, tk::kColorFront), kMarked.grayText) << "a placeholder";

  headless::SetDesktopSettings({});
  const tk::PixelBuffer back = headless::Screenshot(MainWindow);
  EXPECT_TRUE(back.pixels == normal.pixels) << "the normal look did not come back whole";
}

}  // namespace
