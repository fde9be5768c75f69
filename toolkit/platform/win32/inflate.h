// Inflating a zlib stream: the two-byte header, deflate blocks (stored, fixed and dynamic
// Huffman codes) and the Adler-32 check of what they give. The PNG decoder's only need, so the
// output's size is known beforehand: a stream that gives more or fewer bytes is refused, as is
// one with a preset dictionary, a bad code or a wrong check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tk::win32 {

// The `size` bytes the stream holds; false when it is malformed or holds another amount.
bool InflateZlib(std::span<const std::uint8_t> stream, std::size_t size,
                 std::vector<std::uint8_t>& out);

}  // namespace tk::win32
