/*
 * Keeps the context's table of window records in step with the platform's top-level windows.
 * OpenWindow chooses or frees the number, creates the native window, records it and makes it the
 * only open container; CloseWindow marks the record closing, drops the window's events and
 * controls, then erases the record and destroys the native window. The other functions look the
 * record up by number and forward to the platform, doing nothing or returning an empty value for a
 * number that names no window. RequesterOver counts the requesters open over a window in its
 * record.
 */
#include "toolkit/core/window.h"

#include <algorithm>

#include "toolkit/core/core_state.h"
#include "toolkit/platform.h"

namespace tk {
namespace {

// Centred on the primary screen; a screen smaller than the window puts that edge at 0.
Rect Centered(Rect rect) {
  Size screen = platform::ScreenSize();
  // Example: a 1920-pixel screen and an 800-pixel window give x = 560; a 2000-pixel window is
  // clamped to 1920 and gets x = 0.
  rect.x = (screen.width - std::min(screen.width, rect.width)) / 2;
  rect.y = (screen.height - std::min(screen.height, rect.height)) / 2;
  return rect;
}

core::WindowRecord* Find(WindowId id) {
  return core::FindWindowRecord(id);
}

}  // namespace

std::intptr_t OpenWindow(WindowId id, Rect rect, std::u16string_view title, WindowOptions options) {
  core::Context* context = core::Current();
  if (!context)
    return 0;
  bool chosen = id.value == kAnyNumber;
  if (chosen) {
    id.value = core::ChooseNumber(*context, context->windows);
  } else if (Find(id)) {
    // An existing window under the number is closed first, so its controls and events are gone
    // before the new window takes the number.
    CloseWindow(id);
  }
  Handle handle = platform::CreateTopLevel({.rect = options.screenCentered ? Centered(rect) : rect,
                                            .title = title,
                                            .borderless = options.borderless,
                                            .visible = !options.invisible});
  // A failed creation returns 0 and records nothing; a window that had the number has already been
  // closed.
  if (handle == 0)
    return 0;
  auto record = std::make_unique<core::WindowRecord>();
  record->id = id;
  record->handle = handle;
  record->shown = !options.invisible;
  record->zoom = platform::WindowZoom(handle);
  context->windows[id.value] = std::move(record);
  // The whole container stack is replaced, so containers still open in any other window stop
  // taking new controls.
  context->openContainers = {{.window = id, .container = {}, .handle = handle}};
  return chosen ? id.value : handle;
}

void CloseWindow(WindowId id) {
  core::Context* context = core::Current();
  core::WindowRecord* record = Find(id);
  if (!record)
    return;
  // The handle is copied because the record is destroyed by the erase below, before the native
  // window goes.
  Handle handle = record->handle;
  // The flag is set while the record still exists, before events and controls are dropped.
  record->closing = true;
  core::ForgetWindowEvents(id);
  core::DestroyWindowControls(id);
  // Freeing controls runs their free entries, which may shut the toolkit down or close this
  // window; either way the rest is skipped so nothing touches a replaced context or an erased
  // record.
  if (core::Current() != context || !Find(id))
    return;
  std::erase_if(context->openContainers,
                [&](const core::ContainerLevel& level) { return level.window == id; });
  context->windows.erase(id.value);
  // The native window is destroyed last, after every record referring to it is gone.
  platform::Destroy(handle);
}

bool IsWindow(WindowId id) {
  return Find(id) != nullptr;
}

Handle WindowHandle(WindowId id) {
  core::WindowRecord* record = Find(id);
  return record ? record->handle : 0;
}

WindowId WindowFromHandle(Handle handle) {
  core::WindowRecord* record = core::WindowRecordByHandle(handle);
  // WindowId{} holds kAnyNumber, the none value.
  return record ? record->id : WindowId{};
}

Point WindowPosition(WindowId id) {
  core::WindowRecord* record = Find(id);
  return record ? platform::TopLevelPosition(record->handle) : Point{};
}

Size WindowClientSize(WindowId id) {
  core::WindowRecord* record = Find(id);
  return record ? platform::ClientSize(record->handle) : Size{};
}

void SetWindowColor(WindowId id, Color color) {
  if (core::WindowRecord* record = Find(id))
    platform::SetTopLevelColor(record->handle, color);
}

void ShowWindow(WindowId id) {
  core::PaintBeforeShowing(id);
  if (core::WindowRecord* record = Find(id))
    platform::ShowTopLevel(record->handle);
}

void MinimizeWindow(WindowId id) {
  core::PaintBeforeShowing(id);
  if (core::WindowRecord* record = Find(id))
    platform::MinimizeTopLevel(record->handle);
}

void SetDropShadowClassStyle(WindowId id) {
  if (core::WindowRecord* record = Find(id))
    platform::SetDropShadowClassStyle(record->handle);
}

Point WindowPointer(WindowId id) {
  core::WindowRecord* record = Find(id);
  // An unknown window reports the pointer as outside on both coordinates.
  return record ? platform::PointerInClient(record->handle) : Point{-1, -1};
}

void DragWindow(WindowId id) {
  if (core::WindowRecord* record = Find(id))
    platform::BeginWindowDrag(record->handle);
}

void SetWindowCallback(WindowCallback callback, WindowId id) {
  if (core::WindowRecord* record = Find(id))
    record->callback = callback;
}

RequesterOver::RequesterOver(WindowId window) : window_(window) {
  // Only the first requester over an existing window notifies readers; nested ones just count.
  if (core::WindowRecord* record = Find(window_); record && record->requesters++ == 0)
    core::AccessibleStatesChanged(*record);
}

// The window may have gone (and another come under its number) while the requester was open.
RequesterOver::~RequesterOver() {
  core::WindowRecord* record = Find(window_);
  // The positive check keeps the count from going below zero on a window that took the number
  // after the requester opened; only the last close notifies.
  if (record && record->requesters > 0 && --record->requesters == 0)
    core::AccessibleStatesChanged(*record);
}

}  // namespace tk
