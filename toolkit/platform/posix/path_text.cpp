// A POSIX name is bytes, with no promise that they are UTF-8; the toolkit's paths are UTF-16.
// Well-formed UTF-8 is decoded as usual, and every byte that is not part of it travels as the lone
// surrogate U+DC00 + byte (U+DC80 to U+DCFF), which no well-formed UTF-8 can give. So a name the
// system or a dialog gives comes back to the system byte for byte, and the file opened is the one
// that was chosen. Only paths take this road: text for the user goes through the plain
// conversion, where such bytes become U+FFFD.
#include <cstdint>

#include "toolkit/core/text.h"
#include "toolkit/platform/posix/posix.h"

namespace tk::posix {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;

bool IsEscape(char16_t c) {
  return c >= 0xDC80 && c <= 0xDCFF;
}

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

int SequenceLength(std::uint8_t lead) {
  if (lead < 0x80)
    return 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    return 2;
  if (lead >= 0xE0 && lead <= 0xEF)
    return 3;
  if (lead >= 0xF0 && lead <= 0xF4)
    return 4;
  return 0;
}

// The length of the well-formed sequence at the front of `bytes` (0 when there is none) and its
// code point: no overlong form, no surrogate, nothing above U+10FFFF.
std::size_t DecodeFront(std::string_view bytes, char32_t& c) {
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = std::uint8_t(bytes[0]);
  const int length = SequenceLength(lead);
  if (length == 0 || bytes.size() < std::size_t(length))
    return 0;
  if (length == 1) {
    c = lead;
    return 1;
  }
  c = lead & (0xFF >> (length + 1));
  for (int k = 1; k < length; ++k) {
    const auto next = std::uint8_t(bytes[k]);
    if ((next & 0xC0) != 0x80)
      return 0;
    c = (c << 6) | (next & 0x3F);
  }
  if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
    return 0;
  return std::size_t(length);
}

void AppendUtf16(std::u16string& text, char32_t c) {
  if (c < 0x10000) {
    text += char16_t(c);
    return;
  }
  c -= 0x10000;
  text += char16_t(0xD800 + (c >> 10));
  text += char16_t(0xDC00 + (c & 0x3FF));
}

}  // namespace

std::u16string PathText(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    char32_t c = 0;
    std::size_t length = DecodeFront(bytes, c);
    if (length == 0) {
      text += char16_t(kEscapeBase + std::uint8_t(bytes[0]));
      length = 1;
    } else {
      AppendUtf16(text, c);
    }
    bytes.remove_prefix(length);
  }
  return text;
}

// A low surrogate right after a high one is half of a pair, not an escaped byte.
std::string PathBytes(std::u16string_view path) {
  std::string bytes;
  bytes.reserve(path.size());
  std::size_t run = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (!IsEscape(path[i]) || (i > 0 && IsHighSurrogate(path[i - 1])))
      continue;
    bytes += ToUtf8(path.substr(run, i - run));
    bytes += char(path[i] - kEscapeBase);
    run = i + 1;
  }
  bytes += ToUtf8(path.substr(run));
  return bytes;
}

}  // namespace tk::posix
