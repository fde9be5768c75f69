// Edit fields whose copies are sensitive: GTK copies a field's selection (Ctrl+C, Ctrl+Insert,
// the context menu's "Kopieren") and cuts it through the field's copy-clipboard and cut-clipboard
// signals. Here those go to the clipboard through the platform's sensitive path instead, with
// the hint that keeps clipboard managers and histories from recording the text. Nothing else
// changes: the field selects, shows and scrolls as before.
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

}  // namespace

void CopySensitively(GtkWidget* field) {
  g_signal_connect(field, "copy-clipboard", G_CALLBACK(Copied), nullptr);
  g_signal_connect(field, "cut-clipboard", G_CALLBACK(Cut), nullptr);
}

}  // namespace tk::gtk
