// Fonts by number. A font is created once with a character height of
// -FontPixelHeight(points, screen DPI) and lives until shutdown. An empty number gives 0.
#pragma once

#include <string_view>

#include "toolkit/core/geometry.h"
#include "toolkit/core/ids.h"
#include "toolkit/draw/font_flags.h"

namespace tk {

// points * dpi / 72, rounded to the nearest with halves away from zero.
int FontPixelHeight(int points, int dpi);

// Returns the new number for kAnyNumber, else the font handle; 0 when it cannot be created.
std::intptr_t LoadFont(FontId id, std::u16string_view face, int points, int flags);
FontHandle FontHandleOf(FontId id);
int FontHeightOf(FontHandle font);  // the character height in pixels it was created with
FontHandle DefaultControlFont();    // the system's default GUI font

// The extent of a text in a font; {0, 0} for the empty text.
Size MeasureText(FontHandle font, std::u16string_view text);
// The same in device pixels, in the font grown by the zoom.
Size MeasureZoomedText(FontHandle font, std::u16string_view text, double zoom);

}  // namespace tk
