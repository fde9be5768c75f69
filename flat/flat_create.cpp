/*
 * Two halves of every flat creator. StartFlatCanvas makes a canvas and attaches a record to it.
 * The creator then fills in the record, and FinishFlat binds the handler and paints.
 */
#include "flat/flat_create.h"

#include "flat/flat_attach.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/events.h"

namespace flat {

FlatCanvas StartFlatCanvas(tk::ControlId id, tk::Rect rect) {
  FlatCanvas canvas;
  canvas.result = tk::CreateCanvas(id, rect);
  if (canvas.result == 0) {
    // No canvas: with kAnyNumber a 0 would otherwise be taken for control 0.
    return canvas;
  }
  // With kAnyNumber the toolkit's chosen number is the nonzero result; otherwise the caller's
  // number names the control.
  tk::ControlId number = id.value == tk::kAnyNumber ? tk::ControlId{int(canvas.result)} : id;
  // If no control is found, gadget stays null and the creator returns the result with a plain
  // canvas.
  if (tk::GadgetObject* object = tk::FindControl(number)) {
    canvas.gadget = AttachFlat(*object);
  }
  return canvas;
}

void FinishFlat(FlatGadget& gadget) {
  // Kinds without a handler, such as the progress bar, get no binding.
  if (gadget.eventHandler != nullptr) {
    tk::BindControlEvent(tk::ControlId{gadget.gadgetNumber}, gadget.eventHandler);
  }
  RepaintFlat(gadget);
}

}  // namespace flat
