// ATK for the toolkit's controls, which AT-SPI (and so Orca) reads. Every control is a widget of a
// type of our own (a drawing area for canvases and the image view, an entry, a text view, a
// label) whose accessible object answers name, role and states from the core at every request,
// and GTK's own accessible object of that kind the rest. A drawing area's object is made for the
// control's role: a push button's has one action ("press", shown as "Drücken") with its keyboard
// shortcut, a bar's has the value and range. Accessible objects are made on the first request
// only, so a start-up without a screen reader pays nothing for them.
//
// The press is queued on the main loop and run as it comes round, as mouse input would be: the
// screen reader's call returns at once, even when the press opens a modal dialog or ends the
// program. A status text is announced as a notification appearing: ATK before 2.50 has no
// announcement of its own, and Orca speaks a notification when it starts showing. Readers fetch
// the notification's role and name after the event has reached them, so the label reads as a
// notification for a while, then as a label again.
#include "toolkit/platform/gtk/accessible.h"

#include <gtk/gtk-a11y.h>

#include <string>

#include "toolkit/platform.h"

namespace tk::gtk {
namespace {

// The action's name for programs, and the one a screen reader speaks, in the program's language.
constexpr char kPressAction[] = "press";
constexpr char kPressActionSpoken[] = "Drücken";
// How long a status label stays a notification after an announcement: long enough for a reader
// to have fetched it.
constexpr guint kAnnouncementMs = 1000;
// On the widget: its accessible object once made; the source that ends a status label's
// announcement while one lasts, and whether its hiding and going end it. On the accessible object:
// the texts last handed out, kept as long as the object may be asked again.
constexpr char kMadeAccessible[] = "kennwerk-accessible";
constexpr char kAnnouncing[] = "kennwerk-announcing";
constexpr char kAnnouncementsWatched[] = "kennwerk-announcements-watched";
constexpr char kNameText[] = "kennwerk-accessible-name";
constexpr char kKeybindingText[] = "kennwerk-accessible-keybinding";

// Marks our accessible types that lie directly on GTK's own.
GQuark OnGtkType() {
  return g_quark_from_static_string("kennwerk-on-gtk-accessible");
}

// GTK's accessible class under ours, which answers what the core does not.
AtkObjectClass* GtkClassOf(gpointer accessible) {
  GType type = G_OBJECT_TYPE(accessible);
  while (type != 0 && !g_type_get_qdata(type, OnGtkType()))
    type = g_type_parent(type);
  return ATK_OBJECT_CLASS(g_type_class_peek(g_type_parent(type)));
}

GtkWidget* WidgetOf(gpointer accessible) {
  return gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible));
}

// Read at every request: the object may be asked after the widget has gone (the core then knows
// no control).
core::AccessibleDescription Describe(gpointer accessible) {
  GtkWidget* widget = WidgetOf(accessible);
  return widget ? core::DescribeAccessible(FromWidget(widget)) : core::AccessibleDescription{};
}

AtkObject* MadeAccessible(GtkWidget* widget) {
  return static_cast<AtkObject*>(g_object_get_data(G_OBJECT(widget), kMadeAccessible));
}

bool Announcing(gpointer accessible) {
  GtkWidget* widget = WidgetOf(accessible);
  return widget && g_object_get_data(G_OBJECT(widget), kAnnouncing);
}

AtkRole RoleOf(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::PushButton:
      return ATK_ROLE_PUSH_BUTTON;
    case AccessibleRole::ProgressBar:
      return ATK_ROLE_PROGRESS_BAR;
    case AccessibleRole::Graphic:
      return ATK_ROLE_IMAGE;
    case AccessibleRole::Text:
      return ATK_ROLE_TEXT;
    case AccessibleRole::Status:
    case AccessibleRole::None:
      break;
  }
  return ATK_ROLE_INVALID;
}

// Kept on the object, since ATK hands out the text without passing its ownership.
const gchar* Kept(gpointer accessible, const char* key, const std::string& text) {
  g_object_set_data_full(G_OBJECT(accessible), key, g_strdup(text.c_str()), g_free);
  return static_cast<const gchar*>(g_object_get_data(G_OBJECT(accessible), key));
}

const gchar* Name(AtkObject* accessible) {
  core::AccessibleDescription description = Describe(accessible);
  if (description.name.empty())
    return GtkClassOf(accessible)->get_name(accessible);
  return Kept(accessible, kNameText, ToUtf8(description.name));
}

