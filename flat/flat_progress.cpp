/*
 * Creates and paints the plain flat progress bar and provides the pieces its gradient look reuses.
 * CreateFlatProgress sets up the record with a caller-chosen painter. Every painter first calls
 * StartFlatProgressPaint for frame and back, then sizes the fill with FlatFillWidth and
 * ClipFlatFill. FlatProgressRange reports the state, minimum and maximum to accessibility.
 */
#include "flat/flat_progress.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "flat/flat_attach.h"
#include "flat/flat_create.h"
#include "toolkit/core/accessibility.h"
#include "toolkit/core/controls.h"
#include "toolkit/draw/drawing.h"

namespace flat {
namespace {

// Yields no range for a control that is not, or no longer, a flat progress bar.
std::optional<tk::AccessibleRange> FlatProgressRange(tk::GadgetObject& object) {
  const FlatGadget* gadget = FlatFromObject(object);
  if (gadget == nullptr || gadget->kind != FlatKind::Progress) {
    return std::nullopt;
  }
  return tk::AccessibleRange{gadget->state, gadget->minimum, gadget->maximum};
}

}  // namespace

// No event handler is set, so FinishFlat binds none and the bar ignores the mouse.
std::intptr_t CreateFlatProgress(tk::ControlId id, tk::Rect rect, std::int32_t minimum,
                                 std::int32_t maximum, std::int32_t flags, FlatProcedure paint) {
  FlatCanvas canvas = StartFlatCanvas(id, rect);
  if (canvas.gadget == nullptr) {
    return canvas.result;
  }
  FlatGadget& gadget = *canvas.gadget;
  gadget.kind = FlatKind::Progress;
  gadget.flags = flags;
  gadget.minimum = minimum;
  gadget.maximum = maximum;
  // Only slots 1 to 3 are set; the gradient slots stay 0.
  FlatColor(gadget, FlatColorFront) = kFlatProgressFront;
  FlatColor(gadget, FlatColorBack) = kFlatProgressBack;
  FlatColor(gadget, FlatColorFrame) = kFlatProgressFrame;
  gadget.cleanup = FlatCleanupNothing;
  gadget.paint = paint;
  // Registered once gadgetNumber is known and before the first paint.
  tk::SetAccessibleRangeSource(tk::ControlId{gadget.gadgetNumber}, FlatProgressRange);
  FinishFlat(gadget);
  return canvas.result;
}

std::intptr_t FlatProgressBar(tk::ControlId id, tk::Rect rect, std::int32_t minimum,
                              std::int32_t maximum, std::int32_t flags) {
  return CreateFlatProgress(id, rect, minimum, maximum, flags, PaintFlatProgress);
}

void SetFlatBarColors(tk::ControlId id, const FlatBarColors& colors) {
  // Each slot goes through the toolkit's generic colour call, in the order frame, fill (Front) and
  // back.
  tk::SetControlColor(id, FlatColorFrame, colors.frame);
  tk::SetControlColor(id, FlatColorFront, colors.fill);
  tk::SetControlColor(id, FlatColorBack, colors.back);
}

// The fill is a share of width - 4, the inner width left by two two-pixel insets. Minimum plays no
// part. Example: state 50, maximum 200, width 104 gives percentage 25, scale 1.0 and fill 25.
std::optional<std::int32_t> FlatFillWidth(std::int32_t state, std::int32_t maximum, int width) {
  if (maximum == 0) {
    return std::nullopt;
  }
  // Percentage and scale are each held in single precision; their product is exact in double.
  float percentage = float(double(state) * 100.0 / double(maximum));
  float scale = float(double(width - 4) / 100.0);
  double fill = std::nearbyint(double(scale) * double(percentage));  // ties to even
  // A product outside the int32 range gives no fill rather than a wrapped width.
  if (!(fill >= std::numeric_limits<std::int32_t>::min() &&
        fill <= std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return std::int32_t(fill);
}

// A state above maximum gives a fill wider than the inner width; this bounds it to the control's
// width, and a negative fill to its negative.
std::int32_t ClipFlatFill(std::int32_t fill, int width) {
  return std::clamp<std::int32_t>(fill, -width, width);
}

std::optional<tk::Drawing> StartFlatProgressPaint(const FlatGadget& gadget) {
  std::optional<tk::Drawing> drawing = tk::Drawing::Start(tk::ControlId{gadget.gadgetNumber});
  if (drawing) {
    const int width = drawing->OutputWidth();
    const int height = drawing->OutputHeight();
    // A full box in the frame colour with the back one pixel inside leaves a one-pixel frame. The
    // fill sits one pixel further in.
    drawing->Box(0, 0, width, height, FlatColor(gadget, FlatColorFrame));
    drawing->Box(1, 1, width - 2, height - 2, FlatColor(gadget, FlatColorBack));
  }
  return drawing;
}

int PaintFlatProgress(FlatGadget& gadget) {
  std::optional<tk::Drawing> drawing = StartFlatProgressPaint(gadget);
  if (!drawing) {
    return 0;
  }
  const int width = drawing->OutputWidth();
  if (std::optional<std::int32_t> fill = FlatFillWidth(gadget.state, gadget.maximum, width)) {
    // The fill starts at (2, 2) and leaves two pixels top and bottom.
    drawing->Box(2, 2, ClipFlatFill(*fill, width), drawing->OutputHeight() - 4,
                 FlatColor(gadget, FlatColorFront));
  }
  return 0;
}

}  // namespace flat
