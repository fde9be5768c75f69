// The save dialog and message boxes: the dialog is answered by xdotool typing a path and
// pressing Return, as a user would; while it is open, a timer (which keeps ticking in the
// dialog's loop) looks at how it was set up. Message boxes are answered from such a timer.
#include "toolkit/services/requesters.h"

#include <unistd.h>

#include <optional>

#include "tests/gtk/gtk_fixture.h"
#include "tests/gtk/temp_folder.h"
#include "toolkit/core/events.h"
#include "toolkit/core/timers.h"

namespace kennwerk_test {
namespace {

constexpr tk::TimerId kLookTimer{9};

struct DialogLook {
  std::string title;
  std::string name;
  std::string folder;
  std::string filter;
  bool confirmsOverwrite = true;
};
std::optional<DialogLook> seenDialog;

int LookAtSaveDialog() {
  GtkWidget* dialog = ShownWindowOfType(GTK_TYPE_FILE_CHOOSER_DIALOG);
  if (!dialog || seenDialog)
    return 0;
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gchar* name = gtk_file_chooser_get_current_name(chooser);
  gchar* folder = gtk_file_chooser_get_current_folder(chooser);
  if (!folder)
    return 0;  // the dialog sets its folder once it has read it
  GtkFileFilter* filter = gtk_file_chooser_get_filter(chooser);
  seenDialog = DialogLook{gtk_window_get_title(GTK_WINDOW(dialog)), name ? name : "", folder,
                          filter ? gtk_file_filter_get_name(filter) : "",
                          gtk_file_chooser_get_do_overwrite_confirmation(chooser) != FALSE};
  g_free(name);
  g_free(folder);
  return 0;
}

// Types the path into the dialog titled "Save TXT File" once it shows, and presses Return.
GPid AnswerSaveDialog(const std::string& path) {
  // xdotool's type takes the rest of its line, so Return is pressed by a second xdotool.
  std::vector<std::string> command{
      "sh", "-c",
      "xdotool search --sync --onlyvisible --name '^Save TXT File$' windowfocus --sync %1 "
      "key ctrl+a type --delay 5 \"$0\" && xdotool key Return",
      path};
  std::vector<char*> argv;
  for (std::string& each : command)
    argv.push_back(each.data());
  argv.push_back(nullptr);
  GPid pid = 0;
  g_spawn_async(nullptr, argv.data(), nullptr,
                GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD), nullptr, nullptr,
                &pid, nullptr);
  return pid;
}

std::string CurrentFolder() {
  gchar* folder = g_get_current_dir();
  std::string copy = folder;
  g_free(folder);
  return copy;
}

using Requesters = GtkWindowTest;

TEST_F(Requesters, SaveDialogReturnsTheTypedPathAsTypedAndLeavesTheCurrentFolder) {
  TempFolder folder;
  std::string before = CurrentFolder();
  tk::BindTimerEvent(kWindow, kLookTimer, LookAtSaveDialog);
  tk::StartTimer(kWindow, kLookTimer, 20);
  for (const char* name : {"konto.txt", "ohne-endung"}) {
    seenDialog.reset();
    GPid helper = AnswerSaveDialog(folder.File(name));
    ASSERT_NE(helper, 0) << "xdotool could not be started";
    std::u16string chosen = tk::SaveFileRequester(
        kWindow, u"Save TXT File", tk::FromUtf8(folder.Path()) + u"/AccountInfos.txt ",
        u"TXT FILE(*.txt)|*.txt");
    g_spawn_close_pid(helper);
    EXPECT_EQ(chosen, folder.File16(name));
    ASSERT_TRUE(seenDialog.has_value()) << "timers stopped while the dialog was open";
    EXPECT_EQ(seenDialog->title, "Save TXT File");
    EXPECT_EQ(seenDialog->name, "AccountInfos.txt ");
    EXPECT_EQ(seenDialog->folder, folder.Path());
    EXPECT_EQ(seenDialog->filter, "TXT FILE(*.txt)");
    EXPECT_FALSE(seenDialog->confirmsOverwrite);
  }
  EXPECT_EQ(CurrentFolder(), before);
}

struct BoxAnswer {
  tk::MessageButtons buttons;
  int response;  // what the user does; GTK_RESPONSE_DELETE_EVENT closes the box
  tk::MessageAnswer expected;
};
BoxAnswer boxAnswer;
std::string boxTitle;
int boxType = -1;

int AnswerMessageBox() {
  GtkWidget* box = ShownWindowOfType(GTK_TYPE_MESSAGE_DIALOG);
  if (!box)
    return 0;
  boxTitle = gtk_window_get_title(GTK_WINDOW(box));
  GtkMessageType type = GTK_MESSAGE_INFO;
  g_object_get(box, "message-type", &type, nullptr);
  boxType = type;
  gtk_dialog_response(GTK_DIALOG(box), boxAnswer.response);
  return 0;
}

TEST_F(Requesters, MessageBoxesAnswerWithTheButtonPressedAndShowNoIcon) {
  tk::BindTimerEvent(kWindow, kLookTimer, AnswerMessageBox);
  tk::StartTimer(kWindow, kLookTimer, 20);
  for (BoxAnswer each : {
           BoxAnswer{tk::MessageButtons::YesNo, GTK_RESPONSE_YES, tk::MessageAnswer::Yes},
           BoxAnswer{tk::MessageButtons::YesNo, GTK_RESPONSE_NO, tk::MessageAnswer::No},
           BoxAnswer{tk::MessageButtons::YesNo, GTK_RESPONSE_DELETE_EVENT, tk::MessageAnswer::No},
           BoxAnswer{tk::MessageButtons::Ok, GTK_RESPONSE_OK, tk::MessageAnswer::Ok},
       }) {
    boxAnswer = each;
    boxTitle.clear();
    boxType = -1;
    EXPECT_EQ(tk::MessageRequester(kWindow, u"Achtung", u"Datei überschreiben?", each.buttons),
              each.expected);
    EXPECT_EQ(boxTitle, "Achtung");
    EXPECT_EQ(boxType, GTK_MESSAGE_OTHER) << "the box shows no icon";
  }
}

}  // namespace
}  // namespace kennwerk_test
