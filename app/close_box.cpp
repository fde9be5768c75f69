#include "app/chrome.h"
#include "app/end_program.h"
#include "app/palette.h"
#include "password/window_ids.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/events.h"
#include "toolkit/draw/drawing.h"

namespace app {
namespace {

using password::CloseBox;

// The cross's colour is kept with the canvas, so that a repaint draws the face as it last was.
constexpr int kCrossColor = 1;

// The green face and two one-pixel lines, both end points drawn, filling the square from (18, 6)
// to (35, 23).
void PaintCloseBox(tk::GadgetObject& canvas) {
  if (auto drawing = tk::Drawing::Start(canvas.number)) {
    auto cross = tk::Color(tk::GetControlAttribute(canvas.number, kCrossColor));
    drawing->Box(0, 0, drawing->OutputWidth(), drawing->OutputHeight(), Green);
    drawing->Line(18, 23, 18, -18, cross);
    drawing->Line(18, 6, 18, 18, cross);
  }
}

}  // namespace

void CreateCloseBox() {
  tk::CreateCanvas(CloseBox, kCloseBoxRect);
  DrawCloseBoxCross(White);
}

void DrawCloseBoxCross(tk::Color color) {
  tk::SetControlAttribute(CloseBox, kCrossColor, color);
  if (tk::GadgetObject* box = tk::FindControl(CloseBox)) {
    tk::RepaintCanvas(*box, PaintCloseBox);
  }
}

int CloseBoxEvents() {
  switch (tk::EventKind()) {
    case tk::EventType::MouseLeave:
      DrawCloseBoxCross(White);
      break;
    case tk::EventType::MouseEnter:
    case tk::EventType::MouseMove:
      DrawCloseBoxCross(DarkGreen);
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
