/*
 * Builds the info file's texts and writes them. InfoFileTexts only assembles strings from the
 * values it is given, so it needs no controls; WriteInfoFile reads the local time and the three
 * fields, then writes each text with CR LF in turn.
 */
#include "password/info_file.h"

#include <string>

#include "password/window_ids.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/text.h"
#include "toolkit/services/clock.h"

namespace password {
namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";

std::u16string InfoRule() {
  return std::u16string(60, u'-');
}

std::u16string Joined(std::u16string_view label, std::u16string_view value,
                      std::u16string_view tail = {}) {
  std::u16string text(label);
  // The tail defaults to empty, so a two-argument call ends with the value.
  text.append(value).append(tail);
  return text;
}

// The password is drawn from an alphabet of single UTF-16 units, so each unit is one character.
// Counted rather than read from the length field, which may show another number by now.
std::u16string CharacterCount(std::u16string_view password) {
  // A password of 20 units gives the text "20", which the length line turns into "Passwortlänge:
  // 20 Zeichen".
  return tk::FromUtf8(std::to_string(password.size()));
}

}  // namespace

std::vector<std::u16string> InfoFileTexts(const InfoFileValues& values) {
  // Built once and copied into each of the seven rule lines.
  const std::u16string rule = InfoRule();
  return {
      u"",
      u"Kennwerk v1-03-2018",
      u"",
      rule,
      u"",
      Joined(u"Passwort Infos am ", values.date, u" gespeichert"),
      u"",
      rule,
      u"",
      u"",
      u"",
      Joined(u"gültig für   : ", values.usage),
      u"",
      Joined(u"Benutzername : ", values.account),
      Joined(u"Passwort     : ", values.password),
      u"",
      u"",
      Joined(u"Passwortlänge: ", CharacterCount(values.password), u" Zeichen"),
      u"",
      u"",
      u"",
      rule,
      u"",
      Joined(u"Wenn dir das Tool gefällt, freuen wir uns über eine Spende\r\n"
             u"auf das PayPal Konto: ",
             DonationMailAddress),
      u"",
      rule,
      u"",
      u"",
      rule,
      u"",
      Joined(u"Oder sende uns Bitcoins auf das Wallet:\r\n", DonationWallet),
      u"",
      rule,
      Joined(u"get in contact @: ", ContactWebAddress),
      rule,
  };
}

bool WriteInfoFile(tk::File& file) {
  // Formatted at write time, so the heading tells when the file was saved, not when the password
  // was drawn.
  const std::u16string date = tk::FormatDate(kInfoDateMask, tk::LocalTime());
  const std::u16string usage = tk::GetControlText(UsageField);
  const std::u16string account = tk::GetControlText(AccountField);
  const std::u16string shown = tk::GetControlText(PasswordField);
  // The values are views into the four locals above, which outlive the loop.
  for (const std::u16string& text : InfoFileTexts({date, usage, account, shown})) {
    if (!file.WriteUtf8(text + std::u16string(kLineEnd))) {
      return false;
    }
  }
  return true;
}

}  // namespace password
