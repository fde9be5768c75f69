// The logo picture of the title strip, kept in the program's constant data: a complete PNG file
// (18 x 22 pixels, 8 bits per channel, RGB without alpha, not interlaced) that the window toolkit
// decodes. The bytes are embedded at build time from resources/logo.png. On Linux the program
// also carries the logo drawn at two and three times that size (logo-2x.png, logo-3x.png), which
// zoomed windows show; the Windows program, whose windows Windows stretches, carries none.
#pragma once

#include <cstdint>
#include <span>

namespace resources {

std::span<const std::uint8_t> LogoPicturePng();
// Smallest first. The Windows program has none, and knows it as it is compiled, so that it carries
// no code to add them either.
#ifdef KENNWERK_SHARPER_LOGOS
std::span<const std::span<const std::uint8_t>> SharperLogoPicturePngs();
#else
inline std::span<const std::span<const std::uint8_t>> SharperLogoPicturePngs() {
  return {};
}
#endif

}  // namespace resources
