/*
 * Creates and paints the flat button. CreateFlatButton starts a flat canvas, fills in the record's
 * kind, flags, text, creation colours and its paint and event hooks, and calls FinishFlat last.
 * SetFlatButtonColors goes through the toolkit's generic set-colour call once per slot, while
 * PutFlatButtonColors writes the same nine slots straight into the record with no repaint.
 * PaintFlatButton draws the face, caption and frame in the colours FlatToggleLookOf picks from the
 * record.
 */
#include "flat/flat_button.h"

#include "flat/flat_caption.h"
#include "flat/flat_create.h"
#include "flat/flat_events.h"
#include "flat/flat_look.h"
#include "toolkit/core/controls.h"
#include "toolkit/draw/drawing.h"

namespace flat {

std::intptr_t CreateFlatButton(tk::ControlId id, tk::Rect rect, std::u16string_view caption,
                               std::int32_t flags) {
  std::u16string text(caption);  // the caller's text may live in what the creation changes
  FlatCanvas canvas = StartFlatCanvas(id, rect);
  // Without a record, none of the button setup happens, and the canvas creation's result is
  // returned unchanged.
  if (canvas.gadget == nullptr) {
    return canvas.result;
  }
  FlatGadget& gadget = *canvas.gadget;
  gadget.kind = FlatKind::Button;
  gadget.flags = flags;
  gadget.text = std::move(text);
  PutFlatButtonColors(gadget, kFlatButtonCreationColors);
  gadget.cleanup = FlatCleanupNothing;
  gadget.paint = PaintFlatButton;
  gadget.eventHandler = FlatButtonEvents;
  FinishFlat(gadget);
  return canvas.result;
}

int SetFlatButtonColors(tk::ControlId id, const FlatButtonColors& colors) {
  tk::SetControlColor(id, FlatColorBack, colors.back);
  tk::SetControlColor(id, FlatColorFrame, colors.frame);
  tk::SetControlColor(id, FlatColorFront, colors.front);
  tk::SetControlColor(id, FlatColorHoverBack, colors.hoverBack);
  tk::SetControlColor(id, FlatColorHoverFrame, colors.hoverFrame);
  tk::SetControlColor(id, FlatColorHoverFront, colors.hoverFront);
  tk::SetControlColor(id, FlatColorPressedBack, colors.pressedBack);
  tk::SetControlColor(id, FlatColorPressedFrame, colors.pressedFrame);
  tk::SetControlColor(id, FlatColorPressedFront, colors.pressedFront);
  // The nine calls' own results are not checked, so the return value is 0 whatever they did.
  return 0;
}

// This does plain stores with no repaint, which is why creators call it before FinishFlat.
void PutFlatButtonColors(FlatGadget& gadget, const FlatButtonColors& colors) {
  FlatColor(gadget, FlatColorFront) = colors.front;
  FlatColor(gadget, FlatColorBack) = colors.back;
  FlatColor(gadget, FlatColorFrame) = colors.frame;
  FlatColor(gadget, FlatColorHoverFront) = colors.hoverFront;
  FlatColor(gadget, FlatColorHoverBack) = colors.hoverBack;
  FlatColor(gadget, FlatColorHoverFrame) = colors.hoverFrame;
  FlatColor(gadget, FlatColorPressedFront) = colors.pressedFront;
  FlatColor(gadget, FlatColorPressedBack) = colors.pressedBack;
  FlatColor(gadget, FlatColorPressedFrame) = colors.pressedFrame;
}

int PaintFlatButton(FlatGadget& gadget) {
  // The look is chosen from the record before any drawing starts, so a failed drawing session
  // costs nothing else.
  FlatLook look = FlatToggleLookOf(gadget);
  std::optional<tk::Drawing> drawing = tk::Drawing::Start(tk::ControlId{gadget.gadgetNumber});
  if (!drawing) {
    return 0;
  }
  int width = drawing->OutputWidth();
  int height = drawing->OutputHeight();
  // The face fills the whole output, and the caption is then drawn in transparent mode so the face
  // shows behind the glyphs. The caption rectangle is inset by one pixel each side; for a 260 by
  // 50 button that gives {1, 1, 258, 48}.
  drawing->Box(0, 0, width, height, look.back);
  drawing->Mode(tk::kModeTransparent);
  drawing->Font(gadget.font);
  drawing->FrontColor(look.front);
  DrawFlatCaption(*drawing, {1, 1, width - 2, height - 2}, gadget.text, gadget.flags);
  // The frame comes last, in outlined mode, so the one-pixel border on the outermost pixels is
  // never covered by the caption.
  drawing->Mode(tk::kModeOutlined);
  drawing->Box(0, 0, width, height, look.frame);
  return 0;
}

}  // namespace flat
