// The generic control operations: look the control up, call the entry of its current table, or
// fall back on the native handling of a plain control when the entry is empty.
#include "toolkit/core/controls.h"
#include "toolkit/core/core_state.h"
#include "toolkit/core/stock_ops.h"
#include "toolkit/platform.h"

namespace tk {
namespace {

// The entries in table order; a table shorter than the full set has the rest empty.
enum Entry {
  // Positions in GadgetOps, which must match its member order. An entry at index i exists only
  // when the table length exceeds i: with length 3, getText counts as empty.
  kFree,
  kGetState,
  kSetState,
  kGetText,
  kSetText,
  kResize,
  kGetAttribute,
  kSetAttribute,
  kSetColor,
  kGetColor,
  kGetFont,
  kSetFont
};

// A null table or an index at or past `length` gives null, whatever the member holds. The caller
// then falls back or returns 0.
template <class Function>
Function EntryOf(const GadgetObject& object, Function GadgetOps::*entry, Entry index) {
  const GadgetOps* ops = object.ops;
  return ops && index < ops->length ? ops->*entry : nullptr;
}

}  // namespace

// 0 for an unknown control or an empty entry; there is no native fallback.
std::intptr_t GetControlState(ControlId id) {
  core::ControlRecord* record = core::FindRecord(id);
  if (!record)
    return 0;
  auto entry = EntryOf(record->object, &GadgetOps::getState, kGetState);
  return entry ? entry(record->object) : 0;
}

// `muted` lives across the whole entry call, so everything the setter does runs under it.
std::intptr_t SetControlState(ControlId id, std::intptr_t value) {
  core::ControlRecord* record = core::FindRecord(id);
  if (!record)
    return 0;
  core::MuteEvents muted;
  auto entry = EntryOf(record->object, &GadgetOps::setState, kSetState);
  return entry ? entry(record->object, value) : 0;
}

// An empty entry falls back on the native text of the handle.
std::u16string GetControlText(ControlId id) {
  core::ControlRecord* record = core::FindRecord(id);
  if (!record)
    return {};
  auto entry = EntryOf(record->object, &GadgetOps::getText, kGetText);
  return entry ? entry(record->object) : platform::GetText(record->object.handle);
}

// A table entry takes over completely: the stored announcement is neither cleared nor replaced,
// and nothing is announced.
std::intptr_t core::SetControlTextSpoken(ControlId id, std::u16string_view text,
                                         std::u16string_view spoken) {
  ControlRecord* record = FindRecord(id);
  if (!record)
    return 0;
  // Held over both the entry and the native path.
  MuteEvents muted;
  if (auto entry = EntryOf(record->object, &GadgetOps::setText, kSetText)) {
    return entry(record->object, text);
  }
  // Readers read the new text from the moment it is set, not what was announced before.
  record->accessible.spoken.clear();
  // The native text is set before the announcement, so a reader describing the label in between
  // hears the new text.
  platform::SetText(record->object.handle, text);
  AnnounceStatusText(*record, spoken);
  return 0;
}

// The announcement equals the shown text, so a Status label announces what it shows.
std::intptr_t SetControlText(ControlId id, std::u16string_view text) {
  return core::SetControlTextSpoken(id, text, text);
}

// With no entry, the requested values are resolved against the record and the control is placed
// natively.
std::intptr_t ResizeControl(ControlId id, int x, int y, int width, int height) {
  core::ControlRecord* record = core::FindRecord(id);
  if (!record)
    return 0;
  if (auto entry = EntryOf(record->object, &GadgetOps::resize, kResize)) {
    return entry(record->object, x, y, width, height);
  }
  core::PlaceControl(*record, core::ResolveRect(*record, x, y, width, height));
  return 0;
}

// Attributes and colours have no native fallback: an empty entry gives 0.
std::intptr_t GetControlAttribute(ControlId id, int attribute) {
  core::ControlRecord* record = core::FindRecord(id);
  if (!record)
    return 0;
  auto entry = EntryOf(record->object, &GadgetOps::getAttribute, kGetAttribute);
  return entry ? entry(record->object, attribute) : 0;
}

std::intptr_t SetControlAttribute(ControlId id, int attribute, std::intptr_t value) {
  core::ControlRecord* record = core::FindRecord(id);
  if (!record)
    return 0;
  auto entry = EntryOf(record->object, &GadgetOps::setAttribute, kSetAttribute);
  return entry ? entry(record->object, attribute, value) : 0;
}

std::intptr_t SetControlColor(ControlId id, int colorType, Color color) {
  core::ControlRecord* record = core::FindRecord(id);
  if (!record)
    return 0;
  auto entry = EntryOf(record->object, &GadgetOps::setColor, kSetColor);
  return entry ? entry(record->object, colorType, color) : 0;
}

std::intptr_t GetControlColor(ControlId id, int colorType) {
  core::ControlRecord* record = core::FindRecord(id);
  if (!record)
    return 0;
  auto entry = EntryOf(record->object, &GadgetOps::getColor, kGetColor);
  return entry ? entry(record->object, colorType) : 0;
}

// Falls back on the stored font, which CreateLabel and CreateEdit set to the default and
// SetControlFont updates.
FontHandle GetControlFont(ControlId id) {
  core::ControlRecord* record = core::FindRecord(id);
  if (!record)
    return 0;
  auto entry = EntryOf(record->object, &GadgetOps::getFont, kGetFont);
  return entry ? entry(record->object) : record->font;
}

// The stored font is updated before the native one, so GetControlFont agrees with what was last
// set.
std::intptr_t SetControlFont(ControlId id, FontHandle font) {
  core::ControlRecord* record = core::FindRecord(id);
  if (!record)
    return 0;
  if (auto entry = EntryOf(record->object, &GadgetOps::setFont, kSetFont)) {
    return entry(record->object, font);
  }
  record->font = font;
  platform::SetFont(record->object.handle, font);
  return 0;
}

}  // namespace tk
