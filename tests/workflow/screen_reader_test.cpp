// Kennwerk as a screen reader meets it: every control named, the buttons pressed through the
// accessibility interface with the mouse's results, the messages announced as they appear, what
// was done announced without being shown, and nothing on the screen changed by any of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kennwerk_window.h"
#include "password/window_ids.h"
#include "saved_files.h"
#include "toolkit/core/accessibility.h"
#include "toolkit/core/text.h"

namespace {

using namespace password;
using namespace workflow_test;
namespace headless = tk::headless;
using Role = tk::AccessibleRole;

// One row of the table below: the control and the role and name that headless::AccessibleOf must
// report for it. An empty name goes with Role::None or Role::Status rows.
struct Reading {
  tk::ControlId control;
  Role role;
  std::u16string name;
};

// Every control of the main window, as a screen reader reads it. None leaves the platform's own
// reading: a label reads as its text, a panel as a pane.
const std::vector<Reading> kReadings = {
    {LogoImage, Role::Graphic, u"Kennwerk"},
    {TitleLabel, Role::None, u""},
    {ClientPanel, Role::None, u""},
    {GenerateButton, Role::PushButton, u"generiere Passwort"},
    {LengthCaption, Role::None, u""},
    {LengthPanel, Role::None, u""},
    {LengthField, Role::Text, u"Anzahl eingeben"},
    {PasswordPanel, Role::None, u""},
    {PasswordField, Role::Text, u"Passwort"},
    {RevealProgress, Role::ProgressBar, u"Fortschritt der Passworterzeugung"},
    {StatusLabel, Role::Status, u""},
    {UsagePanel, Role::None, u""},
    {UsageField, Role::Text, u"Verwendung, Hinweis"},
    {AccountPanel, Role::None, u""},
    {AccountField, Role::Text, u"Benutzername, Account"},
    {CopyButton, Role::PushButton, u"Passwort in Zwischenablage kopieren"},
    {SaveButton, Role::PushButton, u"Passwort Informationen speichern"},
    {CopiedOverlay, Role::None, u""},
    {CopiedLabel, Role::Status, u""},
    {CopiedProgress, Role::ProgressBar, u"Fortschritt der Bestätigung"},
    {CloseBox, Role::PushButton, u"Schließen"},
    {MinimizePanel, Role::None, u""},
    {MinimizeButton, Role::PushButton, u"Minimieren"},
};

// The status text heard when a typed length above the cap is cut back; the tests type 99 and the
// password made then has 30 characters.
const std::u16string kCapped =
    u"die Anzahl der maximalen Passwortlänge wurde auf 30 Zeichen begrenzt";

// Takes every announcement made since index first. The min keeps a first beyond the end from
// building an iterator past it, so that case yields an empty vector.
std::vector<headless::Announcement> AnnouncementsFrom(std::size_t first) {
  std::vector<headless::Announcement> all = headless::Announcements();
  return {all.begin() + std::ptrdiff_t(std::min(first, all.size())), all.end()};
}

// Steps the clock 1 ms at a time until the overlay is gone, for at most 2000 steps. The save
// test's 101 ticks of 15 ms, 1515 ms, fit inside that bound.
void FinishOverlay() {
  for (int ms = 0; ms < 2000 && OverlayUp(); ++ms) {
    headless::Advance(1);
  }
}

// The count must equal the table's size, so a control added to the window without a row here fails
// the test.
TEST(ScreenReader, ReadsEveryControlOfTheWindowByRoleAndName) {
  StartedKennwerk kennwerk;
  int controls = 0;
  tk::ForEachControl([&](tk::GadgetObject&) {
    ++controls;
    return false;
  });
  EXPECT_EQ(controls, int(kReadings.size())) << "a control the table does not know";
  for (const Reading& reading : kReadings) {
    SCOPED_TRACE(testing::Message() << "control " << reading.control.value);
    const headless::AccessibleFacts facts = headless::AccessibleOf(reading.control);
    EXPECT_EQ(facts.role, reading.role);
    // Both names are compared after conversion to UTF-8.
    EXPECT_EQ(tk::ToUtf8(facts.name), tk::ToUtf8(reading.name));
  }
}

TEST(ScreenReader, ReadsWhatIsUnavailableAndHowFarTheBarsHaveCome) {
  StartedKennwerk kennwerk;
  EXPECT_TRUE(headless::AccessibleOf(GenerateButton).enabled);
  EXPECT_FALSE(headless::AccessibleOf(CopyButton).enabled);
  EXPECT_FALSE(headless::AccessibleOf(SaveButton).enabled);
  EXPECT_FALSE(headless::AccessibleOf(CopiedProgress).shown) << "the overlay is hidden";
  // Both bars report a range of 0 to 100 and stand at 0 before anything has run.
  for (tk::ControlId bar : {RevealProgress, CopiedProgress}) {
    const auto range = headless::AccessibleOf(bar).range;
    ASSERT_TRUE(range.has_value());
    EXPECT_EQ(range->value, 0);
    EXPECT_EQ(range->minimum, 0);
    EXPECT_EQ(range->maximum, 100);
  }

  ASSERT_TRUE(headless::PressAccessible(GenerateButton));
  // 320 ms into the reveal the bar has passed 1, and what the reader hears as its value is
  // RevealValue itself.
  headless::Advance(8 * 40);
  EXPECT_EQ(headless::AccessibleOf(RevealProgress).range->value, RevealValue());
  EXPECT_GT(RevealValue(), 1);
  FinishReveal();
  EXPECT_TRUE(headless::AccessibleOf(CopyButton).enabled);
  EXPECT_TRUE(headless::AccessibleOf(SaveButton).enabled);
}

TEST(ScreenReader, PressesTheButtonsWithTheMousesResults) {
  StartedKennwerk kennwerk;
  SaveFolder folder;
  headless::SetDocumentsFolder(folder.Folder());
  // A press on a disabled button returns false and does nothing.
  EXPECT_FALSE(headless::PressAccessible(CopyButton)) << "disabled until a password is shown";

  ASSERT_TRUE(headless::PressAccessible(GenerateButton));
  EXPECT_TRUE(Revealing());
  FinishReveal();
  const std::u16string password = TextOf(PasswordField);
  EXPECT_EQ(password.size(), 20u);

  // Counting now means the announcements compared below are only those made by the copy and the
  // save.
  const std::size_t before = headless::Announcements().size();
  ASSERT_TRUE(headless::PressAccessible(CopyButton));
  EXPECT_EQ(headless::ClipboardText(), password);
  // While the overlay is up, the generate button under it cannot be pressed, so the press fails.
  EXPECT_FALSE(headless::PressAccessible(GenerateButton)) << "hidden under the overlay";
  FinishOverlay();

  headless::AnswerSaveDialog(folder.PathOf("Konto"));
  ASSERT_TRUE(headless::PressAccessible(SaveButton));
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"Konto"}));
  FinishOverlay();
  EXPECT_EQ(AnnouncementsFrom(before),
            (std::vector<headless::Announcement>{
                {CopiedLabel, u"Passwort wurde in die Zwischenablage kopiert"},
                {CopiedLabel, u"Datei wurde gespeichert"}}));

  ASSERT_TRUE(headless::PressAccessible(MinimizeButton));
  EXPECT_TRUE(headless::FactsOf(MainWindow).minimised);
}

