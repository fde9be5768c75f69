/*
 * Turns a toolkit canvas into a flat gadget by swapping its ops table for a copy held in a
 * registry record, and undoes that swap later. AttachFlat copies the table, keeps the original in
 * baseOps, points the control at the copy and installs the overrides. FreeFlat unwinds this: it
 * runs the kind's cleanup, unbinds the handler, calls the canvas's own free, restores the original
 * table and drops the record. Overrides reach the record straight through object.ops, while event
 * handlers and queued repaints look it up by native handle, so a record freed before a repaint
 * runs is simply not painted.
 */
#include "flat/flat_attach.h"

#include "flat/flat_overrides.h"
#include "flat/flat_registry.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/events.h"
#include "toolkit/draw/fonts.h"

namespace flat {
namespace {

// A waiting repaint may run after the control stopped being flat: the registry knows.
void PaintRegistered(tk::GadgetObject& object) {
  FlatRegistry* registry = TheFlatRegistry();
  if (FlatGadget* gadget = registry ? registry->Find(object.handle) : nullptr) {
    gadget->paint(*gadget);
  }
}

}  // namespace

FlatGadget* AttachFlat(tk::GadgetObject& object) {
  FlatRegistry* registry = TheFlatRegistry();
  if (registry == nullptr || object.ops == nullptr) {
    return nullptr;
  }
  FlatGadget* gadget = registry->Add(object.handle);
  if (gadget == nullptr) {
    return nullptr;
  }
  // The copy must be taken before object.ops is repointed; otherwise baseOps would point at the
  // record's own table, and FreeFlat would restore that table instead of the canvas's.
  gadget->ops = *object.ops;
  gadget->baseOps = object.ops;
  object.ops = &gadget->ops;
  InstallFlatOverrides(gadget->ops);
  // The control number is found by native handle; it stays kAnyNumber when no control has this
  // handle.
  gadget->gadgetNumber = GadgetFromHandle(object.handle).value;
  gadget->font = tk::DefaultControlFont();
  return gadget;
}

std::intptr_t FreeFlat(tk::GadgetObject& object) {
  FlatRegistry* registry = TheFlatRegistry();
  FlatGadget* gadget = registry ? registry->Find(object.handle) : nullptr;
  if (gadget == nullptr) {
    return 0;
  }
  if (gadget->cleanup != nullptr) {
    gadget->cleanup(*gadget);
  }
  if (gadget->eventHandler != nullptr) {
    tk::UnbindControlEvent(tk::ControlId{gadget->gadgetNumber}, gadget->eventHandler);
  }
  // The canvas's own free runs while the control still uses the record's table. The table is
  // restored afterwards, and Remove comes last because base and the hooks are read from the record
  // before it goes.
  tk::GadgetOps* base = gadget->baseOps;
  if (base->free != nullptr) {
    base->free(object);
  }
  object.ops = base;
  registry->Remove(object.handle);
  return 1;
}

void RepaintFlat(FlatGadget& gadget) {
  // When no control has this number any more, nothing is queued.
  if (tk::GadgetObject* object = tk::FindControl(tk::ControlId{gadget.gadgetNumber})) {
    tk::RepaintCanvas(*object, PaintRegistered);
  }
}

FlatGadget* FlatFromObject(tk::GadgetObject& object) {
  // ops is the record's first member and the record is standard-layout (flat_gadget.h).
  return object.ops == nullptr ? nullptr : reinterpret_cast<FlatGadget*>(object.ops);
}

FlatGadget* FlatFromEvent() {
  FlatRegistry* registry = TheFlatRegistry();
  if (registry == nullptr) {
    return nullptr;
  }
  tk::ControlId control = tk::EventControl();
  if (!tk::IsControl(control)) {
    return nullptr;
  }
  return registry->Find(tk::ControlHandle(control));
}

tk::ControlId GadgetFromHandle(tk::Handle handle) {
  tk::ControlId found{tk::kAnyNumber};
  // The callback returns true only for a matching handle, and found takes that control's number.
  // When no control matches, found keeps kAnyNumber.
  tk::ForEachControl([&](tk::GadgetObject& object) {
    if (object.handle != handle) {
      return false;
    }
    found = object.number;
    return true;
  });
  return found;
}

}  // namespace flat