// A status label reads as GTK's label but while it announces.
AtkRole Role(AtkObject* accessible) {
  core::AccessibleDescription description = Describe(accessible);
  if (description.role == AccessibleRole::Status && Announcing(accessible))
    return ATK_ROLE_NOTIFICATION;
  AtkRole role = RoleOf(description.role);
  return role != ATK_ROLE_INVALID ? role : GtkClassOf(accessible)->get_role(accessible);
}

// GTK's states of the widget, less what the core says of the control, its containers and its
// window.
AtkStateSet* States(AtkObject* accessible) {
  AtkStateSet* states = GtkClassOf(accessible)->ref_state_set(accessible);
  core::AccessibleDescription description = Describe(accessible);
  if (description.role == AccessibleRole::None)
    return states;
  if (!description.enabled) {
    atk_state_set_remove_state(states, ATK_STATE_ENABLED);
    atk_state_set_remove_state(states, ATK_STATE_SENSITIVE);
  }
  if (!description.shown) {
    atk_state_set_remove_state(states, ATK_STATE_VISIBLE);
    atk_state_set_remove_state(states, ATK_STATE_SHOWING);
  }
  return states;
}

bool Pressable(const core::AccessibleDescription& description) {
  return description.role == AccessibleRole::PushButton;
}

gint ActionCount(AtkAction* action) {
  return Pressable(Describe(action)) ? 1 : 0;
}

const gchar* ActionName(AtkAction* action, gint index) {
  return index == 0 && Pressable(Describe(action)) ? kPressAction : nullptr;
}

const gchar* ActionSpokenName(AtkAction* action, gint index) {
  return index == 0 && Pressable(Describe(action)) ? kPressActionSpoken : nullptr;
}

// ATK's "mnemonic;sequence;shortcut", with the shortcut as GTK names accelerators.
std::string KeybindingOf(const KeyChord& chord) {
  std::string keys = ";;";
  if (chord.control)
    keys += "<Control>";
  if (chord.shift)
    keys += "<Shift>";
  if (chord.alt)
    keys += "<Alt>";
  switch (chord.key) {
    case Key::Tab:
      return keys + "Tab";
    case Key::Enter:
      return keys + "Return";
    case Key::Letter:
      return keys + char(g_ascii_tolower(chord.letter));
  }
  return keys;
}

const gchar* ActionKeybinding(AtkAction* action, gint index) {
  core::AccessibleDescription description = Describe(action);
  if (index != 0 || !Pressable(description) || !description.shortcut)
    return nullptr;
  return Kept(action, kKeybindingText, KeybindingOf(*description.shortcut));
}

gboolean PressWhenIdle(gpointer widget) {
  core::OnAccessiblePress(FromWidget(static_cast<GtkWidget*>(widget)));
  return G_SOURCE_REMOVE;
}

// The widget is held until the press has run, so its address names no other widget meanwhile.
gboolean DoAction(AtkAction* action, gint index) {
  core::AccessibleDescription description = Describe(action);
  GtkWidget* widget = WidgetOf(action);
  if (index != 0 || !widget || !Pressable(description) || !description.enabled ||
      !description.shown) {
    return FALSE;
  }
  g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, PressWhenIdle, g_object_ref(widget), g_object_unref);
  return TRUE;
}

void ValueAndText(AtkValue* value, gdouble* current, gchar** text) {
  core::AccessibleDescription description = Describe(value);
  *current = description.range ? description.range->value : 0;
  if (text)
    *text = nullptr;
}

AtkRange* Range(AtkValue* value) {
  core::AccessibleDescription description = Describe(value);
  AccessibleRange range = description.range.value_or(AccessibleRange{});
  return atk_range_new(range.minimum, range.maximum, nullptr);
}

gdouble Increment(AtkValue*) {
  return 1;
}

void InitAction(gpointer iface, gpointer) {
  auto* action = static_cast<AtkActionIface*>(iface);
  action->do_action = DoAction;
  action->get_n_actions = ActionCount;
  action->get_name = ActionName;
  action->get_localized_name = ActionSpokenName;
  action->get_keybinding = ActionKeybinding;
}

void InitValue(gpointer iface, gpointer) {
  auto* value = static_cast<AtkValueIface*>(iface);
  value->get_value_and_text = ValueAndText;
  value->get_range = Range;
  value->get_increment = Increment;
}

void InitAccessibleClass(gpointer klass, gpointer) {
  AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
  atk->get_name = Name;
  atk->get_role = Role;
  atk->ref_state_set = States;
}