// The first entry, 99, is corrected and heard once. The second, 12, lies within range and adds no
// announcement.
TEST(ScreenReader, HearsTheLengthCorrectionsAndNothingElse) {
  StartedKennwerk kennwerk;
  ClickAt(kLengthField);
  headless::Type(u"99");
  headless::PressTab();
  ClickAt(kLengthField);
  headless::Type(u"12");
  headless::PressTab();
  EXPECT_EQ(headless::Announcements(),
            (std::vector<headless::Announcement>{{StatusLabel, kCapped}}));
}

// What a reader hears of a reveal, a copy and a save, while the screen shows what it always did.
TEST(ScreenReader, HearsWhatWasDoneWhileTheScreenShowsWhatItDid) {
  StartedKennwerk kennwerk;
  SaveFolder folder;
  ClickAt(kLengthField);
  headless::Type(u"99");
  GenerateAndWait();
  EXPECT_EQ(TextOf(StatusLabel), kCapped) << "the status line still shows the correction";

  // Taken before the copy: at this point the correction and one end-of-reveal announcement have
  // been made, and nothing else.
  const std::size_t copied = headless::Announcements().size();
  ClickAt(kCopyButton);
  EXPECT_EQ(TextOf(CopiedLabel), u"Passwort in Zwischenablage kopieren");
  FinishOverlay();

  headless::AnswerSaveDialog(folder.PathOf("Konto"));
  ClickAt(kSaveButton);
  // The label keeps its on-screen wording while the announcement uses other words.
  EXPECT_EQ(TextOf(CopiedLabel), u"Datei wird gespeichert");
  FinishOverlay();

  EXPECT_EQ(headless::Announcements(),
            (std::vector<headless::Announcement>{
                {StatusLabel, kCapped},
                {StatusLabel, u"Passwort mit 30 Zeichen erzeugt"},
                {CopiedLabel, u"Passwort wurde in die Zwischenablage kopiert"},
                {CopiedLabel, u"Datei wurde gespeichert"}}));
  EXPECT_EQ(copied, 2u) << "the reveal's end is heard once, not at every step";
}

