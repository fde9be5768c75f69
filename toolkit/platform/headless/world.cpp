/*
 * Holds the process's single World and answers questions about the tree of native objects in it.
 * Each object records its parent: the helpers walk up those links to reach the top-level window,
 * its zoom, the client origin, or whether every ancestor is visible and enabled. ChildrenOf scans
 * the whole map to walk down.
 */
#include "toolkit/platform/headless/world.h"

#include <unistd.h>

#include "toolkit/core/zoom.h"

namespace tk::headless {
namespace {

void CloseFiles(World& world) {
  for (auto& [handle, descriptor] : world.files)
    ::close(descriptor);
  world.files.clear();
}

}  // namespace

World& TheWorld() {
  static World world;
  return world;
}

void ResetWorld() {
  // Descriptors are closed before the assignment, since the fresh World's empty map would
  // otherwise drop them still open.
  CloseFiles(TheWorld());
  TheWorld() = World{};
}

NativeObject* FindNative(Handle handle) {
  auto it = TheWorld().objects.find(handle);
  return it == TheWorld().objects.end() ? nullptr : &it->second;
}

Handle AddNative(NativeObject object) {
  // Handles only count up, so none is reused until a reset starts again at 0x1000.
  Handle handle = TheWorld().nextHandle++;
  TheWorld().objects[handle] = std::move(object);
  return handle;
}

Handle TopLevelOf(Handle handle) {
  while (NativeObject* object = FindNative(handle)) {
    if (object->parent == 0)
      return handle;
    handle = object->parent;
  }
  return 0;
}

Point ClientOrigin(Handle handle) {
  Point origin;
  // Sums the offsets of the object and each non-top-level ancestor, leaving out the window's own
  // screen position. For example, a child at (10,5) in a container at (20,30) gives (30,35).
  for (NativeObject* object = FindNative(handle); object && object->parent != 0;
       object = FindNative(object->parent)) {
    origin.x += object->rect.x;
    origin.y += object->rect.y;
  }
  return origin;
}

double ZoomOf(Handle handle) {
  NativeObject* window = FindNative(TopLevelOf(handle));
  return window ? window->zoom : 1;
}

Rect DeviceRectOf(Handle handle) {
  NativeObject* object = FindNative(handle);
  if (!object)
    return {};
  Point origin = object->parent == 0 ? Point{} : ClientOrigin(handle);
  return DeviceRect({origin.x, origin.y, object->rect.width, object->rect.height}, ZoomOf(handle));
}

bool IsShownChain(Handle handle) {
  // The walk stops at the first handle with no object, normally the top-level's parent 0. So a
  // handle with no object at all counts as shown.
  for (NativeObject* object = FindNative(handle); object; object = FindNative(object->parent)) {
    if (!object->visible)
      return false;
  }
  return true;
}

bool IsEnabledChain(Handle handle) {
  for (NativeObject* object = FindNative(handle); object; object = FindNative(object->parent)) {
    if (!object->enabled)
      return false;
  }
  return true;
}

// A full scan of the map, whose key order gives creation order.
std::vector<Handle> ChildrenOf(Handle parent) {
  std::vector<Handle> children;
  for (auto& [handle, object] : TheWorld().objects) {
    if (object.parent == parent)
      children.push_back(handle);
  }
  return children;
}

}  // namespace tk::headless
