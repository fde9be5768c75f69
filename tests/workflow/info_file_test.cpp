// The info file as it lands on the disk: 37 lines of UTF-8 without a byte-order mark, each ending
// in CR LF, the field texts inserted exactly as they stand, placeholders never written.
#include "password/info_file.h"

#include <gtest/gtest.h>

#include <string>

#include "kennwerk_window.h"
#include "password/account_info.h"
#include "saved_files.h"
#include "toolkit/core/text.h"
#include "toolkit/draw/fonts.h"
#include "toolkit/services/clock.h"

namespace {

using namespace password;
using namespace workflow_test;
namespace headless = tk::headless;

// The save time that SaveAs puts on the headless clock; ExpectedInfoFile spells out this same
// moment on its date line, so the two must change together.
constexpr tk::LocalDateTime kSavedAt{2018, 3, 5, 9, 7, 4};

// Field texts and the donation and contact constants are UTF-16, while the file is compared as
// UTF-8 bytes.
std::string Utf8(std::u16string_view text) {
  return tk::ToUtf8(text);
}

// The file for these values, written out line by line as the user will read it.
std::string ExpectedInfoFile(const std::string& usage, const std::string& account,
                             const std::string& shown, const std::string& length) {
  // Each literal line ends in CR LF, 37 in all when the fields hold no line breaks. The string
  // "\xC3\xBC" is closed before "ber" because a hex escape would otherwise swallow the hex digit
  // b.
  return "\r\n"
         "Kennwerk v1-03-2018\r\n"
         "\r\n"
         "------------------------------------------------------------\r\n"
         "\r\n"
         "Passwort Infos am 05.03.2018 um 09:07:04 gespeichert\r\n"
         "\r\n"
         "------------------------------------------------------------\r\n"
         "\r\n"
         "\r\n"
         "\r\n"
         "g\xC3\xBCltig f\xC3\xBCr   : " +
         usage +
         "\r\n"
         "\r\n"
         "Benutzername : " +
         account +
         "\r\n"
         "Passwort     : " +
         shown +
         "\r\n"
         "\r\n"
         "\r\n"
         "Passwortl\xC3\xA4nge: " +
         length +
         " Zeichen\r\n"
         "\r\n"
         "\r\n"
         "\r\n"
         "------------------------------------------------------------\r\n"
         "\r\n"
         "Wenn dir das Tool gef\xC3\xA4llt, freuen wir uns \xC3\xBC"
         "ber eine Spende\r\n"
         "auf das PayPal Konto: " +
         Utf8(DonationMailAddress) +
         "\r\n"
         "\r\n"
         "------------------------------------------------------------\r\n"
         "\r\n"
         "\r\n"
         "------------------------------------------------------------\r\n"
         "\r\n"
         "Oder sende uns Bitcoins auf das Wallet:\r\n" +
         Utf8(DonationWallet) +
         "\r\n"
         "\r\n"
         "------------------------------------------------------------\r\n"
         "get in contact @: " +
         Utf8(ContactWebAddress) +
         "\r\n"
         "------------------------------------------------------------\r\n";
}

// Counts CR LF pairs without overlap, resuming two bytes past each match; a bare LF is not
// counted, so "a\r\n\nb" gives 1.
int CrLfCount(const std::string& bytes) {
  int count = 0;
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
       at = bytes.find("\r\n", at + 2)) {
    ++count;
  }
  return count;
}

// Pasting hands over the whole text at once, so CR LF and any other characters reach the field as
// given.
void TypeInto(tk::Point field, std::u16string_view text) {
  ClickAt(field);
  headless::Paste(text);
}

// The clock is set and the dialog answer queued before the click, because the click opens the
// dialog and stamps the file.
void SaveAs(const std::u16string& path) {
  headless::SetLocalTime(kSavedAt);
  headless::AnswerSaveDialog(path);
  ClickAt(kSaveButton);
}

TEST(InfoFile, HoldsTheFieldsAndTheDateByteForByte) {
  StartedKennwerk kennwerk;
  SaveFolder folder;
  TypeInto(kUsageField, u"Mail-Konto bei Müller & Söhne");
  TypeInto(kAccountField, u"erika@example.org");
  GenerateAndWait();
  SaveAs(folder.PathOf("AccountInfos.txt"));

  const std::string file = folder.Read("AccountInfos.txt");
  // The UTF-8 bytes of ü and ö as the file must hold them; "20" is the length field's value at
  // start.
  EXPECT_EQ(file, ExpectedInfoFile("Mail-Konto bei M\xC3\xBCller & S\xC3\xB6hne",
                                   "erika@example.org", Utf8(TextOf(PasswordField)), "20"));
  // The file must show no extra lines beyond the template's 37.
  EXPECT_EQ(CrLfCount(file), 37);
  // ExpectedInfoFile starts with CR LF, so the first LF must sit at byte 1, right after a CR.
  EXPECT_EQ(file.find('\n'), file.find("\r\n") + 1);
}

