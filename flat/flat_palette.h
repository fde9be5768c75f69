// The program's palette: every colour the window shows, named by the role it plays, in one place.
//
// The normal look is the default palette: the green title strip over a white panel, grey frames
// and captions. When the desktop asks for high contrast, the palette is made from the system's
// colours instead (tk::SystemColors), so that every text, frame, bar and button state takes the
// user's colours: window and window text for the panel, the fields and their text; button face and
// button text for buttons; highlight and highlight text for the title strip, a pressed button and
// a bar's fill; hot light for what the pointer is over; grey text for placeholders and a button
// not yet usable. The logo keeps its own picture either way.
//
// Stock colours the program leaves to the system (the length field, the text of the password
// field, the length caption and the status line) are not named here: they are the system's in
// both looks, and in high contrast the system's are the palette's own.
#pragma once

#include "flat/flat_button.h"
#include "flat/flat_progress.h"
#include "toolkit/core/color.h"
#include "toolkit/core/desktop_settings.h"

namespace flat {

struct FlatPalette {
  tk::Color strip = 0;        // the title strip; also the one-pixel frame round the panel
  tk::Color stripText = 0;    // the title on it
  FlatButtonColors minimize;  // the minimise button on the strip
  tk::Color closeBack = 0;    // the close box as it rests
  tk::Color closeCross = 0;
  tk::Color closeHoverBack = 0;  // while the pointer is over it
  tk::Color closeHoverCross = 0;
  tk::Color panel = 0;              // the client panel, the labels on it and the overlay
  tk::Color field = 0;              // the password and note fields
  tk::Color lengthFrame = 0;        // the frame round the length field
  tk::Color fieldFrame = 0;         // the frame round the password and note fields
  tk::Color placeholderText = 0;    // a note field's placeholder
  tk::Color typedText = 0;          // a note field once the user types into it
  tk::Color overlayText = 0;        // the confirmation's text
  FlatButtonColors generate;        // the generate button
  FlatButtonColors result;          // copy and save, once there is a password
  FlatButtonColors resultDisabled;  // copy and save before it
  FlatBarColors revealing;          // the reveal's bar while it runs, and before the first
  FlatBarColors revealRest;         // the reveal's bar after a reveal
  FlatBarColors confirming;         // the confirmation's bar
  bool operator==(const FlatPalette&) const = default;
};

// The normal look.
FlatPalette DefaultFlatPalette();
// The look made of the system's colours.
FlatPalette HighContrastFlatPalette(const tk::SystemColors& colors);
// The palette for what the desktop asks: high contrast or the normal look.
FlatPalette FlatPaletteFor(const tk::DesktopSettings& desktop);
// FlatPaletteFor the desktop's settings now.
FlatPalette CurrentFlatPalette();

}  // namespace flat
