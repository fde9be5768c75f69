// The desktop asks for no animations: a press shows the final password at once, with the bar at
// rest, the same announcement and no timer left running; the confirmation shows without its
// running bar, as long as it would with it. A change of the setting counts from the next press.
#include <gtest/gtest.h>

#include <string>

#include "flat/flat_gadget.h"
#include "kennwerk_window.h"

namespace {

using namespace password;
using namespace workflow_test;
namespace headless = tk::headless;

constexpr tk::DesktopSettings kStill{.animations = false};

TEST(AnimationsOff, OnePressShowsTheFinalPasswordAtOnce) {
  StartedKennwerk kennwerk({.desktop = kStill});
  // The length field's rules still run first: 50 becomes 30, with its message.
  ClickAt(kLengthField);
  headless::Type(u"50");
  ClickAt(kGenerateButton);

  const std::u16string shown = TextOf(PasswordField);
  EXPECT_EQ(shown.size(), 30u);
  EXPECT_EQ(TextOf(LengthField), u"30");
  EXPECT_FALSE(Revealing());
  EXPECT_EQ(RevealValue(), 0);
  EXPECT_EQ(tk::GetControlColor(RevealProgress, flat::FlatColorBack), tk::Rgb(120, 158, 73));
  EXPECT_TRUE(tk::IsControlEnabled(CopyButton));
  EXPECT_TRUE(tk::IsControlEnabled(SaveButton));
  EXPECT_EQ(headless::Announcements().back(),
            (headless::Announcement{StatusLabel, u"Passwort mit 30 Zeichen erzeugt"}));

  const std::size_t announced = headless::Announcements().size();
  headless::Advance(2000);
  EXPECT_EQ(TextOf(PasswordField), shown);
  EXPECT_EQ(headless::Announcements().size(), announced);
}

TEST(AnimationsOff, ConfirmationShowsWithoutItsBarForTheSameTicks) {
  StartedKennwerk kennwerk({.desktop = kStill});
  ClickAt(kGenerateButton);
  ClickAt(kCopyButton);
  EXPECT_TRUE(tk::IsControlVisible(CopiedOverlay));
  EXPECT_FALSE(tk::IsControlVisible(CopiedProgress));
  headless::Advance(100 * 2);
  EXPECT_TRUE(OverlayUp());
  headless::Advance(2);
  EXPECT_FALSE(OverlayUp());
  EXPECT_FALSE(tk::IsControlVisible(CopiedOverlay));

  // Animations on again: the next confirmation runs its bar, the next press plays the reveal.
  headless::SetDesktopSettings({});
  ClickAt(kCopyButton);
  EXPECT_TRUE(tk::IsControlVisible(CopiedProgress));
  headless::Advance(101 * 2);
  ClickAt(kGenerateButton);
  EXPECT_TRUE(Revealing());
  EXPECT_EQ(RevealValue(), 1);
}

}  // namespace
