/*
 * Creates and paints the gradient progress bar. It shares creation, frame, back and fill width
 * with the plain bar and differs only in how the fill is painted.
 */
#include "flat/flat_gradient_progress.h"

#include "flat/flat_progress.h"
#include "toolkit/draw/drawing.h"

namespace flat {

std::intptr_t FlatGradientProgressBar(tk::ControlId id, tk::Rect rect, std::int32_t minimum,
                                      std::int32_t maximum, std::int32_t flags) {
  return CreateFlatProgress(id, rect, minimum, maximum, flags, PaintFlatGradientProgress);
}

int PaintFlatGradientProgress(FlatGadget& gadget) {
  // The frame and back are drawn first; without a drawing nothing is painted.
  std::optional<tk::Drawing> drawing = StartFlatProgressPaint(gadget);
  if (!drawing) {
    return 0;
  }
  const int width = drawing->OutputWidth();
  // There is no fill when maximum is 0 or the computed width falls outside the int32 range.
  if (std::optional<std::int32_t> fill = FlatFillWidth(gadget.state, gadget.maximum, width)) {
    drawing->Mode(tk::kModeGradient);
    drawing->GradientColors(FlatColor(gadget, FlatColorGradientBack),
                            FlatColor(gadget, FlatColorGradientFront));
    // The gradient always spans the inner width (width - 4), whatever the fill. The box below
    // therefore shows only the start of the colour run.
    drawing->LinearGradient(2, 2, width - 4, 0);
    drawing->Box(2, 2, ClipFlatFill(*fill, width), drawing->OutputHeight() - 4, 0);
  }
  return 0;
}

}  // namespace flat
