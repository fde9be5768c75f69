// Top-level windows in memory. Destroying one takes every native child with it, and with them
// the focus, the pointer's hover and capture, and the window's timers.
#include <algorithm>

#include "toolkit/core/zoom.h"
#include "toolkit/platform.h"
#include "toolkit/platform/headless/world.h"

namespace tk::platform {
namespace {

using headless::FindNative;
using headless::TheWorld;

// Breadth first. The loop indexes instead of iterating because push_back may move the elements.
// For example, the root comes first, then its children in creation order, then theirs.
std::vector<Handle> Subtree(Handle root) {
  std::vector<Handle> handles{root};
  for (std::size_t i = 0; i < handles.size(); ++i) {
    for (Handle child : headless::ChildrenOf(handles[i]))
      handles.push_back(child);
  }
  return handles;
}

// Zeroes a focus, hover, capture or window slot that names any destroyed handle.
void Forget(Handle& slot, const std::vector<Handle>& gone) {
  if (std::find(gone.begin(), gone.end(), slot) != gone.end())
    slot = 0;
}

}  // namespace

// A new window takes the world's current zoom, and only a visible one becomes the active window.
Handle CreateTopLevel(const TopLevelDesc& desc) {
  headless::NativeObject window;
  window.rect = desc.rect;
  window.text = std::u16string(desc.title);
  window.borderless = desc.borderless;
  window.visible = desc.visible;
  window.zoom = TheWorld().zoom;
  Handle handle = headless::AddNative(std::move(window));
  if (desc.visible)
    TheWorld().activeWindow = handle;
  return handle;
}

void SetTopLevelColor(Handle window, Color color) {
  if (headless::NativeObject* object = FindNative(window))
    object->color = color;
}

void ShowTopLevel(Handle window) {
  if (headless::NativeObject* object = FindNative(window)) {
    object->visible = true;
    object->minimised = false;
    TheWorld().activeWindow = window;
  }
}

void MinimizeTopLevel(Handle window) {
  if (headless::NativeObject* object = FindNative(window))
    object->minimised = true;
}

void SetDropShadowClassStyle(Handle window) {
  if (headless::NativeObject* object = FindNative(window))
    object->dropShadow = true;
}

// An unknown handle gives the origin point.
Point TopLevelPosition(Handle window) {
  headless::NativeObject* object = FindNative(window);
  return object ? Point{object->rect.x, object->rect.y} : Point{};
}

// An unknown handle counts as zoom 1.
double WindowZoom(Handle window) {
  headless::NativeObject* object = FindNative(window);
  return object ? object->zoom : 1;
}

// Each coordinate on its own, in layout units: -1 where the pointer lies outside the client area.
Point PointerInClient(Handle window) {
  headless::NativeObject* object = FindNative(window);
  if (!object || TheWorld().pointerWindow != window)
    return {-1, -1};
  // The pointer is held in device pixels; LayoutPixel brings it to layout units at this window's
  // zoom before it is compared with the client size, which is in layout units.
  auto x = LayoutPixel(TheWorld().pointer.x, object->zoom);
  auto y = LayoutPixel(TheWorld().pointer.y, object->zoom);
  return {x >= 0 && x < object->rect.width ? int(x) : -1,
          y >= 0 && y < object->rect.height ? int(y) : -1};
}

// Only counts the starts; nothing moves.
void BeginWindowDrag(Handle window) {
  if (headless::NativeObject* object = FindNative(window))
    ++object->dragsStarted;
}

// An unknown or already destroyed handle does nothing.
void Destroy(Handle native) {
  if (!FindNative(native))
    return;
  headless::World& world = TheWorld();
  std::vector<Handle> gone = Subtree(native);
  // Every object of the subtree is erased before any slot is cleared, so no slot is left naming a
  // handle the world no longer holds.
  for (Handle handle : gone)
    world.objects.erase(handle);
  Forget(world.focused, gone);
  Forget(world.hovered, gone);
  Forget(world.captured, gone);
  Forget(world.pointerWindow, gone);
  Forget(world.activeWindow, gone);
  // Timers are matched against the handle passed in, not against each handle of the subtree.
  std::erase_if(world.timers, [&](const headless::NativeTimer& t) { return t.window == native; });
}

}  // namespace tk::platform
