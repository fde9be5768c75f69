// Creating and destroying controls, and the open-container stack.
#include "toolkit/core/controls.h"

#include <algorithm>

#include "toolkit/core/core_state.h"
#include "toolkit/core/stock_ops.h"
#include "toolkit/platform.h"

namespace tk {
namespace core {
namespace {

// A control's creation request. Containers, canvases and image views take neither a tab stop nor a
// font.
struct NewControl {
  ControlId id;
  GadgetType kind;
  Rect rect;
  GadgetOps& ops;
  bool tabStop = false;
  bool takesFont = false;
};

// Looked up again by number, so a control already gone is skipped. Free runs only when the table
// has at least one entry and that entry is set.
void RunFree(ControlId number) {
  ControlRecord* record = FindRecord(number);
  if (!record)
    return;
  GadgetOps* ops = record->object.ops;
  if (ops && ops->length > 0 && ops->free)
    ops->free(record->object);
}

// The control and everything inside it, in creation order.
std::vector<ControlId> Subtree(const Context& context, Handle root) {
  std::vector<Handle> handles{root};
  std::vector<ControlId> numbers;
  for (const auto& record : context.controls) {
    if (std::find(handles.begin(), handles.end(), record->parent) != handles.end() ||
        record->object.handle == root) {
      handles.push_back(record->object.handle);
      numbers.push_back(record->object.number);
    }
  }
  return numbers;
}

// Clears every reference to the numbers: the focus, parked focus and open container levels.
// Records are dropped last, including any whose number now maps to another record.
void Forget(Context& context, const std::vector<ControlId>& numbers) {
  for (ControlId number : numbers) {
    context.controlByNumber.erase(number.value);
    if (context.active == number)
      context.active = {};
    for (auto& [id, window] : context.windows) {
      if (window->focusOutOfUse == number)
        window->focusOutOfUse = {};
    }
    std::erase_if(context.openContainers,
                  [&](const ContainerLevel& level) { return level.container == number; });
  }
  // The record goes once its number is gone from the map or maps to a different record.
  std::erase_if(context.controls, [&](const std::unique_ptr<ControlRecord>& record) {
    return !context.controlByNumber.contains(record->object.number.value) ||
           context.controlByNumber.at(record->object.number.value) != record.get();
  });
}

// A number that is given again replaces the control that held it.
void Replace(Context& context, ControlId id) {
  ControlRecord* old = FindRecord(id);
  if (!old)
    return;
  Handle handle = old->object.handle;
  std::vector<ControlId> numbers = Subtree(context, handle);
  for (ControlId number : numbers) {
    std::erase_if(context.bindings,
                  [&](const Binding& b) { return !b.timer && b.object == number.value; });
    std::erase_if(context.queue, [&](const EventRecord& e) {
      return e.code == Event::Gadget && e.object == number.value;
    });
  }
  for (ControlId number : numbers)
    RunFree(number);
  Forget(context, numbers);
  // Only the root handle is destroyed natively, after every record is forgotten.
  platform::Destroy(handle);
}

// Returns the chosen number for kAnyNumber, otherwise the native handle; 0 when there is no
// context, no open container, or native creation fails.
template <class Make>
std::intptr_t Create(NewControl spec, Make make) {
  Context* context = Current();
  if (!context || context->openContainers.empty())
    return 0;
  bool chosen = spec.id.value == kAnyNumber;
  if (chosen) {
    spec.id.value = ChooseNumber(*context, context->controlByNumber);
  } else {
    Replace(*context, spec.id);
  }
  // Replacing may remove the open container itself, since Forget erases its level; then the next
  // outer level, if any, receives the new control.
  if (context->openContainers.empty())
    return 0;
  ContainerLevel parent = context->openContainers.back();
  Handle handle = make(parent.handle, spec.rect);
  if (handle == 0)
    return 0;
  auto record = std::make_unique<ControlRecord>();
  record->object = {.number = spec.id, .window = parent.window, .handle = handle, .ops = &spec.ops};
  record->kind = spec.kind;
  record->parent = parent.handle;
  record->container = parent.container;
  record->rect = spec.rect;
  record->tabStop = spec.tabStop;
  // Only labels and edits get the context's default font at creation.
  if (spec.takesFont) {
    record->font = context->defaultFont;
    platform::SetFont(handle, record->font);
  }
  // The map serves lookups, and the list keeps creation order for Subtree, tab order and window
  // teardown.
  context->controlByNumber[spec.id.value] = record.get();
  context->controls.push_back(std::move(record));
  return chosen ? spec.id.value : handle;
}

}  // namespace

// Runs every free entry before forgetting anything. There is no native destroy here.
void DestroyWindowControls(WindowId window) {
  Context* context = Current();
  if (!context)
    return;
  std::vector<ControlId> numbers;
  for (const auto& record : context->controls) {
    if (record->object.window == window)
      numbers.push_back(record->object.number);
  }
  for (ControlId number : numbers)
    RunFree(number);
  // The context is checked again because it may have been replaced while the free entries ran; the
  // numbers then belong to nothing.
  if (Current() == context)
    Forget(*context, numbers);
}

}  // namespace core

// Not a tab stop; takes the default font.
std::intptr_t CreateLabel(ControlId id, Rect rect, std::u16string_view text, LabelOptions options) {
  return core::Create(
      {id, GadgetType::Label, rect, core::LabelOps(), false, true},
      [&](Handle parent, Rect r) { return platform::CreateLabel(parent, r, text, options); });
}

// A tab stop that takes the default font.
std::intptr_t CreateEdit(ControlId id, Rect rect, std::u16string_view text, EditOptions options) {
  return core::Create(
      {id, GadgetType::Edit, rect, core::EditOps(), true, true},
      [&](Handle parent, Rect r) { return platform::CreateEdit(parent, r, text, options); });
}

std::intptr_t CreateContainer(ControlId id, Rect rect) {
  std::intptr_t result =
      core::Create({id, GadgetType::Container, rect, core::ContainerOps()},
                   [](Handle parent, Rect r) { return platform::CreateContainer(parent, r); });
  core::Context* context = core::Current();
  if (result == 0 || !context)
    return result;
  // A successful Create has just appended this record, so the new container becomes the innermost
  // open level.
  const core::ControlRecord& record = *context->controls.back();
  context->openContainers.push_back({.window = record.object.window,
                                     .container = record.object.number,
                                     .handle = record.object.handle});
  return result;
}

std::intptr_t CreateCanvas(ControlId id, Rect rect) {
  std::intptr_t result =
      core::Create({id, GadgetType::Canvas, rect, core::CanvasOps()},
                   [](Handle parent, Rect r) { return platform::CreateCanvas(parent, r); });
  core::Context* context = core::Current();
  if (result == 0 || !context)
    return result;
  core::ControlRecord& record = *context->controls.back();
  // The blank picture is presented at once, at device size for the window's zoom.
  record.picture = core::BlankPicture(record);
  platform::PresentCanvas(record.object.handle, record.picture);
  return result;
}

// A known image fixes the size and keeps x and y. An unknown handle keeps the given rect and sets
// no picture.
std::intptr_t CreateImageView(ControlId id, Rect rect, Handle image) {
  const Image* picture = core::FindImageByHandle(image);
  if (picture)
    rect = {rect.x, rect.y, picture->width, picture->height};
  std::intptr_t result =
      core::Create({id, GadgetType::ImageView, rect, core::ImageViewOps()},
                   [](Handle parent, Rect r) { return platform::CreateImageView(parent, r); });
  core::Context* context = core::Current();
  if (result == 0 || !context || !picture)
    return result;
  core::ControlRecord& record = *context->controls.back();
  record.image = image;
  platform::SetImageViewPicture(record.object.handle, picture);
  return result;
}

// The bottom level is never popped here, so extra calls do nothing, and Create still has a level
// to use.
void CloseContainer() {
  core::Context* context = core::Current();
  if (context && context->openContainers.size() > 1)
    context->openContainers.pop_back();
}

}  // namespace tk
