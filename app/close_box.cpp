#include "app/chrome.h"
#include "app/end_program.h"
#include "flat/flat_palette.h"
#include "password/window_ids.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/events.h"
#include "toolkit/draw/drawing.h"

namespace app {
namespace {

using password::CloseBox;

// Whether the pointer is over the box is kept with the canvas, so that a repaint (a new palette,
// a new zoom) draws the face as it last was.
constexpr int kHover = 1;

// The face and two one-pixel lines, both end points drawn, filling the square from (18, 6) to
// (35, 23). The background is drawn each time too: in the normal look it stays the same green, and
// another palette may give the box a background of its own under the pointer.
void PaintCloseBox(tk::GadgetObject& canvas) {
  const flat::FlatPalette palette = flat::CurrentFlatPalette();
  const bool hover = tk::GetControlAttribute(canvas.number, kHover) != 0;
  if (auto drawing = tk::Drawing::Start(canvas.number)) {
    drawing->Box(0, 0, drawing->OutputWidth(), drawing->OutputHeight(),
                 hover ? palette.closeHoverBack : palette.closeBack);
    const tk::Color cross = hover ? palette.closeHoverCross : palette.closeCross;
    drawing->Line(18, 23, 18, -18, cross);
    drawing->Line(18, 6, 18, 18, cross);
  }
}

}  // namespace

void CreateCloseBox() {
  tk::CreateCanvas(CloseBox, kCloseBoxRect);
  DrawCloseBox(false);
}

void DrawCloseBox(bool hover) {
  tk::SetControlAttribute(CloseBox, kHover, hover ? 1 : 0);
  if (tk::GadgetObject* box = tk::FindControl(CloseBox)) {
    tk::RepaintCanvas(*box, PaintCloseBox);
  }
}

int CloseBoxEvents() {
  switch (tk::EventKind()) {
    case tk::EventType::MouseLeave:
      DrawCloseBox(false);
      break;
    case tk::EventType::MouseEnter:
    case tk::EventType::MouseMove:
      DrawCloseBox(true);
      break;
    case tk::EventType::LeftButtonDown:
      EndProgram();
    default:
      // Other buttons and a release that began elsewhere leave the cross as it is.
      break;
  }
  return 0;
}

}  // namespace app
