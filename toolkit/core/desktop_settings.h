// What the desktop asks of a program's look and motion, as plain values: whether the user wants
// high contrast, the system's colours that a high-contrast look is made of, and whether things may
// move on the screen.
//
// The eight colours are those of Windows' system colour table (GetSysColor); the other platforms
// fill them with their own equivalents. Their defaults are Windows' standard colours, which the
// program's look is drawn against where it sets none. Contrast is the ratio of relative
// luminances that accessibility guidelines state: 1 for equal colours, 21 for black on white;
// text wants 7 : 1 in high contrast, a frame 3 : 1 against what is beside it.
#pragma once

#include <algorithm>
#include <cmath>

#include "toolkit/core/color.h"

namespace tk {

struct SystemColors {
  Color window = Grey(255);            // background of fields and windows' content
  Color windowText = Grey(0);          // text on it
  Color buttonFace = Grey(240);        // face of buttons and dialogs
  Color buttonText = Grey(0);          // text on it
  Color highlight = Rgb(0, 120, 215);  // a selection's background
  Color highlightText = Grey(255);     // a selection's text
  Color grayText = Grey(109);          // text that is not usable now
  Color hotLight = Rgb(0, 102, 204);   // a hot-tracked item: what the pointer is over
  bool operator==(const SystemColors&) const = default;
};

struct DesktopSettings {
  bool highContrast = false;
  SystemColors colors{};   // the system's colours now, high contrast or not
  bool animations = true;  // false: show the end of a movement at once
  bool operator==(const DesktopSettings&) const = default;
};

// Windows' own high-contrast themes, "High Contrast White" and "High Contrast Black": where a
// platform's theme gives no colour fit for high contrast, these stand in.
inline constexpr SystemColors kHighContrastWhite{
    .window = Grey(255),
    .windowText = Grey(0),
    .buttonFace = Grey(255),
    .buttonText = Grey(0),
    .highlight = Rgb(55, 0, 110),
    .highlightText = Grey(255),
    .grayText = Rgb(96, 0, 0),
    .hotLight = Rgb(0, 0, 159),
};
inline constexpr SystemColors kHighContrastBlack{
    .window = Grey(0),
    .windowText = Grey(255),
    .buttonFace = Grey(0),
    .buttonText = Grey(255),
    .highlight = Rgb(26, 235, 255),
    .highlightText = Grey(0),
    .grayText = Rgb(63, 242, 63),
    .hotLight = Rgb(255, 255, 0),
};

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
inline double Luminance(Color color) {
  auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(Red(color)) + 0.7152 * linear(Green(color)) + 0.0722 * linear(Blue(color));
}

inline double ContrastRatio(Color a, Color b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace tk
