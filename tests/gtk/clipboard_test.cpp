// The clipboard as another program sees it (xclip): the text in UTF-8, and the password
// manager hint among the targets only when the copy is sensitive.
#include "toolkit/services/clipboard.h"

#include "tests/gtk/gtk_fixture.h"

namespace kennwerk_test {
namespace {

std::string Clipboard(const char* target) {
  HelperRun run = RunHelper({"xclip", "-o", "-selection", "clipboard", "-t", target});
  EXPECT_EQ(run.status, 0) << "xclip -t " << target;
  return run.output;
}

using NativeClipboard = GtkWindowTest;

TEST_F(NativeClipboard, OtherProgramsReadTheTextAndSeeTheHintOnlyWhenSensitive) {
  struct Case {
    tk::ClipboardPrivacy privacy;
    bool hinted;
  };
  for (Case each :
       {Case{tk::ClipboardPrivacy::Sensitive, true}, Case{tk::ClipboardPrivacy::Ordinary, false}}) {
    ASSERT_TRUE(tk::SetClipboardText(u"Gehe\u00efm-\u20ac1", each.privacy));
    EXPECT_EQ(Clipboard("UTF8_STRING"), "Gehe\u00efm-\u20ac1");
    std::string targets = Clipboard("TARGETS");
    EXPECT_EQ(targets.find("x-kde-passwordManagerHint") != std::string::npos, each.hinted)
        << targets;
    if (each.hinted) {
      EXPECT_EQ(Clipboard("x-kde-passwordManagerHint"), "secret");
    }
  }
}

}  // namespace
}  // namespace kennwerk_test
