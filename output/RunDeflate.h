// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// `size` bytes at `data` as a zlib stream (RFC 1950, deflate of RFC 1951),
// appended to `out`, made for the filtered rows of pictures: long runs of one
// byte (the transparent ground, rows like the one above) are found by
// comparing eight bytes at a time, and the rest by one hashed earlier place
// per position, greedily, in blocks of dynamic Huffman codes. Several times
// faster than a general compressor at level 6 on such rows, at about the
// size of its level 1.
void runDeflate(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& out);
