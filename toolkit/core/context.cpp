// The one toolkit context and the lookups over its tables.
#include "toolkit/core/context_slot.h"
#include "toolkit/core/core_state.h"
#include "toolkit/core/zoom.h"

namespace tk::core {

// A function-local static, so the slot exists from the first call. It stays empty until the
// toolkit lifetime fills it.
std::unique_ptr<Context>& ContextSlot() {
  static std::unique_ptr<Context> context;
  return context;
}

// Null outside the toolkit lifetime; every lookup below checks for it.
Context* Current() {
  return ContextSlot().get();
}

// A map lookup by number. The outward container walks rely on a top-level control's container
// finding nothing here.
ControlRecord* FindRecord(ControlId id) {
  Context* context = Current();
  if (!context)
    return nullptr;
  auto it = context->controlByNumber.find(id.value);
  return it == context->controlByNumber.end() ? nullptr : it->second;
}

// A linear scan in creation order. A handle of 0 never matches.
ControlRecord* RecordByHandle(Handle handle) {
  Context* context = Current();
  if (!context || handle == 0)
    return nullptr;
  for (auto& record : context->controls) {
    if (record->object.handle == handle)
      return record.get();
  }
  return nullptr;
}

WindowRecord* FindWindowRecord(WindowId id) {
  Context* context = Current();
  if (!context)
    return nullptr;
  auto it = context->windows.find(id.value);
  return it == context->windows.end() ? nullptr : it->second.get();
}

// A linear scan; handle 0 never matches.
WindowRecord* WindowRecordByHandle(Handle handle) {
  Context* context = Current();
  if (!context || handle == 0)
    return nullptr;
  for (auto& [number, window] : context->windows) {
    if (window->handle == handle)
      return window.get();
  }
  return nullptr;
}

// A window's own handle comes first, otherwise the window of the control with that handle.
WindowRecord* OwningWindow(Handle handle) {
  if (WindowRecord* window = WindowRecordByHandle(handle))
    return window;
  if (ControlRecord* record = RecordByHandle(handle))
    return FindWindowRecord(record->object.window);
  return nullptr;
}

// The image's address serves as its handle. The table holds images through owning pointers, so the
// address stays put while the table changes.
Handle HandleOfImage(const Image& image) {
  return reinterpret_cast<Handle>(&image);
}

const Image* FindImageByHandle(Handle handle) {
  Context* context = Current();
  if (!context || handle == 0)
    return nullptr;
  for (const auto& [number, image] : context->images) {
    if (HandleOfImage(*image) == handle)
      return image.get();
  }
  return nullptr;
}

// Sums the offsets up the container chain: a control at (5,5) in a container at (10,20) lies at
// (15,25).
Point OriginInWindow(const ControlRecord& record) {
  Point origin;
  for (const ControlRecord* at = &record; at; at = FindRecord(at->container)) {
    origin.x += at->rect.x;
    origin.y += at->rect.y;
  }
  return origin;
}

// An unknown window counts as zoom 1.
double ZoomOf(const ControlRecord& record) {
  WindowRecord* window = FindWindowRecord(record.object.window);
  return window ? window->zoom : 1;
}

// DeviceRect receives the window-relative rect and the window zoom; only the resulting width and
// height are kept.
Size PictureSize(const ControlRecord& canvas) {
  Point origin = OriginInWindow(canvas);
  Rect device =
      DeviceRect({origin.x, origin.y, canvas.rect.width, canvas.rect.height}, ZoomOf(canvas));
  return {device.width, device.height};
}

// The buffer is sized in device pixels, not layout units.
PixelBuffer BlankPicture(const ControlRecord& canvas) {
  Size size = PictureSize(canvas);
  return PixelBuffer(size.width, size.height);
}

}  // namespace tk::core
