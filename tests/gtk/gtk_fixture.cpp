/*
 * Implements the waiting and input helpers that gtk_fixture.h declares, all on GLib's default main
 * context. PollUntil is the one loop that the others wait in: Redrawn passes it a flag that a
 * "draw" handler sets, and RunHelper passes it a HelperRun status that the child-watch callback
 * writes. Picture and TypeKeys work synchronously on the calling thread and need no loop.
 */
#include "tests/gtk/gtk_fixture.h"

namespace kennwerk_test {
namespace {

// Returning G_SOURCE_CONTINUE keeps this 5 ms source alive until PollUntil removes it by id; its
// only job is to make a blocked iteration return.
gboolean WakeUp(gpointer) {
  return G_SOURCE_CONTINUE;
}

// GLib's child watch calls this once the helper exits; status is the raw wait status, which is 0
// only for a normal exit with code 0, and any other value ends RunHelper's poll.
void EndOfHelper(GPid pid, int status, gpointer run) {
  static_cast<HelperRun*>(run)->status = status;
  g_spawn_close_pid(pid);
}

// Reads the pipe to its end (the helper has ended, so it blocks no longer than that).
std::string ReadAll(int descriptor) {
  std::string output;
  GIOChannel* channel = g_io_channel_unix_new(descriptor);
  // With a null encoding the channel is binary, so the helper's bytes pass through without UTF-8
  // conversion or checks.
  g_io_channel_set_encoding(channel, nullptr, nullptr);
  g_io_channel_set_close_on_unref(channel, TRUE);
  char chunk[4096];
  gsize got = 0;
  // Stops at G_IO_STATUS_EOF once the writer has closed its end, and also on an error, keeping
  // what was read so far.
  while (g_io_channel_read_chars(channel, chunk, sizeof(chunk), &got, nullptr) ==
         G_IO_STATUS_NORMAL) {
    output.append(chunk, got);
  }
  g_io_channel_unref(channel);
  return output;
}

}  // namespace

bool PollUntil(const std::function<bool()>& done, int limitMs) {
  // A short periodic source wakes the blocking iteration, so the condition is seen soon.
  guint waker = g_timeout_add(5, WakeUp, nullptr);
  // The deadline is in microseconds, as g_get_monotonic_time counts them: the default 20000 ms
  // adds 20,000,000.
  gint64 end = g_get_monotonic_time() + gint64(limitMs) * 1000;
  // The condition is checked before any iteration, so one that already holds returns at once
  // without running the loop.
  bool reached = done();
  while (!reached && g_get_monotonic_time() < end) {
    // Blocks until a source is ready, at the latest the 5 ms waker, so the limit is overshot by at
    // most about one tick plus the handlers it dispatches.
    g_main_context_iteration(nullptr, TRUE);
    reached = done();
  }
  g_source_remove(waker);
  return reached;
}

std::vector<std::uint32_t> Picture(GtkWidget* widget) {
  int width = gtk_widget_get_allocated_width(widget);
  int height = gtk_widget_get_allocated_height(widget);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  gtk_widget_draw(widget, cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  std::vector<std::uint32_t> pixels;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // The stride can exceed width * 4, so each row is copied on its own, which drops the padding and
  // leaves exactly width * height words.
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
    pixels.insert(pixels.end(), row, row + width);
  }
  cairo_surface_destroy(surface);
  return pixels;
}

bool Redrawn(GtkWidget* widget) {
  bool drawn = false;
  // The unary + turns the capture-free lambda into a plain function pointer. Returning FALSE lets
  // the widget's own drawing still run.
  gulong watch = g_signal_connect_swapped(widget, "draw", G_CALLBACK(+[](bool* seen) {
                                            *seen = true;
                                            return FALSE;
                                          }),
                                          &drawn);
  gtk_widget_queue_draw(widget);
  bool reached = PollUntil([&] { return drawn; });
  g_signal_handler_disconnect(widget, watch);
  return reached;
}

void TypeKeys(GtkWidget* window, std::u16string_view keys) {
  GdkDisplay* display = gtk_widget_get_display(window);
  GdkDevice* keyboard = gdk_seat_get_keyboard(gdk_display_get_default_seat(display));
  for (char16_t key : keys) {
    // Tab maps explicitly to GDK_KEY_Tab; every other UTF-16 code unit goes through
    // gdk_unicode_to_keyval.
    guint keyval = key == u'\t' ? GDK_KEY_Tab : gdk_unicode_to_keyval(key);
    GdkKeymapKey* entries = nullptr;
    int count = 0;
    gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &entries,
                                      &count);
    for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
      GdkEvent* event = gdk_event_new(type);
      event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window)));
      event->key.time = GDK_CURRENT_TIME;
      event->key.keyval = keyval;
      // Uses the first keymap entry for the keyval, or 0 when the keymap has none.
      event->key.hardware_keycode = count > 0 ? guint16(entries[0].keycode) : 0;
      gdk_event_set_device(event, keyboard);
      // gtk_main_do_event dispatches synchronously, so each press and release has been handled
      // before the next key.
      gtk_main_do_event(event);
      gdk_event_free(event);
    }
    g_free(entries);
  }
}

HelperRun RunHelper(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& each : arguments)
    argv.push_back(const_cast<char*>(each.c_str()));
  argv.push_back(nullptr);
  HelperRun run;
  GPid pid = 0;
  int out = -1;
  // DO_NOT_REAP leaves the child for g_child_watch_add to reap and report. Only stdout is piped;
  // stdin and stderr are inherited.
  if (!g_spawn_async_with_pipes(nullptr, argv.data(), nullptr,
                                GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD),
                                nullptr, nullptr, &pid, nullptr, &out, nullptr, nullptr)) {
    // When the spawn fails, status stays -1 and output stays empty.
    return run;
  }
  g_child_watch_add(pid, EndOfHelper, &run);
  // The helper's output is small: it fits the pipe while the helper runs.
  if (PollUntil([&] { return run.status != -1; }, 30000))
    run.output = ReadAll(out);
  return run;
}

GtkWidget* ShownWindowOfType(GType type) {
  GList* windows = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* each = windows; each; each = each->next) {
    auto* widget = static_cast<GtkWidget*>(each->data);
    // When several visible windows match, the last one in the list wins. The list holds no
    // references to the widgets, so only the list itself is freed.
    if (G_TYPE_CHECK_INSTANCE_TYPE(widget, type) && gtk_widget_get_visible(widget))
      found = widget;
  }
  g_list_free(windows);
  return found;
}

}  // namespace kennwerk_test
