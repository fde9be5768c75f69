// A key as the keyboard table sees it: which key, and the modifiers held with it. Plain values, as
// the program names its shortcuts and the platforms report the keys pressed.
//
// Letters are named by their capital ('S' for the S key, with or without Shift), so that a chord
// does not depend on the case the layout would type.
#pragma once

namespace tk {

enum class Key { Tab, Enter, Letter };

struct KeyChord {
  Key key = Key::Letter;
  char letter = 0;  // Key::Letter only: 'A' to 'Z'
  bool control = false;
  bool shift = false;
  bool alt = false;
  bool operator==(const KeyChord&) const = default;
};

}  // namespace tk
