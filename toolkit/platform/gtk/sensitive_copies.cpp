// Edit fields whose copies are sensitive: GTK copies a field's selection (Ctrl+C, Ctrl+Insert,
// the context menu's "Kopieren") and cuts it through the field's copy-clipboard and cut-clipboard
// signals. Here those go to the clipboard through the platform's sensitive path instead, with
// the hint that keeps clipboard managers and histories from recording the text. A selection in
// such a field is never offered as X's PRIMARY selection, which clipboard managers record too: it
// stays a selection, and the copy is the way out. Nothing else changes: the field selects, shows
// and scrolls as before.
#include "toolkit/platform.h"
#include "toolkit/platform/gtk/native_table.h"

namespace tk::gtk {
namespace {

// The selected text of an entry or a text view (empty when nothing is selected), and whether the
// field can be edited.
struct Selection {
  std::string text;
  bool editable = false;
};

Selection SelectionOf(GtkWidget* field) {
  Selection selection;
  if (GTK_IS_ENTRY(field)) {
    gint start = 0;
    gint end = 0;
    if (gtk_editable_get_selection_bounds(GTK_EDITABLE(field), &start, &end)) {
      gchar* text = gtk_editable_get_chars(GTK_EDITABLE(field), start, end);
      selection.text = text ? text : "";
      g_free(text);
    }
    selection.editable = gtk_editable_get_editable(GTK_EDITABLE(field));
    return selection;
  }
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(field));
  GtkTextIter start;
  GtkTextIter end;
  if (gtk_text_buffer_get_selection_bounds(buffer, &start, &end)) {
    gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, TRUE);
    selection.text = text ? text : "";
    g_free(text);
  }
  selection.editable = gtk_text_view_get_editable(GTK_TEXT_VIEW(field));
  return selection;
}

void DeleteSelection(GtkWidget* field) {
  if (GTK_IS_ENTRY(field)) {
    gtk_editable_delete_selection(GTK_EDITABLE(field));
  } else {
    gtk_text_buffer_delete_selection(gtk_text_view_get_buffer(GTK_TEXT_VIEW(field)), TRUE, TRUE);
  }
}

// As GTK's own copy, an empty selection leaves the clipboard alone; a cut deletes the selection
// only once it is on the clipboard, and only from a field that can be edited.
void Copy(GtkWidget* field, bool cut) {
  const Selection selection = SelectionOf(field);
  if (!selection.text.empty() && platform::SetClipboardText(FromUtf8(selection.text), true) &&
      cut && selection.editable) {
    DeleteSelection(field);
  }
}

void Copied(GtkWidget* field, gpointer) {
  Copy(field, false);
  g_signal_stop_emission_by_name(field, "copy-clipboard");
}

void Cut(GtkWidget* field, gpointer) {
  Copy(field, true);
  g_signal_stop_emission_by_name(field, "cut-clipboard");
}

// What owns PRIMARY for the field's selection: the entry itself, or the text view's buffer.
GObject* SelectionOwner(GtkWidget* field) {
  if (GTK_IS_ENTRY(field))
    return G_OBJECT(field);
  return G_OBJECT(gtk_text_view_get_buffer(GTK_TEXT_VIEW(field)));
}

void ProvideNothing(GtkClipboard*, GtkSelectionData*, guint, gpointer) {}

void KeepSelection(GtkClipboard*, gpointer) {}

// GTK puts a field's selection into PRIMARY as soon as there is one and has no way to turn that
// off, so the field gives PRIMARY up again as soon as it has it. The change of owner reaches the
// program before any request for the contents can: the X server sends a client its events in
// order, and a request can only follow the claim whose change it announced first. Claimed again
// by the same owner, the clipboard runs none of GTK's callbacks for the field (the clearing one
// would end its selection) and takes ones that give and clear nothing; then it lets PRIMARY go.
void GiveUpPrimary(GtkClipboard* primary, GdkEvent*, gpointer field) {
  GObject* owner = SelectionOwner(GTK_WIDGET(field));
  if (gtk_clipboard_get_owner(primary) != owner)
    return;
  static const GtkTargetEntry kText[] = {{const_cast<gchar*>("UTF8_STRING"), 0, 0}};
  gtk_clipboard_set_with_owner(primary, kText, 1, ProvideNothing, KeepSelection, owner);
  gtk_clipboard_clear(primary);
}

}  // namespace

void CopySensitively(GtkWidget* field) {
  g_signal_connect(field, "copy-clipboard", G_CALLBACK(Copied), nullptr);
  g_signal_connect(field, "cut-clipboard", G_CALLBACK(Cut), nullptr);
  g_signal_connect_object(gtk_clipboard_get(GDK_SELECTION_PRIMARY), "owner-change",
                          G_CALLBACK(GiveUpPrimary), field, GConnectFlags(0));
}

}  // namespace tk::gtk