// The words of the announcement at the end of a reveal follow the password's length.
TEST(ScreenReader, HearsTheLengthOfEachPasswordMade) {
  StartedKennwerk kennwerk;
  GenerateAndWait();
  ClickAt(kLengthField);
  headless::Type(u"8");
  GenerateAndWait();
  EXPECT_EQ(AnnouncementsFrom(0), (std::vector<headless::Announcement>{
                                      {StatusLabel, u"Passwort mit 20 Zeichen erzeugt"},
                                      {StatusLabel, u"Passwort mit 8 Zeichen erzeugt"}}));
  // The end of a reveal is announced but not written into the status line, which stays empty.
  EXPECT_EQ(TextOf(StatusLabel), u"");
}

// A screen reader's press leaves no hover or pressed look behind, and moves no focus of its own.
TEST(ScreenReader, PressChangesNoPixelAndNoFocus) {
  StartedKennwerk kennwerk;
  const tk::PixelBuffer before = headless::Screenshot(MainWindow);
  ASSERT_TRUE(headless::PressAccessible(MinimizeButton));
  // No password exists yet, so the save button is disabled and this press fails. The screenshot
  // therefore only has to show that the minimise press changed nothing.
  EXPECT_FALSE(headless::PressAccessible(SaveButton));
  EXPECT_EQ(headless::Screenshot(MainWindow).pixels, before.pixels);
  // A default ControlId means no control holds focus after either press.
  EXPECT_EQ(headless::FocusedControl(), tk::ControlId{});
}

// Runs inside the death test's child process, where the press on the close box ends the program
// before the function returns.
void PressCloseBoxThroughTheScreenReader() {
  StartedKennwerk kennwerk;
  headless::PressAccessible(CloseBox);
}

TEST(ScreenReaderDeathTest, PressOnTheCloseBoxEndsTheProgramWithExitCodeZero) {
  // The child must exit with code 0, and the pattern ^$ matches only empty stderr output, so the
  // close prints nothing there.
  EXPECT_EXIT(PressCloseBoxThroughTheScreenReader(), testing::ExitedWithCode(0), "^$");
}

}  // namespace
