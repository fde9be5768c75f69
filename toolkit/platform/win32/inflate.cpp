#include "toolkit/platform/win32/inflate.h"

#include <array>

namespace tk::win32 {
namespace {

constexpr int kLongestCode = 15;

// Lengths 3 to 258 and distances 1 to 32768: a symbol's base and the extra bits added to it.
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                         4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                         9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block lists the lengths of its code-length code.
constexpr std::array<std::uint8_t, 19> kCodeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                           11, 4,  12, 3, 13, 2, 14, 1, 15};

// Bits in the order deflate packs them: from each byte's lowest bit up.
class BitReader {
 public:
  explicit BitReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // The next `count` bits (at most 16), the first of them lowest; false past the end.
  bool Read(int count, std::uint32_t& value) {
    while (held_ < count) {
      if (next_ == bytes_.size())
        return false;
      bits_ |= std::uint32_t(bytes_[next_++]) << held_;
      held_ += 8;
    }
    value = bits_ & ((1u << count) - 1);
    bits_ >>= count;
    held_ -= count;
    return true;
  }

  // Skips to the next whole byte.
  void Align() {
    bits_ >>= held_ % 8;
    held_ -= held_ % 8;
  }

  // The next `count` whole bytes, after Align.
  bool Copy(std::size_t count, std::vector<std::uint8_t>& out) {
    for (; count > 0 && held_ > 0; --count) {
      out.push_back(std::uint8_t(bits_));
      bits_ >>= 8;
      held_ -= 8;
    }
    if (count > bytes_.size() - next_)
      return false;
    out.insert(out.end(), bytes_.begin() + std::ptrdiff_t(next_),
               bytes_.begin() + std::ptrdiff_t(next_ + count));
    next_ += count;
    return true;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t next_ = 0;
  std::uint32_t bits_ = 0;
  int held_ = 0;
};

// A canonical Huffman code, decoded a bit at a time: codes of one length are consecutive numbers,
// shorter codes first, and within a length in the order of their symbols.
class HuffmanCode {
 public:
  // From each symbol's code length (0: the symbol has no code); false when the lengths ask for
  // more codes than there are.
  bool Build(std::span<const std::uint8_t> lengths) {
    count_.fill(0);
    for (std::uint8_t length : lengths)
      ++count_[length];
    count_[0] = 0;
    int left = 1;
    for (int length = 1; length <= kLongestCode; ++length) {
      left = left * 2 - count_[length];
      if (left < 0)
        return false;
    }
    std::array<std::uint16_t, kLongestCode + 2> start{};
    for (int length = 1; length <= kLongestCode; ++length)
      start[length + 1] = std::uint16_t(start[length] + count_[length]);
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
      if (lengths[symbol] != 0)
        symbol_[start[lengths[symbol]]++] = std::uint16_t(symbol);
    }
    return true;
  }

  // The next symbol; -1 when the input ends or its bits are no code.
  int Decode(BitReader& in) const {
    int code = 0;
    int first = 0;  // the first code of the current length
    int index = 0;  // where that length's symbols begin
    for (int length = 1; length <= kLongestCode; ++length) {
      std::uint32_t bit = 0;
      if (!in.Read(1, bit))
        return -1;
      code |= int(bit);
      if (code - first < count_[length])
        return symbol_[std::size_t(index + code - first)];
      index += count_[length];
      first = (first + count_[length]) << 1;
      code <<= 1;
    }
    return -1;
  }

 private:
  std::array<std::uint16_t, kLongestCode + 1> count_{};
  std::array<std::uint16_t, 288> symbol_{};
};

class Inflater {
 public:
  Inflater(std::span<const std::uint8_t> blocks, std::size_t size, std::vector<std::uint8_t>& out)
      : in_(blocks), size_(size), out_(out) {}

  bool Blocks() {
    std::uint32_t last = 0;
    do {
      std::uint32_t type = 0;
      if (!in_.Read(1, last) || !in_.Read(2, type))
        return false;
      const bool read = type == 0 ? Stored() : type == 1 ? Fixed() : type == 2 && Dynamic();
      if (!read)
        return false;
    } while (last == 0);
    return out_.size() == size_;
  }

  // The big-endian number in the four bytes after the last block.
  bool Trailer(std::uint32_t& value) {
    in_.Align();
    value = 0;
    for (int k = 0; k < 4; ++k) {
      std::uint32_t byte = 0;
      if (!in_.Read(8, byte))
        return false;
      value = value << 8 | byte;
    }
    return true;
  }

 private:
  bool Stored() {
    in_.Align();
    std::uint32_t length = 0;
    std::uint32_t inverse = 0;
    if (!in_.Read(16, length) || !in_.Read(16, inverse) || (length ^ 0xFFFFu) != inverse ||
        length > size_ - out_.size()) {
      return false;
    }
    return in_.Copy(length, out_);
  }

  bool Fixed() {
    std::array<std::uint8_t, 288> literalLengths{};
    for (std::size_t symbol = 0; symbol < literalLengths.size(); ++symbol)
      literalLengths[symbol] = symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
    std::array<std::uint8_t, 30> distanceLengths{};
    distanceLengths.fill(5);
    HuffmanCode literals;
    HuffmanCode distances;
    return literals.Build(literalLengths) && distances.Build(distanceLengths) &&
           Codes(literals, distances);
  }

