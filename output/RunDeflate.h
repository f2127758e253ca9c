// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Bytes fed in any number of pieces as one zlib stream (RFC 1950, deflate of
// RFC 1951), appended to `out`, made for the filtered rows of pictures: long
// runs of one byte (the transparent ground, rows like the one above) are
// found by comparing eight bytes at a time, and the rest by one hashed
// earlier place per position, greedily, in blocks of dynamic Huffman codes.
// Several times faster than a general compressor at level 6 on such rows, at
// about the size of its level 1. Only the last 32 KiB window and what is not
// yet looked at are kept, and the stream is the same byte for byte however
// the input is cut into pieces.
class RunDeflater {
public:
    explicit RunDeflater(std::vector<std::uint8_t>& out);
    ~RunDeflater();
    RunDeflater(const RunDeflater&) = delete;
    RunDeflater& operator=(const RunDeflater&) = delete;

    void add(const std::uint8_t* data, std::size_t size);
    // Ends the stream: the last block and the Adler-32 of all that was added.
    void finish();

    // A literal byte, or a match of `length` bytes `distance` back.
    struct Token {
        std::uint16_t length; // 0 for a literal
        std::uint16_t value;  // the literal, or the distance
    };

private:
    void deflateUpTo(std::size_t end);

    std::vector<std::uint8_t>& m_out;
    std::vector<std::uint8_t> m_input; // from place m_start of the whole input on
    std::size_t m_start = 0;
    std::size_t m_at = 0;              // the first place not yet sent
    std::vector<std::uint32_t> m_head; // each hash's last place + 1
    std::vector<Token> m_tokens;       // of the block being gathered
    std::uint64_t m_bits = 0;          // written bits not yet a whole word
    int m_bitCount = 0;
    std::uint32_t m_check = 1; // Adler-32 so far
};

// `size` bytes at `data` as one such stream, appended to `out`.
void runDeflate(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& out);
