// While a requester is open over the window, neither a screen reader nor a shortcut presses
// anything in it: no password is drawn, no second requester opens, and readers find every
// control not enabled until the requester closes. What the user confirmed is what is saved.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kennwerk_window.h"
#include "saved_files.h"
#include "toolkit/core/accessibility.h"
#include "toolkit/core/text.h"

namespace {

using namespace password;
using namespace workflow_test;
namespace headless = tk::headless;

// The order of these controls matters: the state-change test below compares the announced controls
// to this list element by element.
const std::vector<tk::ControlId> kWithRoles = {
    LogoImage,   GenerateButton, LengthField,  PasswordField, RevealProgress,
    StatusLabel, UsageField,     AccountField, CopyButton,    SaveButton,
    CopiedLabel, CopiedProgress, CloseBox,     MinimizeButton};

// One flag per entry of kWithRoles, in the same order, as a screen reader reports it.
std::vector<bool> EnabledAsRead() {
  std::vector<bool> enabled;
  for (tk::ControlId control : kWithRoles)
    enabled.push_back(headless::AccessibleOf(control).enabled);
  return enabled;
}

// Every press a reader or the keyboard could make, tried while the requester is open.
void TryToPressEverything() {
  // A screenshot and a count of the requesters taken before any attempt let a press that drew a
  // password or opened a second requester show up as a difference afterwards.
  const tk::PixelBuffer before = headless::Screenshot(MainWindow);
  const std::size_t requesters = headless::RequestersShown().size();
  EXPECT_EQ(EnabledAsRead(), std::vector<bool>(kWithRoles.size(), false));
  // PressAccessible returning false means the press was refused; any true here is a press that got
  // through behind the requester.
  for (tk::ControlId button : {GenerateButton, CopyButton, SaveButton, MinimizeButton}) {
    EXPECT_FALSE(headless::PressAccessible(button)) << "button " << button.value;
  }
  headless::PressKey(kSaveKeys);
  headless::PressKey(kCopyKeys);
  EXPECT_EQ(headless::Screenshot(MainWindow).pixels, before.pixels) << "something was drawn";
  EXPECT_EQ(headless::RequestersShown().size(), requesters) << "a second requester";
  EXPECT_FALSE(headless::FactsOf(MainWindow).minimised);
  EXPECT_FALSE(Revealing());
}

// The requester opens during the click, so each open function registers its answers before
// ClickAt; the answer given with `behind` runs that callback while the requester is still open.
struct Requester {
  const char* what;
  // Scripts the story up to the requester, which runs `behind` while it is open, and opens it.
  void (*open)(const SaveFolder& folder, const std::function<void()>& behind);
};

const Requester kRequesters[] = {
    {"the save dialog",
     [](const SaveFolder&, const std::function<void()>& behind) {
       headless::CancelSaveDialog(behind);
       ClickAt(kSaveButton);
     }},
    {"the overwrite question",
     [](const SaveFolder& folder, const std::function<void()>& behind) {
       // An existing file at the chosen path makes the save ask about overwriting, and answering
       // No closes that question.
       folder.Write("Bank.txt", "alt");
       headless::AnswerSaveDialog(folder.PathOf("Bank.txt"));
       headless::AnswerMessageBox(tk::MessageAnswer::No, behind);
       ClickAt(kSaveButton);
     }},
    {"the box that says the file was not written",
     [](const SaveFolder& folder, const std::function<void()>& behind) {
       headless::AnswerSaveDialog(folder.PathOf("Bank.txt"));
       headless::FailWrite(1);
       headless::AnswerMessageBox(tk::MessageAnswer::Ok, behind);
       ClickAt(kSaveButton);
     }},
    {"the box that says no password was made",
     [](const SaveFolder&, const std::function<void()>& behind) {
       // Random failing stays on after the requester closes, so the loop turns it off before the
       // final press, which would otherwise fail.
       headless::SetRandomFailing(true);
       headless::AnswerMessageBox(tk::MessageAnswer::Ok, behind);
       ClickAt(kGenerateButton);
     }},
};

TEST(BehindRequesters, NothingIsPressedAndNothingReadsEnabledUntilTheRequesterCloses) {
  for (const Requester& requester : kRequesters) {
    SCOPED_TRACE(requester.what);
    StartedKennwerk kennwerk;
    SaveFolder folder;
    GenerateAndWait();
    // Set only inside the callback, so a requester that never opened fails the test rather than
    // passing with no attempts.
    bool tried = false;
    requester.open(folder, [&] {
      TryToPressEverything();
      tried = true;
    });
    EXPECT_TRUE(tried);
    EXPECT_TRUE(headless::AccessibleOf(GenerateButton).enabled) << "enabled again after";
    // After closing, the reader's view follows the control's own enabled state, which for Copy
    // depends on the reveal.
    EXPECT_EQ(headless::AccessibleOf(CopyButton).enabled, tk::IsControlEnabled(CopyButton));
    headless::SetRandomFailing(false);
    EXPECT_TRUE(headless::PressAccessible(GenerateButton)) << "and pressable";
  }
}

TEST(BehindRequesters, ReadersAreToldAsTheRequesterOpensAndCloses) {
  StartedKennwerk kennwerk;
  SaveFolder folder;
  GenerateAndWait();
  std::vector<tk::ControlId> toldWhileOpen;
  // Opening tells readers of a state change once per control in kWithRoles order; the later read
  // returns both rounds, so the list keeps growing across reads.
  kRequesters[0].open(folder, [&] { toldWhileOpen = headless::AccessibleStateChanges(); });
  EXPECT_EQ(toldWhileOpen, kWithRoles);
  std::vector<tk::ControlId> both = kWithRoles;
  both.insert(both.end(), kWithRoles.begin(), kWithRoles.end());
  EXPECT_EQ(headless::AccessibleStateChanges(), both);
}

TEST(BehindRequesters, TheSavedPasswordIsTheOneShownWhenTheUserConfirmed) {
  StartedKennwerk kennwerk;
  SaveFolder folder;
  folder.Write("Bank.txt", "alt");
  GenerateAndWait();
  std::u16string confirmed;
  // Presses made while the save dialog and the overwrite question are open must be refused; even
  // after 1000 ms the field still shows the password from before the click, and that password is
  // what reaches the file.
  headless::AnswerSaveDialog(folder.PathOf("Bank.txt"),
                             [] { headless::PressAccessible(GenerateButton); });
  headless::AnswerMessageBox(tk::MessageAnswer::Yes, [&] {
    headless::PressAccessible(GenerateButton);
    headless::Advance(1000);
    confirmed = TextOf(PasswordField);
  });
  const std::u16string shown = TextOf(PasswordField);
  ClickAt(kSaveButton);
  EXPECT_EQ(confirmed, shown);
  EXPECT_NE(folder.Read("Bank.txt").find("Passwort     : " + tk::ToUtf8(confirmed) + "\r\n"),
            std::string::npos);
}

}  // namespace
