/*
 * Builds the five stock operation tables, each once on first use, as a header holding the type and
 * entry count plus only the entries that kind needs; every other entry stays null, so the generic
 * operations use their native fallback for it. Each entry turns its GadgetObject into the
 * control's record through RecordOf and does nothing, returning 0, when that fails. Colours are
 * stored in the record before they go to the platform. Canvas resizes and image pictures move the
 * control through PlaceControl, so the record's rectangle and the native control stay in step.
 */
#include "toolkit/core/stock_ops.h"

#include "toolkit/platform.h"

namespace tk::core {
namespace {

// Colours of labels and edit fields; containers leave out the text colour.
std::intptr_t SetColorOf(GadgetObject& object, int colorType, Color color, bool takesFront) {
  ControlRecord* record = RecordOf(object);
  // The text colour counts only for tables that take it, so a container given type 1 stores
  // nothing; any type other than 1 or 2 is ignored too.
  bool front = colorType == kColorFront && takesFront;
  if (!record || (!front && colorType != kColorBack))
    return 0;
  (front ? record->front : record->back) = color;
  platform::SetColor(object.handle, colorType, color);
  return 0;
}

std::intptr_t GetColorOf(GadgetObject& object, int colorType, bool takesFront) {
  ControlRecord* record = RecordOf(object);
  if (!record)
    return 0;
  if (colorType == kColorFront && takesFront)
    return record->front;
  if (colorType == kColorBack)
    return record->back;
  return 0;
}

std::intptr_t SetTextColor(GadgetObject& object, int colorType, Color color) {
  return SetColorOf(object, colorType, color, true);
}

std::intptr_t GetTextColor(GadgetObject& object, int colorType) {
  return GetColorOf(object, colorType, true);
}

std::intptr_t SetBackColor(GadgetObject& object, int colorType, Color color) {
  return SetColorOf(object, colorType, color, false);
}

std::intptr_t GetBackColor(GadgetObject& object, int colorType) {
  return GetColorOf(object, colorType, false);
}

std::intptr_t FreeCanvas(GadgetObject& object) {
  if (ControlRecord* record = RecordOf(object))
    record->picture = PixelBuffer{};
  return 0;
}

std::intptr_t ResizeCanvas(GadgetObject& object, int x, int y, int width, int height) {
  ControlRecord* record = RecordOf(object);
  if (!record)
    return 0;
  // kKeepValue coordinates are resolved against the current rectangle before the control is moved.
  PlaceControl(*record, ResolveRect(*record, x, y, width, height));
  // At a fractional zoom a move alone can change the device pixels the canvas covers.
  Size size = PictureSize(*record);
  // The picture is re-created only when its size changes, so a plain move keeps what was drawn; a
  // new picture is blank and is presented at once so the old pixels do not stay on screen.
  if (size.width != record->picture.width || size.height != record->picture.height) {
    record->picture = BlankPicture(*record);
    platform::PresentCanvas(object.handle, record->picture);
  }
  return 0;
}

// The pointer's position belongs to the canvas event being handled; any other time it is 0.
std::intptr_t GetCanvasAttribute(GadgetObject& object, int attribute) {
  ControlRecord* record = RecordOf(object);
  Context* context = Current();
  if (!record || !context)
    return 0;
  if (attribute == kCanvasMouseX || attribute == kCanvasMouseY) {
    const EventRecord& event = context->current;
    // The pointer is reported only while the current event is a gadget event for this very control
    // number and carries a pointer position.
    if (event.code != Event::Gadget || event.object != object.number.value || !event.pointer) {
      return 0;
    }
    return attribute == kCanvasMouseX ? event.pointer->x : event.pointer->y;
  }
  // Any other attribute comes from the record's map; one never set reads as 0.
  auto it = record->attributes.find(attribute);
  return it == record->attributes.end() ? 0 : it->second;
}

std::intptr_t SetCanvasAttribute(GadgetObject& object, int attribute, std::intptr_t value) {
  ControlRecord* record = RecordOf(object);
  // The pointer attributes are read-only: storing them is ignored, so the map never shadows the
  // live values.
  if (!record || attribute == kCanvasMouseX || attribute == kCanvasMouseY)
    return 0;
  record->attributes[attribute] = value;
  return 0;
}

std::intptr_t GetShownImage(GadgetObject& object) {
  ControlRecord* record = RecordOf(object);
  return record ? record->image : 0;
}

// A picture gives the view its size; no picture (or a handle that names none) shows nothing and
// keeps the size.
std::intptr_t ShowImage(GadgetObject& object, std::intptr_t image) {
  ControlRecord* record = RecordOf(object);
  if (!record)
    return 0;
  const Image* picture = FindImageByHandle(image);
  // A handle that names no image is stored as 0, so GetShownImage then reads 0 and the platform
  // receives no picture.
  record->image = picture ? image : 0;
  platform::SetImageViewPicture(object.handle, picture);
  if (picture) {
    // The view keeps its position and takes the image's width and height in pixels.
    PlaceControl(*record, {record->rect.x, record->rect.y, picture->width, picture->height});
  }
  return 0;
}

GadgetOps Table(GadgetType type) {
  // Value-initialising the table leaves every entry null, which the generic operations treat as
  // use the fallback.
  GadgetOps table{};
  table.type = type;
  table.length = kGadgetOpsEntries;
  return table;
}

}  // namespace

GadgetOps& LabelOps() {
  // The returned reference is the one table every control of this kind shares until it gets a
  // copy; editing it changes all of them.
  static GadgetOps ops = [] {
    GadgetOps table = Table(GadgetType::Label);
    table.setColor = SetTextColor;
    table.getColor = GetTextColor;
    return table;
  }();
  return ops;
}

GadgetOps& EditOps() {
  static GadgetOps ops = [] {
    GadgetOps table = Table(GadgetType::Edit);
    table.setColor = SetTextColor;
    table.getColor = GetTextColor;
    return table;
  }();
  return ops;
}

GadgetOps& ContainerOps() {
  static GadgetOps ops = [] {
    GadgetOps table = Table(GadgetType::Container);
    table.setColor = SetBackColor;
    table.getColor = GetBackColor;
    return table;
  }();
  return ops;
}

GadgetOps& CanvasOps() {
  static GadgetOps ops = [] {
    GadgetOps table = Table(GadgetType::Canvas);
    table.free = FreeCanvas;
    table.resize = ResizeCanvas;
    table.getAttribute = GetCanvasAttribute;
    table.setAttribute = SetCanvasAttribute;
    return table;
  }();
  return ops;
}

GadgetOps& ImageViewOps() {
  static GadgetOps ops = [] {
    GadgetOps table = Table(GadgetType::ImageView);
    table.getState = GetShownImage;
    table.setState = ShowImage;
    return table;
  }();
  return ops;
}

ControlRecord* RecordOf(const GadgetObject& object) {
  ControlRecord* record = FindRecord(object.number);
  // The address check rejects an object that is not the one held in the record found under its
  // number, for instance when the number now names another control.
  return record && &record->object == &object ? record : nullptr;
}

Rect ResolveRect(const ControlRecord& record, int x, int y, int width, int height) {
  // Example: a record at {10, 20, 100, 50} asked for (kKeepValue, 30, 200, kKeepValue) gets {10,
  // 30, 200, 50}.
  auto keep = [](int value, int current) { return value == kKeepValue ? current : value; };
  return {keep(x, record.rect.x), keep(y, record.rect.y), keep(width, record.rect.width),
          keep(height, record.rect.height)};
}

void PlaceControl(ControlRecord& record, Rect rect) {
  // The record is updated before the native move, so code reached from the move already sees the
  // new rectangle.
  record.rect = rect;
  platform::Move(record.object.handle, rect);
}

}  // namespace tk::core
