// A control's flags, place and lookup, and the keyboard focus.
#include "toolkit/core/controls.h"
#include "toolkit/core/core_state.h"
#include "toolkit/platform.h"

namespace tk {
namespace core {

// A control counts as hidden or disabled when a container around it is.
bool IsUsable(const ControlRecord& record) {
  for (const ControlRecord* at = &record; at; at = FindRecord(at->container)) {
    if (!at->enabled || !at->visible)
      return false;
  }
  return true;
}

Handle NextTabStop(Handle window, Handle from, bool backwards) {
  Context* context = Current();
  WindowRecord* owner = WindowRecordByHandle(window);
  if (!context || !owner)
    return 0;
  std::vector<const ControlRecord*> order;  // this window's controls in creation order
  for (const auto& record : context->controls) {
    if (record->object.window == owner->id)
      order.push_back(record.get());
  }
  int count = int(order.size());
  int start = backwards ? count : -1;
  for (int i = 0; i < count; ++i) {
    if (order[i]->object.handle == from)
      start = i;
  }
  for (int step = 1; step <= count; ++step) {
    int at = ((backwards ? start - step : start + step) % count + count) % count;
    if (order[at]->tabStop && IsUsable(*order[at]))
      return order[at]->object.handle;
  }
  return 0;
}

namespace {

// The control with the focus, when it is `record` or lies inside it.
ControlRecord* FocusedWithin(const ControlRecord& record) {
  ControlRecord* focused = FindRecord(Current()->active);
  for (const ControlRecord* at = focused; at; at = FindRecord(at->container)) {
    if (at == &record)
      return focused;
  }
  return nullptr;
}

// Before the native change, which on some systems leaves no window at all with the focus.
void ParkFocus(const ControlRecord& goingOutOfUse) {
  ControlRecord* focused = FocusedWithin(goingOutOfUse);
  const WindowId windowId = goingOutOfUse.object.window;
  WindowRecord* window = FindWindowRecord(windowId);
  if (!focused || !window)
    return;
  const ControlId parked = focused->object.number;
  platform::Focus(window->handle);
  // A handler of the loss may have closed the window, or moved the focus on: then it stays there.
  window = FindWindowRecord(windowId);
  if (window && Current()->active == ControlId{})
    window->focusOutOfUse = parked;
}

void ReturnParkedFocus(WindowId windowId) {
  WindowRecord* window = FindWindowRecord(windowId);
  ControlRecord* parked = window ? FindRecord(window->focusOutOfUse) : nullptr;
  if (!parked || !IsUsable(*parked))
    return;
  window->focusOutOfUse = {};
  platform::Focus(parked->object.handle);
}

// Out of use, the focus leaves first; back in use, it returns once the flag is set. A handler of
// the loss may have closed the window, so the control is looked up again.
template <class SetNative>
void SetInUse(ControlId id, bool ControlRecord::*flag, bool inUse, SetNative setNative) {
  ControlRecord* record = FindRecord(id);
  if (record && !inUse) {
    ParkFocus(*record);
    record = FindRecord(id);
  }
  if (!record)
    return;
  record->*flag = inUse;
  setNative(record->object.handle, inUse);
  if (inUse)
    ReturnParkedFocus(record->object.window);
}

}  // namespace
}  // namespace core

void DisableControl(ControlId id, bool disabled) {
  core::SetInUse(id, &core::ControlRecord::enabled, !disabled, platform::SetEnabled);
}

void HideControl(ControlId id, bool hidden) {
  core::SetInUse(id, &core::ControlRecord::visible, !hidden, platform::SetVisible);
}

bool IsControlEnabled(ControlId id) {
  core::ControlRecord* record = core::FindRecord(id);
  return record && record->enabled;
}

bool IsControlVisible(ControlId id) {
  core::ControlRecord* record = core::FindRecord(id);
  return record && record->visible;
}

Rect ControlRect(ControlId id) {
  core::ControlRecord* record = core::FindRecord(id);
  return record ? record->rect : Rect{};
}

void SetActiveControl(ControlId id) {
  if (core::ControlRecord* record = core::FindRecord(id))
    platform::Focus(record->object.handle);
}

ControlId ActiveControl() {
  core::Context* context = core::Current();
  return context ? context->active : ControlId{};
}

int EditLineCount(ControlId id) {
  core::ControlRecord* record = core::FindRecord(id);
  if (!record || record->kind != GadgetType::Edit)
    return 0;
  return platform::EditLineCount(record->object.handle);
}

void SetEditFormattingRect(ControlId id, Rect rect) {
  core::ControlRecord* record = core::FindRecord(id);
  if (record && record->kind == GadgetType::Edit) {
    platform::SetEditRect(record->object.handle, rect);
  }
}

GadgetObject* FindControl(ControlId id) {
  core::ControlRecord* record = core::FindRecord(id);
  return record ? &record->object : nullptr;
}

bool IsControl(ControlId id) {
  return core::FindRecord(id) != nullptr;
}

Handle ControlHandle(ControlId id) {
  core::ControlRecord* record = core::FindRecord(id);
  return record ? record->object.handle : 0;
}

void ForEachControl(const std::function<bool(GadgetObject&)>& visit) {
  core::Context* context = core::Current();
  if (!context)
    return;
  std::vector<ControlId> numbers;
  for (const auto& record : context->controls)
    numbers.push_back(record->object.number);
  for (ControlId number : numbers) {
    core::ControlRecord* record = core::FindRecord(number);
    if (record && visit(record->object))
      return;
  }
}

}  // namespace tk
