// The toolkit's object tables: one context, created by InitToolkit and destroyed by
// ShutdownToolkit. Every service of the core keeps its state here, so that a shutdown followed by
// InitToolkit gives a fresh toolkit. Outside that span Current() is null and every operation does
// nothing.
//
// Controls live in creation order (the Tab order and the order of ForEachControl); each record
// stays at one address for its life, since the GadgetObject inside it is handed out.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "toolkit/core/accessibility.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/desktop.h"
#include "toolkit/core/events.h"
#include "toolkit/core/gadget_ops.h"
#include "toolkit/core/geometry.h"
#include "toolkit/core/ids.h"
#include "toolkit/core/keyboard.h"
#include "toolkit/core/pixels.h"
#include "toolkit/core/window.h"

namespace tk::core {

// What a canvas knows of the pointer, to turn raw input into enter, leave and click.
struct CanvasPointer {
  bool inside = false;   // the pointer is over it (MouseEnter was raised)
  bool pressed = false;  // the left button went down on it and is still held
};

// What a screen reader is told about a control beyond its native kind.
struct AccessibleRecord {
  AccessibleRole role = AccessibleRole::None;
  std::u16string name;
  AccessibleRangeSource range = nullptr;
  std::u16string spoken;  // Status: the text last announced; cleared as the program sets a text
};

struct ControlRecord {
  GadgetObject object;
  GadgetType kind;      // the stock kind it was created as
  Handle parent = 0;    // the native window or container it lives in
  ControlId container;  // the container it lives in; kAnyNumber for the window itself
  Rect rect;            // relative to the parent's client area
  bool tabStop = false;
  bool enabled = true;
  bool visible = true;
  FontHandle font = 0;  // the native font last given
  Color front = -1;     // stock colours; -1 until set
  Color back = -1;
  PixelBuffer picture;                      // canvas, in device pixels
  CanvasPainter painter = nullptr;          // canvas: the painter RepaintCanvas was last given
  CanvasPainter waitingPaint = nullptr;     // canvas: a repaint waiting for the first showing
  Handle image = 0;                         // image view: the picture shown
  std::map<int, std::intptr_t> attributes;  // canvas attributes the program set
  CanvasPointer pointer;                    // canvas
  AccessibleRecord accessible;
};

struct WindowRecord {
  WindowId id;
  Handle handle = 0;
  WindowCallback callback = nullptr;
  std::map<int, int> timers;  // running timers: number -> period in ms
  bool closing = false;       // its events are dropped from the start of the close
  bool shown = false;         // shown at least once: its canvases repaint at once
  double zoom = 1;            // device pixels per layout unit, as its canvases are drawn
  int requesters = 0;         // modal requesters open over it
  // The control whose focus the window took when it was put out of use, while the window keeps
  // the focus for it.
  ControlId focusOutOfUse;
  // The program's part of its keyboard table, in the order added.
  std::vector<KeyboardShortcut> shortcuts;
};

struct Binding {
  std::uint64_t serial = 0;  // binding order: higher is later
  WindowId window;           // the control's window, or the timer's
  bool timer = false;        // object is a timer number, else a control number
  int object = kAnyNumber;
  Handler handler = nullptr;
  std::optional<EventType> only = std::nullopt;
};

struct EventRecord {
  Event code = Event::None;
  WindowId window;
  int object = kAnyNumber;  // control or timer number
  EventType type = EventType::Click;
  std::optional<Point> pointer = std::nullopt;  // canvas events: the pointer in canvas coordinates
};

struct FontRecord {
  FontHandle handle = 0;
  int pixelHeight = 0;
};

// One level of the open-container stack: the window itself, or a container inside it.
struct ContainerLevel {
  WindowId window;
  ControlId container;  // kAnyNumber for the window itself
  Handle handle = 0;
};

struct Context {
  std::map<int, std::unique_ptr<WindowRecord>> windows;
  std::vector<std::unique_ptr<ControlRecord>> controls;  // creation order
  std::map<int, ControlRecord*> controlByNumber;
  std::vector<ContainerLevel> openContainers;
  std::map<int, FontRecord> fonts;
  std::map<int, std::unique_ptr<Image>> images;
  std::vector<Binding> bindings;
  std::uint64_t nextSerial = 1;
  std::deque<EventRecord> queue;
  EventRecord current;
  int muted = 0;  // depth of program calls that set a text or a state
  ControlId active;
  DesktopSettings desktop;                  // as last read from the platform
  DesktopHandler desktopHandler = nullptr;  // the program's, run when they change
  int dpi = 96;
  FontHandle defaultFont = 0;
  int nextNumber = 1 << 20;  // numbers the toolkit chooses start far above the program's
};

Context* Current();

// Lookups; null when the number or handle names nothing (or the toolkit is down).
ControlRecord* FindRecord(ControlId id);
ControlRecord* RecordByHandle(Handle handle);
WindowRecord* FindWindowRecord(WindowId id);
WindowRecord* WindowRecordByHandle(Handle handle);
// An image's handle is the address of its pixels' owner, which never moves while it lives.
Handle HandleOfImage(const Image& image);
const Image* FindImageByHandle(Handle handle);
// The window that owns a native handle: the window itself or any control inside it.
WindowRecord* OwningWindow(Handle handle);
// False when the control or a container around it is disabled or hidden.
bool IsUsable(const ControlRecord& record);

// A number for kAnyNumber: one that none of `used` holds.
template <class Map>
int ChooseNumber(Context& context, const Map& used) {
  while (used.contains(context.nextNumber))
    ++context.nextNumber;
  return context.nextNumber++;
}

// Runs the handlers bound to the event (type-specific first, later-bound first), then queues it.
// Dropped while the program sets a text or a state.
void Raise(const EventRecord& event);

// Drops everything the events service holds for a window: bindings and queued events.
void ForgetWindowEvents(WindowId window);

// Frees every control of a window (current free entry first) and forgets it.
void DestroyWindowControls(WindowId window);

// The next (or, backwards, previous) enabled, visible tab stop after `from` in creation order,
// wrapping; 0 when the window has none.
Handle NextTabStop(Handle window, Handle from, bool backwards);

// Sets a control's text through its table; a Status label announces `spoken` for it.
std::intptr_t SetControlTextSpoken(ControlId id, std::u16string_view text,
                                   std::u16string_view spoken);
// Has readers hear `spoken` from a Status label, if it is shown and the text is not empty; the
// label reads as that text from then on.
void AnnounceStatusText(ControlRecord& record, std::u16string_view spoken);

// A left press and release over the middle of a push button, as a screen reader or a keyboard
// shortcut presses it. False, with nothing raised, where a mouse press would do nothing.
bool PressButton(ControlRecord& record);

// The chord of the first shortcut of its window that presses the control.
std::optional<KeyChord> ShortcutOf(const ControlRecord& control);

// Tells the platform that every control of the window with an accessible role reads as enabled
// or not anew (a requester opened or closed over it).
void AccessibleStatesChanged(const WindowRecord& window);

// While alive, the program is setting a control's text or state: raised events are dropped.
class MuteEvents {
 public:
  MuteEvents();
  ~MuteEvents();
  MuteEvents(const MuteEvents&) = delete;
  MuteEvents& operator=(const MuteEvents&) = delete;
};

// The control's top-left corner in its window, in layout units.
Point OriginInWindow(const ControlRecord& record);
// The zoom of the window a control lives in; 1 when it has none.
double ZoomOf(const ControlRecord& record);

// Runs the canvas's waiting painter (RepaintCanvas), if it has one.
void RunWaitingPaint(ControlRecord& record);
// Marks the window shown, then runs the waiting painters of its canvases in creation order.
void PaintBeforeShowing(WindowId window);

// The device pixels a canvas covers at its window's zoom, and a picture of that size, white as a
// fresh canvas is.
Size PictureSize(const ControlRecord& canvas);
PixelBuffer BlankPicture(const ControlRecord& canvas);

}  // namespace tk::core
