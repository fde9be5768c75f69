// The clipboard (the CLIPBOARD selection): the text as UTF-8 under the usual text targets. A
// sensitive text also offers x-kde-passwordManagerHint = "secret", which clipboard managers and
// histories take as a sign to keep it out of their records. A clipboard manager may store the
// text, so that it outlives the program (ExitProcess asks it to).
#include <string>

#include "toolkit/platform.h"
#include "toolkit/platform/gtk/gtk.h"

namespace tk::platform {
namespace {

constexpr char kSecretHint[] = "x-kde-passwordManagerHint";
constexpr guint kTextInfo = 0;
constexpr guint kHintInfo = 1;

void Provide(GtkClipboard*, GtkSelectionData* selection, guint info, gpointer data) {
  const auto* text = static_cast<const std::string*>(data);
  if (info == kHintInfo) {
    static constexpr char kSecret[] = "secret";
    gtk_selection_data_set(selection, gtk_selection_data_get_target(selection), 8,
                           reinterpret_cast<const guchar*>(kSecret), int(sizeof(kSecret) - 1));
  } else {
    gtk_selection_data_set_text(selection, text->c_str(), int(text->size()));
  }
}

void Forget(GtkClipboard*, gpointer data) {
  delete static_cast<std::string*>(data);
}

}  // namespace

bool SetClipboardText(std::u16string_view text, bool sensitive) {
  GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
  if (!clipboard)
    return false;
  GtkTargetList* list = gtk_target_list_new(nullptr, 0);
  gtk_target_list_add_text_targets(list, kTextInfo);
  if (sensitive)
    gtk_target_list_add(list, gdk_atom_intern_static_string(kSecretHint), 0, kHintInfo);
  int count = 0;
  GtkTargetEntry* targets = gtk_target_table_new_from_list(list, &count);
  auto* owned = new std::string(ToUtf8(text));
  bool placed = gtk_clipboard_set_with_data(clipboard, targets, guint(count), Provide, Forget,
                                            owned) != FALSE;
  if (placed)
    gtk_clipboard_set_can_store(clipboard, nullptr, 0);
  else
    delete owned;
  gtk_target_table_free(targets, count);
  gtk_target_list_unref(list);
  return placed;
}

}  // namespace tk::platform
