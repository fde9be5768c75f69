// The save dialog (GtkFileChooserDialog) and message boxes (GtkMessageDialog), both modal over
// their owner window. gtk_dialog_run's nested main loop keeps dispatching the timers and the
// owner's events meanwhile. A requester takes the keyboard focus as it appears, and once it is
// gone its owner is activated again, as Windows does, so that the owner's field gets its focus
// back.
#include "toolkit/platform.h"
#include "toolkit/platform/gtk/gtk.h"
#include "toolkit/platform/posix/posix.h"

namespace tk::gtk {

std::u16string FromFilename(const char* filename) {
  return filename ? posix::PathText(filename) : std::u16string{};
}

}  // namespace tk::gtk

namespace tk::platform {
namespace {

using namespace tk::gtk;

GtkWindow* OwnerWindow(Handle owner) {
  GtkWidget* widget = ToWidget(owner);
  return widget && GTK_IS_WINDOW(widget) ? GTK_WINDOW(widget) : nullptr;
}

void AddTextFilter(GtkFileChooser* chooser, const SaveDialogSpec& spec) {
  if (spec.filterDisplay.empty())
    return;
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, ToUtf8(spec.filterDisplay).c_str());
  gtk_file_filter_add_pattern(filter, ToUtf8(spec.filterPattern).c_str());
  gtk_file_chooser_add_filter(chooser, filter);
  gtk_file_chooser_set_filter(chooser, filter);
}

// Read before the dialog goes, since RunModal destroys it.
void TakeChoice(GtkDialog* dialog, int response, gpointer chosen) {
  if (response != GTK_RESPONSE_ACCEPT)
    return;
  gchar* file = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
  *static_cast<std::u16string*>(chosen) = FromFilename(file);
  g_free(file);
}

// Without a window manager nothing gives a new window the focus: keys would go on to the owner,
// from where GTK hands them to the requester, but not to its focused button. Presented once it is
// on the screen, the requester takes the focus itself, as a window manager would give it.
gboolean TakeFocusWhenShown(GtkWidget* requester, GdkEvent*, gpointer) {
  gtk_window_present(GTK_WINDOW(requester));
  return FALSE;
}

int RunModal(GtkWidget* dialog, GtkWindow* owner) {
  g_signal_connect(dialog, "map-event", G_CALLBACK(TakeFocusWhenShown), nullptr);
  int response = gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
  if (owner && gtk_widget_get_visible(GTK_WIDGET(owner)))
    gtk_window_present(owner);
  return response;
}

}  // namespace

std::u16string ShowSaveDialog(Handle owner, const SaveDialogSpec& spec) {
  GtkWindow* parent = OwnerWindow(owner);
  GtkWidget* dialog = gtk_file_chooser_dialog_new(
      ToUtf8(spec.title).c_str(), parent, GTK_FILE_CHOOSER_ACTION_SAVE, "_Abbrechen",
      GTK_RESPONSE_CANCEL, "_Speichern", GTK_RESPONSE_ACCEPT, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
  // The program asks itself before it replaces a file, and a name typed without an extension
  // is used as typed (GTK adds none).
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, FALSE);
  gtk_file_chooser_set_local_only(chooser, TRUE);
  if (!spec.folder.empty())
    gtk_file_chooser_set_current_folder(chooser, posix::PathBytes(spec.folder).c_str());
  gtk_file_chooser_set_current_name(chooser, ToUtf8(spec.fileName).c_str());
  AddTextFilter(chooser, spec);
  std::u16string chosen;
  g_signal_connect(dialog, "response", G_CALLBACK(TakeChoice), &chosen);
  RunModal(dialog, parent);
  return chosen;
}

MessageAnswer ShowMessageBox(Handle owner, std::u16string_view title, std::u16string_view text,
                             MessageButtons buttons) {
  GtkWindow* parent = OwnerWindow(owner);
  GtkWidget* box =
      gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, GTK_MESSAGE_OTHER,
                             buttons == MessageButtons::YesNo ? GTK_BUTTONS_YES_NO : GTK_BUTTONS_OK,
                             "%s", ToUtf8(text).c_str());
  gtk_window_set_title(GTK_WINDOW(box), ToUtf8(title).c_str());
  int response = RunModal(box, parent);
  if (buttons == MessageButtons::Ok)
    return MessageAnswer::Ok;
  return response == GTK_RESPONSE_YES ? MessageAnswer::Yes : MessageAnswer::No;
}

std::u16string DocumentsFolder() {
  const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
  return FromFilename(documents ? documents : g_get_home_dir());
}

char16_t PathSeparator() {
  return u'/';
}

}  // namespace tk::platform
