/*
 * Creates and paints the caption bar. Creation stores the text, an optional font and four colour
 * slots, then sets FlatTrackEvents as the handler. Painting reads the pointer only while hovering,
 * draws the frame and then the back inset by one, and draws the text. It then moves the origin to
 * the cross box's corner and draws two diagonals in the cross colour.
 */
#include "flat/flat_caption_bar.h"

#include "flat/flat_create.h"
#include "flat/flat_events.h"
#include "toolkit/core/controls.h"
#include "toolkit/draw/drawing.h"

namespace flat {

namespace {

constexpr int kTextLeft = 10;
// The cross box's corner: 40 pixels left of the right edge, centred in a 40-pixel band vertically.
constexpr int kCrossBand = 40;
constexpr int kCrossBoxSize = 32;  // the pointer test includes both bounds

}  // namespace

std::intptr_t CreateFlatCaptionBar(tk::ControlId id, tk::Rect rect, std::u16string_view text,
                                   tk::FontHandle font) {
  std::u16string caption(text);
  FlatCanvas canvas = StartFlatCanvas(id, rect);
  if (canvas.gadget == nullptr) {
    return canvas.result;
  }
  FlatGadget& gadget = *canvas.gadget;
  gadget.kind = FlatKind::CaptionBar;
  gadget.text = std::move(caption);
  // A font of 0 leaves the default control font that AttachFlat put in the record.
  if (font != 0) {
    gadget.font = font;
  }
  FlatColor(gadget, FlatColorFront) = kFlatCaptionBarText;
  FlatColor(gadget, FlatColorBack) = kFlatCaptionBarBack;
  FlatColor(gadget, FlatColorFrame) = kFlatCaptionBarFrame;
  // The hover-front slot holds the cross's normal colour, while the front slot serves both the
  // text and the cross under the pointer.
  FlatColor(gadget, FlatColorHoverFront) = kFlatCaptionBarCross;
  gadget.cleanup = FlatCleanupNothing;
  gadget.paint = PaintFlatCaptionBar;
  gadget.eventHandler = FlatTrackEvents;
  FinishFlat(gadget);
  return canvas.result;
}

int PaintFlatCaptionBar(FlatGadget& gadget) {
  tk::ControlId canvas{gadget.gadgetNumber};
  tk::Point pointer;
  // The pointer is read only while hovering. Otherwise it keeps its default value, and overBox is
  // false through the hover test alone.
  if (gadget.hover != 0) {
    pointer = {int(tk::GetControlAttribute(canvas, tk::kCanvasMouseX)),
               int(tk::GetControlAttribute(canvas, tk::kCanvasMouseY))};
  }
  std::optional<tk::Drawing> drawing = tk::Drawing::Start(canvas);
  if (!drawing) {
    return 0;
  }
  int width = drawing->OutputWidth();
  int height = drawing->OutputHeight();
  drawing->Box(0, 0, width, height, FlatColor(gadget, FlatColorFrame));
  drawing->Box(1, 1, width - 2, height - 2, FlatColor(gadget, FlatColorBack));
  if (gadget.font != 0) {
    drawing->Font(gadget.font);
  }
  // The vertical position truncates toward zero; a 40-pixel bar with 15-pixel text puts the text
  // at y = 12.
  drawing->Text(kTextLeft, (height - drawing->TextHeight(gadget.text)) / 2, gadget.text,
                FlatColor(gadget, FlatColorFront), FlatColor(gadget, FlatColorBack));

  // For a 400 by 40 bar, the box corner is (360, 0), so the pointer counts as over the cross for x
  // from 360 to 392 and y from 0 to 32, both bounds included.
  tk::Point box{width - kCrossBand, (height - kCrossBand) / 2};
  bool overBox = gadget.hover != 0 && pointer.x >= box.x && pointer.x <= box.x + kCrossBoxSize &&
                 pointer.y >= box.y && pointer.y <= box.y + kCrossBoxSize;
  tk::Color cross = FlatColor(gadget, overBox ? FlatColorFront : FlatColorHoverFront);
  // Moving the origin makes the line coordinates relative to the box corner.
  drawing->Origin(box.x, box.y);
  drawing->Line(2, 2, 27, 27, cross);    // (2, 2) to (28, 28)
  drawing->Line(2, 28, 27, -27, cross);  // (2, 28) to (28, 2)
  return 0;
}

}  // namespace flat