  bool Dynamic() {
    std::uint32_t literalCount = 0;
    std::uint32_t distanceCount = 0;
    std::uint32_t lengthCount = 0;
    if (!in_.Read(5, literalCount) || !in_.Read(5, distanceCount) || !in_.Read(4, lengthCount))
      return false;
    literalCount += 257;
    distanceCount += 1;
    lengthCount += 4;
    if (literalCount > 286 || distanceCount > 30)
      return false;
    std::array<std::uint8_t, 19> codeLengths{};
    for (std::uint32_t k = 0; k < lengthCount; ++k) {
      std::uint32_t length = 0;
      if (!in_.Read(3, length))
        return false;
      codeLengths[kCodeLengthOrder[k]] = std::uint8_t(length);
    }
    HuffmanCode lengthCode;
    std::array<std::uint8_t, 286 + 30> lengths{};
    const std::size_t total = literalCount + distanceCount;
    if (!lengthCode.Build(codeLengths) || !Lengths(lengthCode, std::span(lengths).first(total)) ||
        lengths[256] == 0) {
      return false;
    }
    HuffmanCode literals;
    HuffmanCode distances;
    return literals.Build(std::span(lengths).first(literalCount)) &&
           distances.Build(std::span(lengths).subspan(literalCount, distanceCount)) &&
           Codes(literals, distances);
  }

  // The code lengths of a dynamic block, with their runs: 16 repeats the previous length 3 to 6
  // times, 17 and 18 give 3 to 10 and 11 to 138 zeros.
  bool Lengths(const HuffmanCode& lengthCode, std::span<std::uint8_t> lengths) {
    std::size_t next = 0;
    while (next < lengths.size()) {
      const int symbol = lengthCode.Decode(in_);
      if (symbol < 0)
        return false;
      if (symbol < 16) {
        lengths[next++] = std::uint8_t(symbol);
        continue;
      }
      std::uint32_t extra = 0;
      std::uint8_t repeated = 0;
      std::size_t times = 0;
      if (symbol == 16) {
        if (next == 0 || !in_.Read(2, extra))
          return false;
        repeated = lengths[next - 1];
        times = 3 + extra;
      } else if (symbol == 17) {
        if (!in_.Read(3, extra))
          return false;
        times = 3 + extra;
      } else {
        if (!in_.Read(7, extra))
          return false;
        times = 11 + extra;
      }
      if (times > lengths.size() - next)
        return false;
      for (; times > 0; --times)
        lengths[next++] = repeated;
    }
    return true;
  }

  // Literals and length-distance pairs up to the end of the block.
  bool Codes(const HuffmanCode& literals, const HuffmanCode& distances) {
    for (;;) {
      int symbol = literals.Decode(in_);
      if (symbol < 0)
        return false;
      if (symbol < 256) {
        if (out_.size() == size_)
          return false;
        out_.push_back(std::uint8_t(symbol));
        continue;
      }
      if (symbol == 256)
        return true;
      symbol -= 257;
      if (symbol >= int(kLengthBase.size()))
        return false;
      std::uint32_t extra = 0;
      if (!in_.Read(kLengthExtra[std::size_t(symbol)], extra))
        return false;
      const std::size_t length = kLengthBase[std::size_t(symbol)] + extra;
      const int code = distances.Decode(in_);
      if (code < 0 || code >= int(kDistanceBase.size()) ||
          !in_.Read(kDistanceExtra[std::size_t(code)], extra)) {
        return false;
      }
      const std::size_t distance = kDistanceBase[std::size_t(code)] + extra;
      if (distance > out_.size() || length > size_ - out_.size())
        return false;
      // Byte by byte: a copy may overlap what it writes.
      for (std::size_t from = out_.size() - distance, end = from + length; from < end; ++from) {
        const std::uint8_t byte = out_[from];
        out_.push_back(byte);
      }
    }
  }

  BitReader in_;
  std::size_t size_;
  std::vector<std::uint8_t>& out_;
};

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
  constexpr std::uint32_t kModulus = 65521;
  std::uint32_t low = 1;
  std::uint32_t high = 0;
  for (std::uint8_t byte : bytes) {
    low = (low + byte) % kModulus;
    high = (high + low) % kModulus;
  }
  return high << 16 | low;
}

}  // namespace

bool InflateZlib(std::span<const std::uint8_t> stream, std::size_t size,
                 std::vector<std::uint8_t>& out) {
  out.clear();
  if (stream.size() < 2)
    return false;
  // Deflate with a window of at most 32 KiB, a header check that holds, no preset dictionary.
  const unsigned method = stream[0];
  const unsigned flags = stream[1];
  if ((method & 0x0F) != 8 || (method >> 4) > 7 || (method * 256 + flags) % 31 != 0 ||
      (flags & 0x20) != 0) {
    return false;
  }
  out.reserve(size);
  Inflater inflater(stream.subspan(2), size, out);
  std::uint32_t check = 0;
  return inflater.Blocks() && inflater.Trailer(check) && check == Adler32(out);
}

}  // namespace tk::win32
