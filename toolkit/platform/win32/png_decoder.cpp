// PNG decoding of the platform's own: every layout the format allows (grey, RGB, palette, grey
// with alpha, RGBA; 1 to 16 bits a sample; interlaced or not; a transparent colour or palette
// alphas) into straight-alpha 0xAARRGGBB, 16-bit samples cut to their high byte. Chunks whose
// check sums fail, unknown critical chunks and pictures without their end are refused. Colour
// space chunks are ignored, as the system's decoders do when asked for plain pixels. Under Wine
// the Windows Imaging Component would load five DLLs and ask the registry for its classes before
// the window could show, for one small picture.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "toolkit/platform.h"
#include "toolkit/platform/win32/inflate.h"

namespace tk::platform {
namespace {

using tk::win32::InflateZlib;

// Pictures beyond this side length are refused rather than risk a huge allocation.
constexpr std::uint32_t kLargestSide = 16384;

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

enum ColorType : std::uint8_t { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };

struct Header {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint8_t depth = 0;  // bits a sample
  std::uint8_t type = 0;
  bool interlaced = false;
};

struct Picture {
  Header header;
  std::vector<std::uint8_t> compressed;  // the IDAT chunks' data, joined
  std::array<std::uint32_t, 256> palette{};
  std::array<std::uint8_t, 256> paletteAlpha{};
  std::size_t paletteSize = 0;
  bool keyed = false;  // a colour (grey or RGB, at the picture's depth) stands for transparency
  std::array<std::uint32_t, 3> key{};
};

// A part of the picture that is stored as rows of its own: the whole picture, or one of the
// seven passes of Adam7 interlacing, which takes every `stepX`-th pixel from `x` on in every
// `stepY`-th row from `y` on.
struct Pass {
  std::uint32_t x, y, stepX, stepY;
};
constexpr Pass kWhole[] = {{0, 0, 1, 1}};
constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

std::uint32_t BigEndian(const std::uint8_t* bytes, int count) {
  std::uint32_t value = 0;
  for (int k = 0; k < count; ++k)
    value = value << 8 | bytes[k];
  return value;
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::uint8_t byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

int Channels(std::uint8_t type) {
  switch (type) {
    case kRgb:
      return 3;
    case kGreyAlpha:
      return 2;
    case kRgba:
      return 4;
    default:
      return 1;
  }
}

bool DepthAllowed(std::uint8_t type, std::uint8_t depth) {
  switch (type) {
    case kGrey:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case kPalette:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case kRgb:
    case kGreyAlpha:
    case kRgba:
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

bool ReadHeader(std::span<const std::uint8_t> data, Header& header) {
  if (data.size() != 13)
    return false;
  header = {.width = BigEndian(&data[0], 4),
            .height = BigEndian(&data[4], 4),
            .depth = data[8],
            .type = data[9],
            .interlaced = data[12] == 1};
  return header.width > 0 && header.height > 0 && header.width <= kLargestSide &&
         header.height <= kLargestSide && DepthAllowed(header.type, header.depth) &&
         data[10] == 0 && data[11] == 0 && data[12] <= 1;
}

bool ReadPalette(std::span<const std::uint8_t> data, Picture& picture) {
  if (data.empty() || data.size() % 3 != 0 || data.size() > 3 * 256)
    return false;
  picture.paletteSize = data.size() / 3;
  for (std::size_t k = 0; k < picture.paletteSize; ++k)
    picture.palette[k] = BigEndian(&data[3 * k], 3);
  return true;
}

bool ReadTransparency(std::span<const std::uint8_t> data, Picture& picture) {
  switch (picture.header.type) {
    case kPalette:
      if (data.size() > 256)
        return false;
      std::copy(data.begin(), data.end(), picture.paletteAlpha.begin());
      return true;
    case kGrey:
    case kRgb: {
      const std::size_t samples = picture.header.type == kGrey ? 1 : 3;
      if (data.size() != 2 * samples)
        return false;
      const std::uint32_t mask = (1u << picture.header.depth) - 1;
      for (std::size_t k = 0; k < samples; ++k)
        picture.key[k] = BigEndian(&data[2 * k], 2) & mask;
      picture.keyed = true;
      return true;
    }
    default:
      return false;  // the picture has an alpha channel of its own
  }
}

// The chunks up to IEND; false when one is cut off, fails its check, is out of place or is
// critical and unknown.
bool ReadChunks(std::span<const std::uint8_t> png, Picture& picture) {
  if (png.size() < sizeof kSignature || std::memcmp(png.data(), kSignature, sizeof kSignature))
    return false;
  picture.paletteAlpha.fill(0xFF);
  bool headed = false;
  for (std::size_t at = sizeof kSignature;;) {
    if (png.size() - at < 12)
      return false;
    const std::uint32_t length = BigEndian(&png[at], 4);
    if (length > png.size() - at - 12)
      return false;
    const auto typed = png.subspan(at + 4, 4 + length);  // type and data, which the check covers
    const auto data = typed.subspan(4);
    if (Crc32(typed) != BigEndian(&png[at + 8 + length], 4))
      return false;
    at += 12 + length;
    const std::string_view type(reinterpret_cast<const char*>(typed.data()), 4);
    if (!headed && type != "IHDR")
      return false;
    if (type == "IHDR") {
      if (headed || !ReadHeader(data, picture.header))
        return false;
      headed = true;
    } else if (type == "PLTE") {
      if (!ReadPalette(data, picture))
        return false;
    } else if (type == "tRNS") {
      if (!ReadTransparency(data, picture))
        return false;
    } else if (type == "IDAT") {
      picture.compressed.insert(picture.compressed.end(), data.begin(), data.end());
    } else if (type == "IEND") {
      return !picture.compressed.empty() &&
             (picture.header.type != kPalette || picture.paletteSize > 0);
    } else if ((type[0] & 0x20) == 0) {
      return false;
    }
  }
}

std::uint32_t PassWidth(const Header& header, const Pass& pass) {
  return header.width > pass.x ? (header.width - pass.x + pass.stepX - 1) / pass.stepX : 0;
}

std::uint32_t PassHeight(const Header& header, const Pass& pass) {
  return header.height > pass.y ? (header.height - pass.y + pass.stepY - 1) / pass.stepY : 0;
}

std::size_t RowBytes(const Header& header, std::uint32_t width) {
  return (std::size_t(width) * Channels(header.type) * header.depth + 7) / 8;
}

std::uint8_t Paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left);
  const int toUp = std::abs(guess - up);
  const int toUpLeft = std::abs(guess - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft)
    return std::uint8_t(left);
  return std::uint8_t(toUp <= toUpLeft ? up : upLeft);
}

// Undoes the filter of each row in place; `rows` holds each row's filter byte and then its
// bytes. `step` is the distance in bytes to the same sample of the pixel to the left.
bool Unfilter(std::uint8_t* rows, std::size_t rowBytes, std::uint32_t height, std::size_t step) {
  const std::uint8_t* above = nullptr;
  for (std::uint32_t y = 0; y < height; ++y, rows += 1 + rowBytes) {
    std::uint8_t* row = rows + 1;
    for (std::size_t i = 0; i < rowBytes; ++i) {
      const int left = i >= step ? row[i - step] : 0;
      const int up = above ? above[i] : 0;
      const int upLeft = above && i >= step ? above[i - step] : 0;
      switch (rows[0]) {
        case 0:
          break;
        case 1:
          row[i] = std::uint8_t(row[i] + left);
          break;
        case 2:
          row[i] = std::uint8_t(row[i] + up);
          break;
        case 3:
          row[i] = std::uint8_t(row[i] + (left + up) / 2);
          break;
        case 4:
          row[i] = std::uint8_t(row[i] + Paeth(left, up, upLeft));
          break;
        default:
          return false;
      }
    }
    above = row;
  }
  return true;
}

// Sample `index` of a row, at the picture's depth; below 8 bits the first sample is highest.
std::uint32_t Sample(const std::uint8_t* row, std::size_t index, int depth) {
  if (depth == 16)
    return BigEndian(row + 2 * index, 2);
  if (depth == 8)
    return row[index];
  const std::size_t bit = index * std::size_t(depth);
  const int shift = 8 - depth - int(bit % 8);
  return (row[bit / 8] >> shift) & ((1u << depth) - 1);
}

std::uint32_t Argb(const Picture& picture, const std::uint8_t* row, std::uint32_t x) {
  const int depth = picture.header.depth;
  const std::size_t first = std::size_t(x) * Channels(picture.header.type);
  auto sample = [&](int channel) { return Sample(row, first + std::size_t(channel), depth); };
  auto eight = [depth](std::uint32_t value) {
    return depth == 16 ? value >> 8 : depth == 8 ? value : value * 255 / ((1u << depth) - 1);
  };
  auto pixel = [](std::uint32_t alpha, std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return alpha << 24 | red << 16 | green << 8 | blue;
  };
  switch (picture.header.type) {
    case kGrey: {
      const std::uint32_t grey = sample(0);
      const std::uint32_t alpha = picture.keyed && grey == picture.key[0] ? 0 : 255;
      return pixel(alpha, eight(grey), eight(grey), eight(grey));
    }
    case kRgb: {
      const std::uint32_t red = sample(0);
      const std::uint32_t green = sample(1);
      const std::uint32_t blue = sample(2);
      const bool clear = picture.keyed && red == picture.key[0] && green == picture.key[1] &&
                         blue == picture.key[2];
      return pixel(clear ? 0 : 255, eight(red), eight(green), eight(blue));
    }
    case kPalette: {
      // An index beyond the palette shows opaque black.
      const std::uint32_t index = sample(0);
      if (index >= picture.paletteSize)
        return 0xFF000000u;
      return std::uint32_t(picture.paletteAlpha[index]) << 24 | picture.palette[index];
    }
    case kGreyAlpha:
      return pixel(eight(sample(1)), eight(sample(0)), eight(sample(0)), eight(sample(0)));
    default:
      return pixel(eight(sample(3)), eight(sample(0)), eight(sample(1)), eight(sample(2)));
  }
}

}  // namespace

bool DecodePng(std::span<const std::uint8_t> png, Image& out) {
  Picture picture;
  if (!ReadChunks(png, picture))
    return false;
  const Header& header = picture.header;
  const std::span<const Pass> passes =
      header.interlaced ? std::span<const Pass>(kAdam7) : std::span<const Pass>(kWhole);
  std::size_t size = 0;
  for (const Pass& pass : passes) {
    if (const std::uint32_t width = PassWidth(header, pass); width > 0)
      size += PassHeight(header, pass) * (1 + RowBytes(header, width));
  }
  std::vector<std::uint8_t> rows;
  if (!InflateZlib(picture.compressed, size, rows))
    return false;
  Image image{.width = int(header.width), .height = int(header.height), .pixels = {}};
  image.pixels.resize(std::size_t(header.width) * header.height);
  const std::size_t step = std::max<std::size_t>(1, Channels(header.type) * header.depth / 8);
  std::uint8_t* at = rows.data();
  for (const Pass& pass : passes) {
    const std::uint32_t width = PassWidth(header, pass);
    const std::uint32_t height = PassHeight(header, pass);
    if (width == 0 || height == 0)
      continue;
    const std::size_t rowBytes = RowBytes(header, width);
    if (!Unfilter(at, rowBytes, height, step))
      return false;
    for (std::uint32_t y = 0; y < height; ++y, at += 1 + rowBytes) {
      const std::size_t line = std::size_t(pass.y + y * pass.stepY) * header.width;
      for (std::uint32_t x = 0; x < width; ++x)
        image.pixels[line + pass.x + x * pass.stepX] = Argb(picture, at + 1, x);
    }
  }
  out = std::move(image);
  return true;
}

}  // namespace tk::platform
