/*
 * The operation-table entries that replace a flat canvas's own. Each entry gets its record through
 * FlatFromObject. Kit data (state, text, colours, font, kit attributes) is kept in the record and
 * repainted at once. Canvas attributes and resizing go to the entries saved in baseOps.
 * InstallFlatOverrides writes these entries into the record's table.
 */
#include "flat/flat_overrides.h"

#include "flat/flat_attach.h"
#include "flat/flat_gadget.h"
#include "flat/flat_image_button.h"

namespace flat {

namespace {

// Kinds 1 to 3 keep state as 0 or 1. Other kinds, such as the progress bar, store the value as
// given.
bool IsTwoStateKind(FlatKind kind) {
  return kind == FlatKind::Button || kind == FlatKind::ImageButton || kind == FlatKind::Check;
}

bool IsColorSlot(int slot) {
  return slot >= 1 && slot <= kFlatColorSlots;
}

// Attributes the kind does not know are dropped here, though the caller still repaints. An image
// attribute maps to its slot by offset: 1025 goes to 0 and 1026 to 1.
void StoreKitAttribute(FlatGadget& gadget, int attribute, std::intptr_t value) {
  switch (gadget.kind) {
    case FlatKind::ImageButton:
      if (attribute == FlatAttributeImage0 || attribute == FlatAttributeImage1) {
        HoldFlatImage(gadget, attribute - FlatAttributeImage0, tk::ImageId{int(value)});
      }
      break;
    case FlatKind::Progress:
      if (attribute == FlatAttributeMaximum) {
        // The value is narrowed to 32 bits as stored.
        gadget.maximum = std::int32_t(value);
      } else if (attribute == FlatAttributeMinimum) {
        gadget.minimum = std::int32_t(value);
      }
      break;
    default:
      break;
  }
}

}  // namespace

void InstallFlatOverrides(tk::GadgetOps& ops) {
  // free is replaced as well as the eleven entries that read or change data.
  ops.free = FreeFlat;
  ops.getState = GetFlatState;
  ops.setState = SetFlatState;
  ops.getText = GetFlatText;
  ops.setText = SetFlatText;
  ops.resize = ResizeFlat;
  ops.getAttribute = GetFlatAttribute;
  ops.setAttribute = SetFlatAttribute;
  ops.setColor = SetFlatColor;
  ops.getColor = GetFlatColor;
  ops.getFont = GetFlatFont;
  ops.setFont = SetFlatFont;
}

std::intptr_t GetFlatState(tk::GadgetObject& object) {
  FlatGadget* gadget = FlatFromObject(object);
  // A flat button reports 0 whatever its stored state, while the image button and check report
  // theirs.
  if (gadget == nullptr || gadget->kind == FlatKind::Button) {
    return 0;
  }
  return gadget->state;
}

std::intptr_t SetFlatState(tk::GadgetObject& object, std::intptr_t value) {
  FlatGadget* gadget = FlatFromObject(object);
  if (gadget == nullptr) {
    return 0;
  }
  // Example: setting 5 stores 1 on a check but 5 on a progress bar. Setting 0 stores 0 on both.
  gadget->state = IsTwoStateKind(gadget->kind) ? std::int32_t(value != 0) : std::int32_t(value);
  RepaintFlat(*gadget);
  return 0;
}

std::u16string GetFlatText(tk::GadgetObject& object) {
  FlatGadget* gadget = FlatFromObject(object);
  return gadget == nullptr ? std::u16string() : gadget->text;
}

std::intptr_t SetFlatText(tk::GadgetObject& object, std::u16string_view text) {
  FlatGadget* gadget = FlatFromObject(object);
  if (gadget == nullptr) {
    return 0;
  }
  gadget->text = text;
  RepaintFlat(*gadget);
  return 0;
}

std::intptr_t ResizeFlat(tk::GadgetObject& object, int x, int y, int width, int height) {
  FlatGadget* gadget = FlatFromObject(object);
  if (gadget == nullptr) {
    return 0;
  }
  // The canvas resizes first, so the repaint uses the new size. A missing base entry returns 0 but
  // still repaints.
  auto baseResize = gadget->baseOps->resize;
  std::intptr_t result = baseResize ? baseResize(object, x, y, width, height) : 0;
  RepaintFlat(*gadget);
  return result;
}

std::intptr_t GetFlatAttribute(tk::GadgetObject& object, int attribute) {
  FlatGadget* gadget = FlatFromObject(object);
  if (gadget == nullptr) {
    return 0;
  }
  // Attributes below 1024 are the canvas's, read from its own entry without touching the record.
  if (attribute < kFlatFirstAttribute) {
    auto baseGet = gadget->baseOps->getAttribute;
    return baseGet ? baseGet(object, attribute) : 0;
  }
  // Only the progress bar answers kit reads. The image attributes are set-only, so reading them
  // gives 0.
  if (gadget->kind == FlatKind::Progress) {
    if (attribute == FlatAttributeMaximum) {
      return gadget->maximum;
    }
    if (attribute == FlatAttributeMinimum) {
      return gadget->minimum;
    }
  }
  return 0;
}

std::intptr_t SetFlatAttribute(tk::GadgetObject& object, int attribute, std::intptr_t value) {
  FlatGadget* gadget = FlatFromObject(object);
  if (gadget == nullptr) {
    return 0;
  }
  auto baseSet = gadget->baseOps->setAttribute;
  // A canvas attribute goes to the canvas without a repaint.
  if (attribute < kFlatFirstAttribute) {
    return baseSet ? baseSet(object, attribute, value) : 0;
  }
  std::intptr_t result = 0;
  // Kit attributes on a button go to the canvas's entry, and the control is still repainted.
  if (gadget->kind == FlatKind::Button) {
    // A button has no kit attributes of its own; the canvas gets the call.
    result = baseSet ? baseSet(object, attribute, value) : 0;
  } else {
    StoreKitAttribute(*gadget, attribute, value);
  }
  RepaintFlat(*gadget);
  return result;
}

std::intptr_t SetFlatColor(tk::GadgetObject& object, int slot, tk::Color color) {
  FlatGadget* gadget = FlatFromObject(object);
  // Slots outside 1 to 14 are ignored without a repaint.
  if (gadget == nullptr || !IsColorSlot(slot)) {
    return 0;
  }
  FlatColor(*gadget, slot) = color;
  RepaintFlat(*gadget);
  return 0;
}

std::intptr_t GetFlatColor(tk::GadgetObject& object, int slot) {
  FlatGadget* gadget = FlatFromObject(object);
  if (gadget == nullptr || !IsColorSlot(slot)) {
    // Returns -1 for a bad slot, keeping it apart from black, which is 0.
    return -1;
  }
  return FlatColor(*gadget, slot);
}

tk::FontHandle GetFlatFont(tk::GadgetObject& object) {
  FlatGadget* gadget = FlatFromObject(object);
  return gadget == nullptr ? 0 : gadget->font;
}

std::intptr_t SetFlatFont(tk::GadgetObject& object, tk::FontHandle font) {
  FlatGadget* gadget = FlatFromObject(object);
  // Font 0 keeps the current font and does not repaint.
  if (gadget == nullptr || font == 0) {
    return 0;
  }
  gadget->font = font;
  RepaintFlat(*gadget);
  return 0;
}

}  // namespace flat
