/*
 * Creates and paints the flat check box. Creation mirrors the button's: it uses the button
 * creation colours and FlatToggleEvents as the handler. Painting draws the face, then a filled
 * inner square when FlatCheckSquare is set and the state is on, then the frame. A set state
 * without that flag instead gets a check mark, stroked in its own vector drawing after the raster
 * drawing's scope has closed.
 */
#include "flat/flat_check.h"

#include <cmath>

#include "flat/flat_button.h"
#include "flat/flat_create.h"
#include "flat/flat_events.h"
#include "flat/flat_look.h"
#include "toolkit/draw/drawing.h"
#include "toolkit/draw/vector_drawing.h"

namespace flat {

namespace {

constexpr int kSquareInset = 4;

// The mark's geometry from the vector output's size, every division rounded ties to even.
void StrokeCheckMark(tk::ControlId canvas, tk::Color color) {
  std::optional<tk::VectorDrawing> vector = tk::VectorDrawing::Start(canvas);
  if (!vector) {
    return;
  }
  // A 20 by 20 output gives cx = 10, cy = 10, u = nearbyint(3.33) = 3 and h = 10. The path then
  // runs (3, 10), (10, 14), (17, 3) with a stroke width of 3.
  double w = vector->OutputWidth();
  double cx = std::nearbyint(w / 2);
  double cy = std::nearbyint(vector->OutputHeight() / 2);
  double u = std::nearbyint(w / 6);
  double h = std::nearbyint(w / 2);
  vector->MovePathCursor(cx - h + u, cy);
  vector->AddPathLine(cx, cy + h - 2 * u);
  vector->AddPathLine(cx + h - u, cy - h + u);
  vector->SourceColor(color, 255);
  vector->StrokePath(u);
}

}  // namespace

std::intptr_t CreateFlatCheck(tk::ControlId id, tk::Rect rect, std::int32_t flags) {
  FlatCanvas canvas = StartFlatCanvas(id, rect);
  if (canvas.gadget == nullptr) {
    return canvas.result;
  }
  FlatGadget& gadget = *canvas.gadget;
  gadget.kind = FlatKind::Check;
  gadget.flags = flags;
  PutFlatButtonColors(gadget, kFlatButtonCreationColors);
  gadget.cleanup = FlatCleanupNothing;
  gadget.paint = PaintFlatCheck;
  gadget.eventHandler = FlatToggleEvents;
  FinishFlat(gadget);
  return canvas.result;
}

int PaintFlatCheck(FlatGadget& gadget) {
  FlatLook look = FlatLookOf(gadget);
  tk::ControlId canvas{gadget.gadgetNumber};
  bool square = (gadget.flags & FlatCheckSquare) != 0;
  // The raster drawing's lifetime ends at this block's brace, so it is over before StrokeCheckMark
  // starts the vector session.
  if (std::optional<tk::Drawing> drawing = tk::Drawing::Start(canvas)) {
    int width = drawing->OutputWidth();
    int height = drawing->OutputHeight();
    drawing->Box(0, 0, width, height, look.back);
    if (gadget.state != 0 && square) {
      // The square is inset by four pixels on every side; a 20 by 20 box gets a 12 by 12 square at
      // (4, 4).
      drawing->Box(kSquareInset, kSquareInset, width - 2 * kSquareInset, height - 2 * kSquareInset,
                   look.front);
    }
    drawing->Mode(tk::kModeOutlined);
    drawing->Box(0, 0, width, height, look.frame);
  }
  if (gadget.state != 0 && !square) {
    StrokeCheckMark(canvas, look.front);
  }
  return 0;
}

}  // namespace flat