// An accessible type of ours on GTK's accessible type `gtk`, answering from the core.
GType AccessibleTypeOn(GType gtk, const char* name) {
  GTypeQuery query;
  g_type_query(gtk, &query);
  GType type = g_type_register_static_simple(gtk, name, query.class_size, InitAccessibleClass,
                                             query.instance_size, nullptr, GTypeFlags(0));
  g_type_set_qdata(type, OnGtkType(), GINT_TO_POINTER(1));
  return type;
}

GType DrawingAccessibleType() {
  static const GType type =
      AccessibleTypeOn(gtk_widget_accessible_get_type(), "KennwerkDrawingAccessible");
  return type;
}

// A drawing area's accessible object with one more interface.
GType DrawingAccessibleTypeWith(const char* name, GType interface, GInterfaceInitFunc init) {
  GTypeQuery query;
  g_type_query(DrawingAccessibleType(), &query);
  GType made = g_type_register_static_simple(DrawingAccessibleType(), name, query.class_size,
                                             nullptr, query.instance_size, nullptr, GTypeFlags(0));
  const GInterfaceInfo info{init, nullptr, nullptr};
  g_type_add_interface_static(made, interface, &info);
  return made;
}

GType AccessibleTypeFor(AccessibleRole role) {
  static const GType button =
      DrawingAccessibleTypeWith("KennwerkButtonAccessible", ATK_TYPE_ACTION, InitAction);
  static const GType bar =
      DrawingAccessibleTypeWith("KennwerkBarAccessible", ATK_TYPE_VALUE, InitValue);
  if (role == AccessibleRole::PushButton)
    return button;
  if (role == AccessibleRole::ProgressBar)
    return bar;
  return DrawingAccessibleType();
}

// As GTK lets the accessible object go with its widget: ours is released, GTK's forgotten.
void ForgetAccessible(GtkWidget* widget, gpointer owned) {
  auto* made = static_cast<AtkObject*>(g_object_steal_data(G_OBJECT(widget), kMadeAccessible));
  if (!made || !owned)
    return;
  gtk_accessible_set_widget(GTK_ACCESSIBLE(made), nullptr);
  g_object_unref(made);
}

// Made on the first request, of the type for the control's role then (the layout gives it right
// after making the control): a push button's has the press action, a bar's the value.
AtkObject* MakeDrawingAccessible(GtkWidget* widget) {
  if (AtkObject* made = MadeAccessible(widget))
    return made;
  const GType type = AccessibleTypeFor(core::DescribeAccessible(FromWidget(widget)).role);
  AtkObject* accessible = ATK_OBJECT(g_object_new(type, "widget", widget, nullptr));
  g_object_set_data(G_OBJECT(widget), kMadeAccessible, accessible);
  atk_object_initialize(accessible, widget);
  g_signal_connect(widget, "destroy", G_CALLBACK(ForgetAccessible), GINT_TO_POINTER(TRUE));
  return accessible;
}

// GTK makes a stock widget's accessible object, of the type our widget type names; it is noted,
// so that readers can be told of changes once it exists.
AtkObject* NoteStockAccessible(GtkWidget* widget) {
  if (AtkObject* made = MadeAccessible(widget))
    return made;
  auto* gtk = GTK_WIDGET_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(widget)));
  AtkObject* made = gtk->get_accessible(widget);
  g_object_set_data(G_OBJECT(widget), kMadeAccessible, made);
  g_signal_connect(widget, "destroy", G_CALLBACK(ForgetAccessible), nullptr);
  return made;
}

// What one of our widget types is made of: GTK's widget type and, for a stock widget, GTK's
// accessible type beneath ours (0 for the drawing area, whose objects we make ourselves).
struct WidgetKind {
  GType gtkWidget;
  const char* name;
  GType gtkAccessible;
  const char* accessibleName;
};

void InitWidgetClass(gpointer klass, gpointer data) {
  const auto* kind = static_cast<const WidgetKind*>(data);
  auto* widget = GTK_WIDGET_CLASS(klass);
  if (kind->gtkAccessible == 0) {
    widget->get_accessible = MakeDrawingAccessible;
    return;
  }
  gtk_widget_class_set_accessible_type(widget,
                                       AccessibleTypeOn(kind->gtkAccessible, kind->accessibleName));
  widget->get_accessible = NoteStockAccessible;
}

