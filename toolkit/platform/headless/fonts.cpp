// The synthetic font. Its metrics are fixed so that layout tests can state exact coordinates:
// the line height is the font's pixel height, and every character advances pixelHeight * 7 / 16
// pixels (at least 1), so a 16-pixel font has 7-pixel characters. A glyph is a solid block inside
// its character cell (one pixel in from each side, from a quarter of the height down to an eighth
// above the bottom); blanks draw nothing. Nothing is ever drawn outside the text's extent. In a
// zoomed window the font is drawn at its height times the zoom, rounded, with the metrics of that
// height: at a fractional zoom a text comes out a little wider or narrower than its zoomed extent,
// as a real font's does.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "toolkit/platform.h"
#include "toolkit/platform/headless/world.h"

namespace tk::platform {
namespace {

constexpr int kDefaultPixelHeight = 11;  // the size of the system's default GUI font

const headless::SyntheticFont& FontOf(FontHandle font) {
  headless::World& world = headless::TheWorld();
  auto it = world.fonts.find(font);
  if (it != world.fonts.end())
    return it->second;
  return world.fonts.at(DefaultGuiFont());
}

int Advance(int pixelHeight) {
  int advance = pixelHeight * 7 / 16;
  return advance > 0 ? advance : 1;
}

int ZoomedHeight(const headless::SyntheticFont& font, double zoom) {
  return std::max(1, int(std::lround(font.pixelHeight * zoom)));
}

// Characters, not code units: a surrogate pair is one character.
int CharacterCount(std::u16string_view text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() &&
                text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
    if (pair)
      ++i;
    ++count;
  }
  return count;
}

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

void FillClipped(PixelBuffer& buffer, int left, int top, int right, int bottom,
                 std::uint32_t pixel) {
  if (left < 0)
    left = 0;
  if (top < 0)
    top = 0;
  if (right > buffer.width)
    right = buffer.width;
  if (bottom > buffer.height)
    bottom = buffer.height;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x)
      buffer.pixels[std::size_t(y) * buffer.width + x] = pixel;
  }
}

}  // namespace

FontHandle CreateNativeFont(std::u16string_view face, int height, int flags) {
  headless::World& world = headless::TheWorld();
  FontHandle handle = world.nextFont++;
  int pixels = std::abs(height);
  world.fonts[handle] = {std::u16string(face), pixels > 0 ? pixels : kDefaultPixelHeight, flags};
  return handle;
}

void DeleteNativeFont(FontHandle font) {
  headless::World& world = headless::TheWorld();
  if (font != world.defaultFont)
    world.fonts.erase(font);
}

FontHandle DefaultGuiFont() {
  headless::World& world = headless::TheWorld();
  if (world.defaultFont == 0) {
    world.defaultFont = world.nextFont++;
    world.fonts[world.defaultFont] = {u"MS Shell Dlg", kDefaultPixelHeight, 0};
  }
  return world.defaultFont;
}

Size MeasureText(FontHandle font, std::u16string_view text, double zoom) {
  if (text.empty())
    return {};
  int height = ZoomedHeight(FontOf(font), zoom);
  return {CharacterCount(text) * Advance(height), height};
}

void DrawGlyphs(PixelBuffer& buffer, FontHandle font, Point origin, std::u16string_view text,
                Color color, double zoom) {
  int height = ZoomedHeight(FontOf(font), zoom);
  int advance = Advance(height);
  int inset = advance >= 3 ? 1 : 0;
  int top = origin.y + height / 4;
  int bottom = origin.y + height - height / 8;
  int x = origin.x;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      ++i;
    }
    if (!IsBlank(text[i])) {
      FillClipped(buffer, x + inset, top, x + advance - inset, bottom, ToPixel(color));
    }
    x += advance;
  }
}

}  // namespace tk::platform
