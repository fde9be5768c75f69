// Accessible roles, names, states and ranges kept with the controls, the accessible press, and the
// announcements of Status labels.
#include "toolkit/core/accessibility.h"

#include "toolkit/core/core_state.h"
#include "toolkit/platform.h"

namespace tk {
namespace core {
namespace {

// Walks from the control outwards through its containers; the walk ends when `container` finds no
// record. A button whose own flag is set still reads as disabled inside a disabled container.
bool EnabledChain(const ControlRecord& record) {
  for (const ControlRecord* at = &record; at; at = FindRecord(at->container)) {
    if (!at->enabled)
      return false;
  }
  return true;
}

// The same outward walk as EnabledChain, over the visible flags, so a control inside a hidden
// container reads as hidden.
bool ShownChain(const ControlRecord& record) {
  for (const ControlRecord* at = &record; at; at = FindRecord(at->container)) {
    if (!at->visible)
      return false;
  }
  return true;
}

// An unknown window counts as not behind a requester. Any positive count of open requesters on the
// window blocks the whole window.
bool BehindRequester(const ControlRecord& record) {
  const WindowRecord* window = FindWindowRecord(record.object.window);
  return window && window->requesters > 0;
}

// Enabled as a reader sees it: nothing behind a requester is.
bool ReadsEnabled(const ControlRecord& record) {
  return EnabledChain(record) && !BehindRequester(record);
}

}  // namespace

// An unknown handle gives a default description. The name prefers the last announcement over the
// set name until SetControlTextSpoken clears it.
AccessibleDescription DescribeAccessible(Handle control) {
  ControlRecord* record = RecordByHandle(control);
  if (!record)
    return {};
  const AccessibleRecord& accessible = record->accessible;
  AccessibleDescription description{
      .role = accessible.role,
      .name = accessible.spoken.empty() ? accessible.name : accessible.spoken,
      .enabled = ReadsEnabled(*record),
      .shown = ShownChain(*record),
      .range = std::nullopt,
      .shortcut = ShortcutOf(*record)};
  // The range source is called at each describe, so the range shown is the current value, not one
  // stored earlier.
  if (accessible.range)
    description.range = accessible.range(record->object);
  return description;
}

// Only a canvas with the PushButton role that a mouse could press: enabled through its containers,
// not behind a requester, and shown.
bool PressButton(ControlRecord& record) {
  if (record.kind != GadgetType::Canvas || record.accessible.role != AccessibleRole::PushButton ||
      !ReadsEnabled(record) || !ShownChain(record)) {
    return false;
  }
  // The handle is copied first because the record may not outlive the press. The middle is in the
  // canvas's own coordinates: an 80x24 canvas is pressed at (40,12).
  const Handle canvas = record.object.handle;
  const Point middle{record.rect.width / 2, record.rect.height / 2};
  OnCanvasPointer(canvas, PointerInput::LeftDown, middle);
  // The press may have closed the window; the release then finds no canvas and raises nothing.
  OnCanvasPointer(canvas, PointerInput::LeftUp, middle);
  return true;
}

// False for an unknown handle or a control that PressButton refuses.
bool OnAccessiblePress(Handle control) {
  ControlRecord* record = RecordByHandle(control);
  return record && PressButton(*record);
}

// A hidden label, an empty text or any role but Status announces nothing and keeps the previous
// `spoken`.
void AnnounceStatusText(ControlRecord& record, std::u16string_view spoken) {
  if (record.accessible.role != AccessibleRole::Status || spoken.empty() || !ShownChain(record))
    return;
  // Kept so that DescribeAccessible reads this text as the name until the label's text is set
  // again.
  record.accessible.spoken = spoken;
  platform::Announce(record.object.handle, spoken);
}

// Controls with the None role keep the platform's own reading and get no notice.
void AccessibleStatesChanged(const WindowRecord& window) {
  for (const auto& record : Current()->controls) {
    if (record->object.window == window.id && record->accessible.role != AccessibleRole::None)
      platform::AccessibleStatesChanged(record->object.handle);
  }
}

}  // namespace core

// An unknown id does nothing. An announcement already stored in `spoken` still takes precedence
// over the new name.
void SetAccessible(ControlId id, AccessibleRole role, std::u16string_view name) {
  if (core::ControlRecord* record = core::FindRecord(id)) {
    record->accessible.role = role;
    record->accessible.name = name;
    platform::AccessibleChanged(record->object.handle);
  }
}

// Stored only; DescribeAccessible calls it when asked.
void SetAccessibleRangeSource(ControlId id, AccessibleRangeSource source) {
  if (core::ControlRecord* record = core::FindRecord(id))
    record->accessible.range = source;
}

// The label shows `text`, and `spoken` is what is announced.
void SetStatusText(ControlId id, std::u16string_view text, std::u16string_view spoken) {
  core::SetControlTextSpoken(id, text, spoken);
}

// Unlike SetStatusText, this leaves the stored `spoken` of a hidden label or an empty announcement
// untouched.
void AnnounceStatus(ControlId id, std::u16string_view spoken) {
  if (core::ControlRecord* record = core::FindRecord(id))
    core::AnnounceStatusText(*record, spoken);
}

}  // namespace tk