GType WidgetTypeOf(const WidgetKind& kind) {
  GTypeQuery query;
  g_type_query(kind.gtkWidget, &query);
  const GTypeInfo info{.class_size = guint16(query.class_size),
                       .base_init = nullptr,
                       .base_finalize = nullptr,
                       .class_init = InitWidgetClass,
                       .class_finalize = nullptr,
                       .class_data = &kind,
                       .instance_size = guint16(query.instance_size),
                       .n_preallocs = 0,
                       .instance_init = nullptr,
                       .value_table = nullptr};
  return g_type_register_static(kind.gtkWidget, kind.name, &info, GTypeFlags(0));
}

GType OurType(GType gtkWidget) {
  static const WidgetKind drawing{GTK_TYPE_DRAWING_AREA, "KennwerkDrawing", 0, nullptr};
  static const WidgetKind entry{GTK_TYPE_ENTRY, "KennwerkEntry", gtk_entry_accessible_get_type(),
                                "KennwerkEntryAccessible"};
  static const WidgetKind textView{GTK_TYPE_TEXT_VIEW, "KennwerkTextView",
                                   gtk_text_view_accessible_get_type(),
                                   "KennwerkTextViewAccessible"};
  static const WidgetKind label{GTK_TYPE_LABEL, "KennwerkLabel", gtk_label_accessible_get_type(),
                                "KennwerkLabelAccessible"};
  static const GType types[] = {WidgetTypeOf(drawing), WidgetTypeOf(entry), WidgetTypeOf(textView),
                                WidgetTypeOf(label)};
  for (GType type : types) {
    if (g_type_parent(type) == gtkWidget)
      return type;
  }
  return gtkWidget;
}

void Tell(AtkObject* accessible, const char* property) {
  g_object_notify(G_OBJECT(accessible), property);
}

// The label is a notification until readers have had the announcement, or until it is hidden.
gboolean Delivered(gpointer label) {
  g_object_steal_data(G_OBJECT(label), kAnnouncing);
  if (AtkObject* accessible = MadeAccessible(GTK_WIDGET(label)))
    Tell(accessible, "accessible-role");
  return G_SOURCE_REMOVE;
}

void EndAnnouncement(GtkWidget* label, gpointer) {
  if (guint pending = GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(label), kAnnouncing))) {
    g_source_remove(pending);
    Delivered(label);
  }
}

void DropAnnouncement(GtkWidget* label, gpointer) {
  if (guint pending = GPOINTER_TO_UINT(g_object_steal_data(G_OBJECT(label), kAnnouncing)))
    g_source_remove(pending);
}

void WatchAnnouncements(GtkWidget* label) {
  if (g_object_get_data(G_OBJECT(label), kAnnouncementsWatched))
    return;
  g_object_set_data(G_OBJECT(label), kAnnouncementsWatched, label);
  g_signal_connect(label, "unmap", G_CALLBACK(EndAnnouncement), nullptr);
  g_signal_connect(label, "destroy", G_CALLBACK(DropAnnouncement), nullptr);
}

}  // namespace

GtkWidget* NewAccessibleWidget(GType gtkWidget) {
  return GTK_WIDGET(g_object_new(OurType(gtkWidget), nullptr));
}

}  // namespace tk::gtk

namespace tk::platform {

using namespace tk::gtk;

// Told only once the accessible object exists: before, there is no one to tell.
void AccessibleChanged(Handle control) {
  if (AtkObject* accessible = MadeAccessible(ToWidget(control))) {
    Tell(accessible, "accessible-name");
    Tell(accessible, "accessible-role");
  }
}

void AccessibleStatesChanged(Handle control) {
  AtkObject* accessible = MadeAccessible(ToWidget(control));
  if (!accessible)
    return;
  const bool enabled = core::DescribeAccessible(control).enabled;
  atk_object_notify_state_change(accessible, ATK_STATE_ENABLED, enabled);
  atk_object_notify_state_change(accessible, ATK_STATE_SENSITIVE, enabled);
}

// The label reads as the announced text (the core's description) and, for a while, as a
// notification; one starting to show is what screen readers speak.
void Announce(Handle source, std::u16string_view) {
  GtkWidget* label = ToWidget(source);
  AtkObject* accessible = gtk_widget_get_accessible(label);
  WatchAnnouncements(label);
  DropAnnouncement(label, nullptr);
  const guint end = g_timeout_add(kAnnouncementMs, Delivered, label);
  g_object_set_data(G_OBJECT(label), kAnnouncing, GUINT_TO_POINTER(end));
  Tell(accessible, "accessible-name");
  Tell(accessible, "accessible-role");
  atk_object_notify_state_change(accessible, ATK_STATE_SHOWING, TRUE);
}

}  // namespace tk::platform
