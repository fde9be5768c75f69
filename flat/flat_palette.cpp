#include "flat/flat_palette.h"

#include "toolkit/core/desktop.h"

namespace flat {
namespace {

using tk::Grey;

constexpr tk::Color kGreen = tk::Rgb(149, 185, 104);
constexpr tk::Color kDarkGreen = tk::Rgb(86, 114, 52);
constexpr tk::Color kWhite = Grey(255);

constexpr FlatButtonColors kEnabledResult{
    .front = Grey(78),
    .back = Grey(246),
    .frame = Grey(208),
    .hoverFront = Grey(0),
    .hoverBack = Grey(208),
    .hoverFrame = Grey(89),
    .pressedFront = Grey(78),
    .pressedBack = Grey(246),
    .pressedFrame = Grey(208),
};

// A button not yet usable differs only in its caption's light grey.
constexpr FlatButtonColors kDisabledResult = [] {
  FlatButtonColors colors = kEnabledResult;
  colors.front = Grey(201);
  return colors;
}();

// The generate button differs from a usable result button only in its white face.
constexpr FlatButtonColors kGenerate = [] {
  FlatButtonColors colors = kEnabledResult;
  colors.back = kWhite;
  colors.pressedBack = kWhite;
  return colors;
}();

constexpr FlatPalette kDefault{
    .strip = kGreen,
    .stripText = kWhite,
    .minimize =
        {
            .front = kWhite,
            .back = kGreen,
            .frame = kGreen,
            .hoverFront = kDarkGreen,
            .hoverBack = kGreen,
            .hoverFrame = kGreen,
            .pressedFront = kWhite,
            .pressedBack = kGreen,
            .pressedFrame = kGreen,
        },
    .closeBack = kGreen,
    .closeCross = kWhite,
    .closeHoverBack = kGreen,
    .closeHoverCross = kDarkGreen,
    .panel = kWhite,
    .field = kWhite,
    .lengthFrame = Grey(205),
    .fieldFrame = Grey(221),
    .placeholderText = Grey(143),
    .typedText = Grey(0),
    .overlayText = Grey(143),
    .generate = kGenerate,
    .result = kEnabledResult,
    .resultDisabled = kDisabledResult,
    .revealing = {.frame = kWhite, .fill = kGreen, .back = Grey(235)},
    .revealRest = {.frame = kWhite, .fill = kWhite, .back = tk::Rgb(120, 158, 73)},
    .confirming = {.frame = kWhite, .fill = kGreen, .back = kWhite},
};

}  // namespace

FlatPalette DefaultFlatPalette() {
  return kDefault;
}

// As Windows draws its own controls in high contrast: a button in button colours, hot light while
// the pointer is over it, highlight while it is held, grey text while it cannot be used. The strip
// takes the highlight, as an active caption does, and the pointer over its boxes turns them back
// to the button face with a hot-light sign.
FlatPalette HighContrastFlatPalette(const tk::SystemColors& c) {
  const FlatButtonColors button{
      .front = c.buttonText,
      .back = c.buttonFace,
      .frame = c.buttonText,
      .hoverFront = c.hotLight,
      .hoverBack = c.buttonFace,
      .hoverFrame = c.hotLight,
      .pressedFront = c.highlightText,
      .pressedBack = c.highlight,
      .pressedFrame = c.highlight,
  };
  FlatButtonColors disabled = button;
  disabled.front = c.grayText;
  disabled.frame = c.grayText;
  const FlatBarColors bar{.frame = c.window, .fill = c.highlight, .back = c.window};
  return {
      .strip = c.highlight,
      .stripText = c.highlightText,
      .minimize =
          {
              .front = c.highlightText,
              .back = c.highlight,
              .frame = c.highlight,
              .hoverFront = c.hotLight,
              .hoverBack = c.buttonFace,
              .hoverFrame = c.buttonFace,
              .pressedFront = c.hotLight,
              .pressedBack = c.buttonFace,
              .pressedFrame = c.buttonFace,
          },
      .closeBack = c.highlight,
      .closeCross = c.highlightText,
      .closeHoverBack = c.buttonFace,
      .closeHoverCross = c.hotLight,
      .panel = c.window,
      .field = c.window,
      .lengthFrame = c.windowText,
      .fieldFrame = c.windowText,
      .placeholderText = c.grayText,
      .typedText = c.windowText,
      .overlayText = c.windowText,
      .generate = button,
      .result = button,
      .resultDisabled = disabled,
      .revealing = bar,
      .revealRest = {.frame = c.window, .fill = c.window, .back = c.highlight},
      .confirming = bar,
  };
}

FlatPalette FlatPaletteFor(const tk::DesktopSettings& desktop) {
  return desktop.highContrast ? HighContrastFlatPalette(desktop.colors) : kDefault;
}

FlatPalette CurrentFlatPalette() {
  return FlatPaletteFor(tk::Desktop());
}

}  // namespace flat
