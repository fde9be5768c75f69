/*
 * Cuts single images out of the compiled-in icon file and decodes each one through the ICO loader.
 * ProgramIcons decodes once per scale factor and keeps the list in a static map. DecodeIcons picks
 * the sides between 16 and 48 times the scale. OneImageIcon rebuilds a one-image file from the
 * matching entry.
 */
#include "toolkit/platform/gtk/program_icon.h"

#include <map>

namespace tk::gtk {
namespace {

constexpr std::uint8_t kIconFile[] = {
#include "program_icon_ico.inc"
};

// An icon file is a 6-byte header (its image count at 4), then a 16-byte entry per image (width
// and height at 0 and 1, the image's size and offset at 8 and 12), all little-endian.
constexpr std::size_t kHeader = 6;
constexpr std::size_t kEntry = 16;

std::uint32_t Little32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

void PutLittle32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + i] = std::uint8_t(value >> (8 * i));
}

GList* DecodeIcons(int scale) {
  GList* icons = nullptr;
  for (int side : {256, 128, 64, 48, 32, 16}) {
    // At scale 2 the range is 32 to 96, so 64, 48 and 32 are kept, largest first, in the order the
    // loop runs.
    if (side < 16 * scale || side > 48 * scale)
      continue;
    // An empty result from OneImageIcon makes the loader fail, so that side is simply left out.
    if (GdkPixbuf* icon = DecodePicture("ico", OneImageIcon(kIconFile, side)))
      icons = g_list_append(icons, icon);
  }
  return icons;
}

}  // namespace

std::vector<std::uint8_t> OneImageIcon(std::span<const std::uint8_t> ico, int side) {
  if (ico.size() < kHeader)
    return {};
  std::size_t count = ico[4] | ico[5] << 8;
  // An entry or image reaching past the end of the buffer ends the search with an empty result.
  for (std::size_t entry = kHeader; entry < kHeader + count * kEntry; entry += kEntry) {
    if (entry + kEntry > ico.size())
      return {};
    if (ico[entry] != side || ico[entry + 1] != side)
      continue;
    std::uint32_t size = Little32(ico, entry + 8);
    std::uint32_t offset = Little32(ico, entry + 12);
    if (offset > ico.size() || size > ico.size() - offset)
      return {};
    std::vector<std::uint8_t> one(ico.begin(), ico.begin() + kHeader);
    // The copy's header counts one image, and its entry points just past itself, at offset 22 (6 +
    // 16).
    one[4] = 1;
    one[5] = 0;
    one.insert(one.end(), ico.begin() + entry, ico.begin() + entry + kEntry);
    PutLittle32(one, kHeader + 12, kHeader + kEntry);  // the image follows its entry
    one.insert(one.end(), ico.begin() + offset, ico.begin() + offset + size);
    return one;
  }
  return {};
}

GList* ProgramIcons(int scale) {
  static std::map<int, GList*> icons;
  // A scale seen before returns its stored list, even a null one, without decoding again.
  auto [at, added] = icons.try_emplace(scale, nullptr);
  if (added)
    at->second = DecodeIcons(scale);
  return at->second;
}

}  // namespace tk::gtk
