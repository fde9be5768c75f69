// Accessibility on the headless platform: it records the roles, names and announcements it is
// told, and the script reads them back, and presses, as a screen reader would.
#include "toolkit/core/controls.h"
#include "toolkit/platform.h"
#include "toolkit/platform/headless/script.h"
#include "toolkit/platform/headless/world.h"

namespace tk::platform {

// An unknown control is ignored; the role and name are copied now and kept until the next call.
void AccessibleChanged(Handle control) {
  if (headless::NativeObject* object = headless::FindNative(control)) {
    core::AccessibleDescription told = core::DescribeAccessible(control);
    object->accessibleRole = told.role;
    object->accessibleName = told.name;
  }
}

// Kept as the handle; Announcements maps it to a control only when read.
void Announce(Handle source, std::u16string_view text) {
  headless::TheWorld().announcements.emplace_back(source, text);
}

void AccessibleStatesChanged(Handle control) {
  headless::TheWorld().stateChanges.push_back(control);
}

}  // namespace tk::platform

namespace tk::headless {
namespace {

ControlId ControlOfHandle(Handle handle) {
  ControlId found;
  // found keeps its default when no control has the handle.
  ForEachControl([&](GadgetObject& control) {
    if (control.handle != handle)
      return false;
    found = control.number;
    return true;
  });
  return found;
}

}  // namespace

AccessibleFacts AccessibleOf(ControlId control) {
  const Handle handle = ControlHandle(control);
  const NativeObject* object = FindNative(handle);
  if (!object)
    return {};
  // Role and name are those last recorded by AccessibleChanged, while enabled, shown and range are
  // asked of the toolkit at each call; an unknown control gives empty facts.
  core::AccessibleDescription asked = core::DescribeAccessible(handle);
  return {.role = object->accessibleRole,
          .name = object->accessibleName,
          .enabled = asked.enabled,
          .shown = asked.shown,
          .range = asked.range};
}

bool PressAccessible(ControlId control) {
  return core::OnAccessiblePress(ControlHandle(control));
}

std::vector<Announcement> Announcements() {
  std::vector<Announcement> announcements;
  // In the order announced; a source that is no control gets the default id.
  for (const auto& [source, text] : TheWorld().announcements)
    announcements.push_back({ControlOfHandle(source), text});
  return announcements;
}

std::vector<ControlId> AccessibleStateChanges() {
  std::vector<ControlId> changed;
  // Repeated changes to one control stay repeated, in order.
  for (Handle control : TheWorld().stateChanges)
    changed.push_back(ControlOfHandle(control));
  return changed;
}

}  // namespace tk::headless
