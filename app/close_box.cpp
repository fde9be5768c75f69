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

// Two one-pixel lines, both end points drawn, filling the square from (18, 6) to (35, 23).
void DrawCross(tk::Drawing& drawing, tk::Color color) {
  drawing.Line(18, 23, 18, -18, color);
  drawing.Line(18, 6, 18, 18, color);
}

}  // namespace

void CreateCloseBox() {
  tk::CreateCanvas(CloseBox, kCloseBoxRect);
  DrawCloseBox(false);
}

// The background is drawn each time too: in the normal look it stays the same green, and another
// palette may give the box a background of its own under the pointer.
void DrawCloseBox(bool hover) {
  const flat::FlatPalette palette = flat::CurrentFlatPalette();
  if (auto drawing = tk::Drawing::Start(CloseBox)) {
    drawing->Box(0, 0, drawing->OutputWidth(), drawing->OutputHeight(),
                 hover ? palette.closeHoverBack : palette.closeBack);
    DrawCross(*drawing, hover ? palette.closeHoverCross : palette.closeCross);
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
