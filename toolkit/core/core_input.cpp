// Native input, as the platform reports it, turned into the toolkit's events.
#include "toolkit/core/core_state.h"
#include "toolkit/platform.h"

namespace tk::core {
namespace {

// Packs a control's event as a Gadget event of the control's window, carrying the control's
// number. Raise drops it while the program is setting a text or state, or while that window is
// closing. Only canvas input passes a pointer position.
void RaiseControlEvent(const ControlRecord& record, EventType type,
                       std::optional<Point> pointer = {}) {
  Raise({.code = Event::Gadget,
         .window = record.object.window,
         .object = record.object.number.value,
         .type = type,
         .pointer = pointer});
}

// Positions arrive in canvas coordinates, so the test is against the canvas's own size from the
// origin. On a 100×40 canvas, (50, 20) is over it and (-3, 20) is not.
bool Over(const ControlRecord& canvas, Point position) {
  return Rect{0, 0, canvas.rect.width, canvas.rect.height}.Contains(position);
}

// The first movement over the canvas raises MouseEnter alone, not a MouseMove as well. Movement
// outside while not inside raises nothing. Movement outside while inside, as while the pointer is
// captured after a press, raises MouseLeave once.
void OnPointerMove(ControlRecord& canvas, Point position) {
  bool over = Over(canvas, position);
  if (over && !canvas.pointer.inside) {
    canvas.pointer.inside = true;
    RaiseControlEvent(canvas, EventType::MouseEnter, position);
  } else if (over) {
    RaiseControlEvent(canvas, EventType::MouseMove, position);
  } else if (canvas.pointer.inside) {
    canvas.pointer.inside = false;
    RaiseControlEvent(canvas, EventType::MouseLeave, position);
  }
}

void OnLeftUp(ControlRecord& canvas, Point position) {
  // Kept before raising, since the release handler may destroy the record.
  ControlId number = canvas.object.number;
  bool wasPressed = canvas.pointer.pressed;
  // The capture is let go before the handler runs, so the handler never finds the pointer still
  // held.
  canvas.pointer.pressed = false;
  platform::CapturePointer(canvas.object.handle, false);
  RaiseControlEvent(canvas, EventType::LeftButtonUp, position);
  // The handler of the release may have closed the window; look the canvas up again.
  ControlRecord* still = FindRecord(number);
  // Click needs the press to have started on this canvas and the release to be over it. A press
  // dragged off and released elsewhere gives LeftButtonUp alone.
  if (still && wasPressed && Over(*still, position)) {
    RaiseControlEvent(*still, EventType::Click, position);
  }
}

// A disabled or hidden canvas raises nothing, so a flat control keeps the look it had. It lets go
// of the pointer and forgets it, so that once usable again the next movement over it enters it.
void IgnorePointer(ControlRecord& canvas, PointerInput input) {
  canvas.pointer.inside = false;
  if (input == PointerInput::LeftUp && canvas.pointer.pressed) {
    canvas.pointer.pressed = false;
    platform::CapturePointer(canvas.object.handle, false);
  }
}

}  // namespace

void OnCanvasPointer(Handle canvas, PointerInput input, Point position) {
  // Handles that are not canvases of this toolkit are ignored.
  ControlRecord* record = RecordByHandle(canvas);
  if (!record || record->kind != GadgetType::Canvas)
    return;
  if (!IsUsable(*record)) {
    IgnorePointer(*record, input);
    return;
  }
  switch (input) {
    case PointerInput::Move:
      OnPointerMove(*record, position);
      break;
    case PointerInput::Leave:
      // MouseLeave is raised only after a MouseEnter, so the two always come in pairs.
      if (record->pointer.inside) {
        record->pointer.inside = false;
        RaiseControlEvent(*record, EventType::MouseLeave, position);
      }
      break;
    case PointerInput::LeftDown:
      record->pointer.pressed = true;
      // With the capture, the release reaches this canvas even off it, so OnLeftUp can clear
      // pressed.
      platform::CapturePointer(canvas, true);
      RaiseControlEvent(*record, EventType::LeftButtonDown, position);
      break;
    case PointerInput::LeftUp:
      OnLeftUp(*record, position);
      break;
    // Right buttons are neither captured nor tracked, and raise no click.
    case PointerInput::RightDown:
      RaiseControlEvent(*record, EventType::RightButtonDown, position);
      break;
    case PointerInput::RightUp:
      RaiseControlEvent(*record, EventType::RightButtonUp, position);
      break;
  }
}

void OnFocusChange(Handle control, bool gained) {
  Context* context = Current();
  ControlRecord* record = RecordByHandle(control);
  if (!context || !record)
    return;
  if (gained) {
    // Gaining focus clears the window's focusOutOfUse, so a control made usable again later does
    // not take the focus back from this one.
    context->active = record->object.number;
    if (WindowRecord* window = FindWindowRecord(record->object.window))
      window->focusOutOfUse = {};
  } else if (context->active == record->object.number) {
    context->active = {};
  }
  // Only edit fields raise focus events, though every control updates the active one.
  if (record->kind == GadgetType::Edit) {
    RaiseControlEvent(*record, gained ? EventType::FocusGained : EventType::FocusLost);
  }
}

void OnEditChange(Handle edit) {
  ControlRecord* record = RecordByHandle(edit);
  if (record && record->kind == GadgetType::Edit)
    RaiseControlEvent(*record, EventType::Change);
}

void OnTimer(Handle window, int timer) {
  WindowRecord* record = WindowRecordByHandle(window);
  // A timer number not among the window's running timers raises nothing.
  if (!record || !record->timers.contains(timer))
    return;
  Raise({.code = Event::Timer, .window = record->id, .object = timer});
}

void OnCloseRequest(Handle window) {
  if (WindowRecord* record = WindowRecordByHandle(window)) {
    // The request is only raised and queued; nothing here destroys the window.
    Raise({.code = Event::CloseRequest, .window = record->id});
  }
}

std::intptr_t OnWindowMessage(Handle target, unsigned message, std::uintptr_t wParam,
                              std::intptr_t lParam) {
  // A message for the window or for any control inside it goes to the window's callback. Without
  // one, ContinueDefault lets the platform handle it.
  WindowRecord* window = OwningWindow(target);
  if (!window || !window->callback)
    return ContinueDefault;
  return window->callback(target, message, wParam, lParam);
}

}  // namespace tk::core
