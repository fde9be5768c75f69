// How a stock control is made and coloured: the options a label or an edit field is created with
// and the colour types they take. Plain values, as the program and the platforms pass them.
#pragma once

namespace tk {

// Colour types of stock controls: labels and edits take both, containers the background only.
inline constexpr int kColorFront = 1;
inline constexpr int kColorBack = 2;

// Labels never take mouse input (presses fall through to the parent) and show '&' as it stands.
struct LabelOptions {
  bool centerVertically = false;  // also keeps the text on one line
  bool centerHorizontally = false;
};

// Edit fields have no border, are tab stops and scroll sideways instead of wrapping.
struct EditOptions {
  bool multiLine = false;
  bool digitsOnly = false;  // typing takes digits only; pasted text is not filtered
  bool readOnly = false;
  bool centered = false;
  // Every copy out of it (keys, context menu) goes to the clipboard marked as sensitive text, as
  // ClipboardPrivacy::Sensitive marks it, so that clipboard history and managers leave it out.
  bool sensitiveCopies = false;
};

}  // namespace tk
