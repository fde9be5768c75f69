/*
 * Checks tk::ToUtf8 and tk::FromUtf8 against tables of paired texts, covering every UTF-8 length,
 * unpaired surrogates and malformed byte runs that become U+FFFD, and a round trip.
 */
#include "toolkit/core/text.h"

#include <gtest/gtest.h>

namespace {

// The name labels the failing case in the assertion message.
struct Utf16Case {
  const char* name;
  std::u16string utf16;
  std::string utf8;
};

// A high surrogate pairs only with the unit right after it: in "high then high then low" the first
// high is lone and gives EF BF BD, while the second pairs with the low and gives four bytes.
TEST(ToUtf8, EncodesEveryLengthAndReplacesUnpairedSurrogates) {
  const Utf16Case cases[] = {
      {"ascii", u"Kennwerk", "Kennwerk"},
      {"two bytes", u"gültig", "g\xC3\xBCltig"},
      {"three bytes", u"\u20AC", "\xE2\x82\xAC"},
      {"pair", u"\U0001F512", "\xF0\x9F\x94\x92"},
      {"lone high at end", u"a\xD83D", "a\xEF\xBF\xBD"},
      {"lone low", u"\xDC00z", "\xEF\xBF\xBDz"},
      {"high then high then low", u"\xD83D\xD83D\xDD12", "\xEF\xBF\xBD\xF0\x9F\x94\x92"},
      {"reversed pair", u"\xDD12\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"empty", u"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(tk::ToUtf8(c.utf16), c.utf8) << c.name;
}

// C0 and the run E0 80 can start no valid sequence, so each of their bytes gets its own U+FFFD,
// while F0 9F 94 is a valid start cut short and gets one.
TEST(FromUtf8, DecodesValidTextAndGivesOneReplacementPerMaximalBadPart) {
  const Utf16Case cases[] = {
      {"umlauts", u"Passwortlänge", "Passwortl\xC3\xA4nge"},
      {"four bytes", u"\U0001F512", "\xF0\x9F\x94\x92"},
      {"highest code point", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
      {"stray continuation", u"a\uFFFDb",
       "a\x80"
       "b"},
      {"overlong slash", u"\uFFFD\uFFFD", "\xC0\xAF"},
      {"overlong three", u"\uFFFD\uFFFD\uFFFD", "\xE0\x80\xAF"},
      {"encoded surrogate", u"\uFFFD\uFFFD\uFFFD", "\xED\xA0\x80"},
      {"above U+10FFFF", u"\uFFFD\uFFFD\uFFFD\uFFFD", "\xF4\x90\x80\x80"},
      {"truncated at end", u"x\uFFFD", "x\xE2\x82"},
      {"truncated before ascii", u"\uFFFDA",
       "\xF0\x9F\x94"
       "A"},
      {"invalid lead", u"\uFFFD", "\xFF"},
      {"nul kept", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(tk::FromUtf8(c.utf8), c.utf16) << c.name;
}

// Mixes a pair, CRLF and two- and three-byte letters.
TEST(FromUtf8, RoundTripsWhatToUtf8Wrote) {
  std::u16string text = u"gültig für   : \U0001F512\r\nÄÖÜß€";
  EXPECT_EQ(tk::FromUtf8(tk::ToUtf8(text)), text);
}

}  // namespace
