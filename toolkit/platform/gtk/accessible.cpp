// ATK for the toolkit's controls, which AT-SPI (and so Orca) reads. Canvases and the image view are
// drawing areas of a type of our own whose accessible object answers role, name, states, a bar's
// value and range and a push button's one action ("press", shown as "Drücken") from the core at
// every request. It is made on the first request only, of a type for the control's role, so a
// button has no value and a bar no action. Edit fields keep GTK's own accessible object and get
// the name the program gave them.
//
// The press is queued on the main loop and run as it comes round, as mouse input would be: the
// screen reader's call returns at once, even when the press opens a modal dialog or ends the
// program. A status text is announced as a notification appearing: ATK before 2.50 has no
// announcement of its own, and Orca speaks a notification when it starts showing.
#include "toolkit/platform/gtk/accessible.h"

#include <gtk/gtk-a11y.h>

#include <string>

#include "toolkit/platform.h"

namespace tk::gtk {
namespace {

// The action's name for programs, and the one a screen reader speaks, in the program's language.
constexpr char kPressAction[] = "press";
constexpr char kPressActionSpoken[] = "Drücken";
// On the widget: its accessible object once made; on the accessible object: the name last handed
// out, kept as long as the object may be asked again.
constexpr char kMadeAccessible[] = "kennwerk-accessible";
constexpr char kNameText[] = "kennwerk-accessible-name";
// On a status label: set once it announces.
constexpr char kAnnouncing[] = "kennwerk-announcing";

struct Drawing {
  GtkDrawingArea parent;
};
struct DrawingClass {
  GtkDrawingAreaClass parent;
};
struct DrawingAccessible {
  GtkWidgetAccessible parent;
};
struct DrawingAccessibleClass {
  GtkWidgetAccessibleClass parent;
};

AtkObjectClass* BaseClass() {
  return ATK_OBJECT_CLASS(g_type_class_peek(gtk_widget_accessible_get_type()));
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
      return ATK_ROLE_NOTIFICATION;
    case AccessibleRole::None:
      break;
  }
  return ATK_ROLE_INVALID;
}

const gchar* Name(AtkObject* accessible) {
  core::AccessibleDescription description = Describe(accessible);
  if (description.name.empty())
    return BaseClass()->get_name(accessible);
  g_object_set_data_full(G_OBJECT(accessible), kNameText,
                         g_strdup(ToUtf8(description.name).c_str()), g_free);
  return static_cast<const gchar*>(g_object_get_data(G_OBJECT(accessible), kNameText));
}

AtkRole Role(AtkObject* accessible) {
  AtkRole role = RoleOf(Describe(accessible).role);
  return role != ATK_ROLE_INVALID ? role : BaseClass()->get_role(accessible);
}

// GTK's states of the widget, less what the core says of the control and its containers.
AtkStateSet* States(AtkObject* accessible) {
  AtkStateSet* states = BaseClass()->ref_state_set(accessible);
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

GType DrawingAccessibleType() {
  static const GType type = g_type_register_static_simple(
      gtk_widget_accessible_get_type(), "KennwerkDrawingAccessible", sizeof(DrawingAccessibleClass),
      InitAccessibleClass, sizeof(DrawingAccessible), nullptr, GTypeFlags(0));
  return type;
}

// A drawing area's accessible object with one more interface.
GType DrawingAccessibleTypeWith(const char* name, GType interface, GInterfaceInitFunc init) {
  GType made =
      g_type_register_static_simple(DrawingAccessibleType(), name, sizeof(DrawingAccessibleClass),
                                    nullptr, sizeof(DrawingAccessible), nullptr, GTypeFlags(0));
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

// As GTK lets the accessible object go with its widget.
void ForgetAccessible(GtkWidget* widget, gpointer) {
  auto* made = static_cast<AtkObject*>(g_object_steal_data(G_OBJECT(widget), kMadeAccessible));
  if (!made)
    return;
  gtk_accessible_set_widget(GTK_ACCESSIBLE(made), nullptr);
  g_object_unref(made);
}

// Made on the first request, of the type for the control's role then (the layout gives it right
// after making the control): a push button's has the press action, a bar's the value.
AtkObject* MakeAccessible(GtkWidget* widget) {
  if (auto* made = static_cast<AtkObject*>(g_object_get_data(G_OBJECT(widget), kMadeAccessible)))
    return made;
  const GType type = AccessibleTypeFor(core::DescribeAccessible(FromWidget(widget)).role);
  AtkObject* accessible = ATK_OBJECT(g_object_new(type, "widget", widget, nullptr));
  g_object_set_data(G_OBJECT(widget), kMadeAccessible, accessible);
  atk_object_initialize(accessible, widget);
  g_signal_connect(widget, "destroy", G_CALLBACK(ForgetAccessible), nullptr);
  return accessible;
}

void InitDrawingClass(gpointer klass, gpointer) {
  GTK_WIDGET_CLASS(klass)->get_accessible = MakeAccessible;
}

GType DrawingType() {
  static const GType type =
      g_type_register_static_simple(GTK_TYPE_DRAWING_AREA, "KennwerkDrawing", sizeof(DrawingClass),
                                    InitDrawingClass, sizeof(Drawing), nullptr, GTypeFlags(0));
  return type;
}

}  // namespace

GtkWidget* NewAccessibleDrawingArea() {
  return GTK_WIDGET(g_object_new(DrawingType(), nullptr));
}

}  // namespace tk::gtk

namespace tk::platform {

using namespace tk::gtk;

// A drawing area answers from the core and is only told when its accessible object exists
// already; other widgets get the name now (GTK keeps their role).
void AccessibleChanged(Handle control) {
  GtkWidget* widget = ToWidget(control);
  if (G_TYPE_CHECK_INSTANCE_TYPE(widget, DrawingType())) {
    if (auto* made =
            static_cast<AtkObject*>(g_object_get_data(G_OBJECT(widget), kMadeAccessible))) {
      g_object_notify(G_OBJECT(made), "accessible-name");
      g_object_notify(G_OBJECT(made), "accessible-role");
    }
    return;
  }
  core::AccessibleDescription description = core::DescribeAccessible(control);
  if (!description.name.empty())
    atk_object_set_name(gtk_widget_get_accessible(widget), ToUtf8(description.name).c_str());
}

void AccessibleStatesChanged(Handle control) {
  auto* made =
      static_cast<AtkObject*>(g_object_get_data(G_OBJECT(ToWidget(control)), kMadeAccessible));
  if (!made)
    return;
  const bool enabled = core::DescribeAccessible(control).enabled;
  atk_object_notify_state_change(made, ATK_STATE_ENABLED, enabled);
  atk_object_notify_state_change(made, ATK_STATE_SENSITIVE, enabled);
}

namespace {

// Hidden, the label reads as a label again: GTK tells of a notification whenever it is shown,
// which would speak the overlay's label before its new text is set, and so twice.
void Unmapped(GtkWidget* label, gpointer) {
  atk_object_set_role(gtk_widget_get_accessible(label), ATK_ROLE_LABEL);
}

}  // namespace

// The label holds the text already and reads as it; as a notification starting to show, screen
// readers speak it.
void Announce(Handle source, std::u16string_view) {
  GtkWidget* widget = ToWidget(source);
  AtkObject* label = gtk_widget_get_accessible(widget);
  if (!g_object_get_data(G_OBJECT(widget), kAnnouncing)) {
    g_object_set_data(G_OBJECT(widget), kAnnouncing, widget);
    g_signal_connect(widget, "unmap", G_CALLBACK(Unmapped), nullptr);
  }
  atk_object_set_role(label, ATK_ROLE_NOTIFICATION);
  atk_object_notify_state_change(label, ATK_STATE_SHOWING, TRUE);
}

}  // namespace tk::platform