TEST(InfoFile, LineBreaksInTheNotesCarryOnIntoTheFollowingLines) {
  StartedKennwerk kennwerk;
  SaveFolder folder;
  TypeInto(kUsageField, u"Haupt\r\nNeben");
  TypeInto(kAccountField, u"erste\r\nzweite");
  GenerateAndWait();
  SaveAs(folder.PathOf("notes.txt"));

  const std::string file = folder.Read("notes.txt");
  EXPECT_EQ(file, ExpectedInfoFile("Haupt\r\nNeben", "erste\r\nzweite", Utf8(TextOf(PasswordField)),
                                   "20"));
  // Each field adds one CR LF of its own, so 37 + 2 = 39.
  EXPECT_EQ(CrLfCount(file), 39);
}

// The length line counts the characters of the password saved on the line above it, whatever the
// length field shows by then: the field empties as it gains the focus and holds 8 when left empty.
TEST(InfoFile, LengthLineCountsThePasswordThatIsSaved) {
  const struct {
    const char* story;
    std::u16string generatedWith;  // typed into the length field, then Enter
    void (*afterwards)();
    std::u16string lengthField;  // what the field shows at the save
    std::string line;
  } cases[] = {
      {"Tab through the length field to the notes", u"30\n",
       [] {
         // Tabbing passes through the length field, which empties on gaining the focus and becomes
         // 8 on losing it, while the saved password keeps its 30 characters.
         for (int field = 0; field < 3; ++field)
           headless::PressTab();
       },
       u"8", "30"},
      {"a new length typed after the reveal", u"20\n",
       [] {
         ClickAt(kLengthField);
         // "025" survives the Tab unchanged, the way "0010" does, yet the saved line must still
         // say 20.
         headless::Type(u"025");
         headless::PressTab();
       },
       u"025", "20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.story);
    StartedKennwerk kennwerk;
    SaveFolder folder;
    ClickAt(kLengthField);
    headless::Type(c.generatedWith);
    FinishReveal();
    c.afterwards();
    // Guards the premise: the field must differ from the expected line, or the case would prove
    // nothing.
    ASSERT_EQ(TextOf(LengthField), c.lengthField);
    SaveAs(folder.PathOf("a.txt"));
    EXPECT_EQ(folder.Read("a.txt"), ExpectedInfoFile("", "", Utf8(TextOf(PasswordField)), c.line));
  }
}

TEST(InfoFile, PlaceholdersAreNeverWrittenAndComeBackAfterTheSave) {
  // The placeholder look: grey text in TitleFont.
  const tk::Color grey = tk::Grey(143);
  const tk::Color black = tk::Rgb(0, 0, 0);
  const struct {
    const char* story;
    bool focusBoth;
    std::u16string typedAccount;  // into AccountField after focusing it
    std::u16string typedUsage;
    tk::Color colorAfter;
    tk::FontId fontAfter;
  } cases[] = {
      {"untouched", false, u"", u"", grey, TitleFont},
      {"focused and left empty", true, u"", u"", black, PasswordFont},
      {"placeholder typed by the user", true, std::u16string(AccountPlaceholder),
       std::u16string(UsagePlaceholder), black, PasswordFont},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.story);
    StartedKennwerk kennwerk;
    SaveFolder folder;
    // The untouched case never focuses the fields, so they keep the placeholder look after the
    // save.
    if (c.focusBoth) {
      TypeInto(kAccountField, c.typedAccount);
      TypeInto(kUsageField, c.typedUsage);
    }
    GenerateAndWait();
    SaveAs(folder.PathOf("a.txt"));

    // In every case, even when the user typed the placeholder texts, both lines come out empty.
    EXPECT_EQ(folder.Read("a.txt"), ExpectedInfoFile("", "", Utf8(TextOf(PasswordField)), "20"));
    for (tk::ControlId field : {AccountField, UsageField}) {
      // A field that was focused keeps the black PasswordFont look after the save, though its
      // placeholder text returns.
      EXPECT_EQ(tk::GetControlColor(field, tk::kColorFront), c.colorAfter);
      EXPECT_EQ(tk::GetControlFont(field), tk::FontHandleOf(c.fontAfter));
    }
    EXPECT_EQ(TextOf(AccountField), AccountPlaceholder);
    EXPECT_EQ(TextOf(UsageField), UsagePlaceholder);
  }
}

}  // namespace
