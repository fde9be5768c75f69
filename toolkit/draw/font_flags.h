// The style flags a font is created with, as the program and the platforms pass them; they may be
// combined.
#pragma once

namespace tk {

inline constexpr int kFontBold = 0x100;
inline constexpr int kFontItalic = 0x200;
inline constexpr int kFontUnderline = 4;
inline constexpr int kFontStrikeOut = 8;
inline constexpr int kFontProofQuality = 16;

}  // namespace tk
