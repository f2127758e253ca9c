// SPDX-License-Identifier: MIT
#include "output/RunDeflate.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <libdeflate.h>
#include <queue>

namespace {

// Turns bytes into a zlib stream in two stages. add() copies input into m_input and has
// deflateUpTo() turn it into tokens, which gather in m_tokens; a full batch goes to writeBlock(),
// which counts symbols, derives Huffman codes with codeLengths() and codesOf() and sends header
// and tokens through a BitWriter. Pending bits, hash table and tokens live in RunDeflater, so they
// carry over from one call to the next. finish() must come once, after the last add(): it codes
// the bytes held back, writes the final block and appends the checksum.
constexpr int LiteralLengthSymbols = 286;
constexpr int DistanceSymbols = 30;
constexpr int CodeLengthSymbols = 19;
constexpr int EndOfBlock = 256;
constexpr std::size_t MinMatch = 4; // found by hash; runs start at 3
constexpr std::size_t MaxMatch = 258;
constexpr std::size_t Window = 32768;
constexpr std::size_t TokensPerBlock = 1 << 16;
constexpr int HashBits = 15;

// Lengths 3 … 258 and distances 1 … 32768 as deflate's symbols and extra bits.
struct SymbolTables {
    // Indexed by the length itself, so entries 0 to 2 stay unused. The values count from 0;
    // writeBlock() adds 257 to reach the literal/length alphabet.
    std::array<std::uint16_t, MaxMatch + 1> lengthSymbol{};
    std::array<std::uint8_t, 29> lengthExtraBits{};
    std::array<std::uint16_t, 29> lengthBase{};
    std::array<std::uint8_t, DistanceSymbols> distanceExtraBits{};
    std::array<std::uint32_t, DistanceSymbols> distanceBase{};

    SymbolTables() {
        int length = 3;
        for (int code = 0; code < 28; ++code) {
            // Eight codes stand for one length each, then every four codes gain an extra bit: code
            // 8 has one extra bit and base 11, so it covers 11 and 12.
            lengthExtraBits[code] = std::uint8_t(code < 8 ? 0 : (code - 4) / 4);
            lengthBase[code] = std::uint16_t(length);
            for (int i = 0; i < (1 << lengthExtraBits[code]); ++i)
                lengthSymbol[length++] = std::uint16_t(code);
        }
        // The loop gave 258 to code 27 (base 227, five extra bits); this replaces that entry with
        // the shorter form deflate provides.
        lengthSymbol[258] = 28; // 258 has a symbol of its own
        lengthExtraBits[28] = 0;
        lengthBase[28] = 258;
        std::uint32_t distance = 1;
        for (int code = 0; code < DistanceSymbols; ++code) {
            distanceExtraBits[code] = std::uint8_t(code < 4 ? 0 : (code - 2) / 2);
            distanceBase[code] = distance;
            distance += 1u << distanceExtraBits[code];
        }
        // Searches distanceBase, so it has to run after the loop above has filled it.
        fillDistanceSymbols();
    }

    // Distances up to 256 by themselves, longer ones by 128 at a time, as zlib does.
    std::array<std::uint8_t, 512> distanceSymbols{};

    void fillDistanceSymbols() {
        for (std::uint32_t d = 1; d <= Window; ++d) {
            // The largest base not above the distance.
            const auto symbol =
                std::uint8_t(std::upper_bound(distanceBase.begin(), distanceBase.end(), d) -
                             distanceBase.begin() - 1);
            // Above 256 each symbol has at least seven extra bits, so 128 neighbouring distances
            // share one. Distance 300 lands in slot 256 + (299 >> 7) = 258, which serves 257 to
            // 384, all of symbol 16.
            distanceSymbols[d <= 256 ? d - 1 : 256 + ((d - 1) >> 7)] = symbol;
        }
    }

    int distanceSymbol(std::uint32_t distance) const {
        return distanceSymbols[distance <= 256 ? distance - 1 : 256 + ((distance - 1) >> 7)];
    }
};

const SymbolTables& tables() {
    static const SymbolTables t;
    return t;
}

// Writes bits from the least significant one, as deflate reads them; the
// bits not yet a whole word are kept by the owner between writes.
class BitWriter {
public:
    BitWriter(std::vector<std::uint8_t>& out, std::uint64_t& bits, int& count)
        : m_out(out), m_bits(bits), m_count(count) {}

    // `bits` must have nothing set above `count`, or it would spoil the bits that follow. Fewer
    // than 32 bits are pending on entry, so up to 32 more fit the 64-bit store and at most one
    // word comes out.
    void put(std::uint32_t bits, int count) {
        m_bits |= std::uint64_t(bits) << m_count;
        m_count += count;
        if (m_count >= 32) {
            const std::uint32_t word = std::uint32_t(m_bits);
            const std::size_t at = m_out.size();
            m_out.resize(at + 4);
            // Least significant byte first, whatever the machine's order.
            const std::uint8_t bytes[4] = {std::uint8_t(word), std::uint8_t(word >> 8),
                                           std::uint8_t(word >> 16), std::uint8_t(word >> 24)};
            std::memcpy(m_out.data() + at, bytes, 4);
            m_bits >>= 32;
            m_count -= 32;
        }
    }

    // Pads the last byte with zero bits: 11 pending bits become two bytes. The count may drop
    // below zero on the way, hence the reset.
    void flush() {
        while (m_count > 0) {
            m_out.push_back(std::uint8_t(m_bits));
            m_bits >>= 8;
            m_count -= 8;
        }
        m_count = 0;
        m_bits = 0;
    }

private:
    std::vector<std::uint8_t>& m_out;
    std::uint64_t& m_bits;
    int& m_count;
};

// Code lengths of at most `limit` bits for the counts: a Huffman code, its
// longest codes shortened as zlib and miniz do. At least two symbols get a
// code, so that every code is complete.
template <std::size_t N>
std::array<std::uint8_t, N> codeLengths(std::array<std::uint32_t, N> counts, int limit) {
    std::array<std::uint8_t, N> lengths{};
    int used = 0;
    for (const std::uint32_t count : counts)
        used += count > 0;
    // Unused symbols, lowest first, are given a count of 1. A block without matches thus gets
    // distance symbols 0 and 1 at one bit each.
    for (std::size_t s = 0; used < 2 && s < N; ++s)
        if (counts[s] == 0) {
            counts[s] = 1;
            ++used;
        }
    // Huffman's tree: leaves 0 … N - 1, inner nodes after them.
    std::vector<std::uint32_t> weight(counts.begin(), counts.end());
    std::vector<int> parent(N, -1);
    using Entry = std::pair<std::uint32_t, int>;
    // Smallest weight first; equal weights go by node number, so the same counts give the same
    // tree.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    for (std::size_t s = 0; s < N; ++s)
        if (counts[s] > 0)
            queue.push({counts[s], int(s)});
    while (queue.size() > 1) {
        const Entry a = queue.top();
        queue.pop();
        const Entry b = queue.top();
        queue.pop();
        const int node = int(weight.size());
        weight.push_back(a.first + b.first);
        parent.push_back(-1);
        parent[std::size_t(a.second)] = node;
        parent[std::size_t(b.second)] = node;
        queue.push({a.first + b.first, node});
    }
    std::vector<int> depth(weight.size(), 0);
    // A parent is created after its children and has the higher number, so going downwards its
    // depth is known before theirs.
    for (int node = int(weight.size()) - 1; node >= 0; --node)
        if (parent[std::size_t(node)] >= 0)
            depth[std::size_t(node)] = depth[std::size_t(parent[std::size_t(node)])] + 1;

    // How many codes of each length, the longest folded into `limit` and the
    // sum of 2^-length brought back to one.
    std::array<int, 64> perLength{};
    for (std::size_t s = 0; s < N; ++s)
        if (counts[s] > 0)
            ++perLength[std::size_t(std::min(depth[s], 63))];
    for (int length = limit + 1; length < 64; ++length) {
        perLength[std::size_t(limit)] += perLength[std::size_t(length)];
        perLength[std::size_t(length)] = 0;
    }
    // Counted in units of 2^-limit, so a complete code adds up to 2^limit. Folding long codes into
    // `limit` can push the sum above that.
    std::uint64_t total = 0;
    for (int length = 1; length <= limit; ++length)
        total += std::uint64_t(perLength[std::size_t(length)]) << (limit - length);
    // Each round lowers the sum by one and keeps the number of codes. With a limit of 7, one 7-bit
    // code goes (1 unit) and a 5-bit code (4 units) becomes two 6-bit ones (2 + 2): two codes out,
    // two in.
    while (total > (std::uint64_t(1) << limit)) {
        --perLength[std::size_t(limit)];
        for (int length = limit - 1; length > 0; --length)
            if (perLength[std::size_t(length)] > 0) {
                --perLength[std::size_t(length)];
                perLength[std::size_t(length + 1)] += 2;
                break;
            }
        --total;
    }
    // The most frequent symbols get the shortest codes.
    std::vector<int> symbols;
    for (std::size_t s = 0; s < N; ++s)
        if (counts[s] > 0)
            symbols.push_back(int(s));
    // Stable, so symbols with equal counts keep their order and the output stays repeatable.
    std::stable_sort(symbols.begin(), symbols.end(),
                     [&](int a, int b) { return counts[std::size_t(a)] > counts[std::size_t(b)]; });
    std::size_t next = 0;
    for (int length = 1; length <= limit; ++length)
        for (int i = 0; i < perLength[std::size_t(length)]; ++i)
            lengths[std::size_t(symbols[next++])] = std::uint8_t(length);
    return lengths;
}

// The canonical codes of the lengths, bit-reversed for writing.
template <std::size_t N>
std::array<std::uint16_t, N> codesOf(const std::array<std::uint8_t, N>& lengths) {
    // Holds lengths 0 to 15, the longest that writeBlock() asks for.
    std::array<int, 16> perLength{};
    for (const std::uint8_t length : lengths)
        ++perLength[length];
    // Symbols without a code must not shift the first code of length 1.
    perLength[0] = 0;
    std::array<int, 16> next{};
    int code = 0;
    for (int length = 1; length < 16; ++length) {
        // Codes of one length are consecutive, in symbol order, and start past the shorter ones.
        // Lengths 2, 1, 2 give 10, 0 and 11.
        code = (code + perLength[std::size_t(length - 1)]) << 1;
        next[std::size_t(length)] = code;
    }
    std::array<std::uint16_t, N> codes{};
    for (std::size_t s = 0; s < N; ++s) {
        const int length = lengths[s];
        if (length == 0)
            continue;
        const int value = next[std::size_t(length)]++;
        int reversed = 0;
        // Deflate sends Huffman codes from their top bit while BitWriter starts at the lowest, so
        // 10 is stored as 01.
        for (int bit = 0; bit < length; ++bit)
            reversed |= ((value >> bit) & 1) << (length - 1 - bit);
        codes[s] = std::uint16_t(reversed);
    }
    return codes;
}

// One block of dynamic Huffman codes holding `tokens`.
void writeBlock(BitWriter& bits, const std::vector<RunDeflater::Token>& tokens, bool last) {
    const SymbolTables& t = tables();
    std::array<std::uint32_t, LiteralLengthSymbols> literalCounts{};
    std::array<std::uint32_t, DistanceSymbols> distanceCounts{};
    for (const RunDeflater::Token& token : tokens) {
        if (token.length == 0) {
            ++literalCounts[token.value];
        } else {
            ++literalCounts[std::size_t(257 + t.lengthSymbol[token.length])];
            ++distanceCounts[std::size_t(t.distanceSymbol(token.value))];
        }
    }
    // Written once per block, even when there are no tokens, so it needs a code.
    literalCounts[EndOfBlock] = 1;
    const auto literalLengths = codeLengths(literalCounts, 15);
    const auto distanceLengths = codeLengths(distanceCounts, 15);
    const auto literalCodes = codesOf(literalLengths);
    const auto distanceCodes = codesOf(distanceLengths);

    // Trailing unused symbols are not sent. The header field holds the number less 257, so end of
    // block and everything before it stay in.
    int literalsSent = LiteralLengthSymbols;
    while (literalsSent > 257 && literalLengths[std::size_t(literalsSent - 1)] == 0)
        --literalsSent;
    int distancesSent = DistanceSymbols;
    while (distancesSent > 1 && distanceLengths[std::size_t(distancesSent - 1)] == 0)
        --distancesSent;

    // The code lengths in a row, run-length coded with symbols 16, 17, 18.
    std::vector<std::uint8_t> all;
    // Both sets of lengths form one sequence, so a run may cross from the first into the second.
    all.insert(all.end(), literalLengths.begin(), literalLengths.begin() + literalsSent);
    all.insert(all.end(), distanceLengths.begin(), distanceLengths.begin() + distancesSent);
    struct Run {
        std::uint8_t symbol;
        std::uint8_t extra;
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < all.size();) {
        const std::uint8_t length = all[i];
        std::size_t count = 1;
        while (i + count < all.size() && all[i + count] == length)
            ++count;
        i += count;
        if (length == 0) {
            // Symbol 18 stands for 11 to 138 zeros and 17 for 3 to 10: 145 zeros become an 18 for
            // 138 and a 17 for 7. One or two left over are sent singly below.
            while (count >= 11) {
                const std::size_t take = std::min<std::size_t>(count, 138);
                runs.push_back({18, std::uint8_t(take - 11)});
                count -= take;
            }
            if (count >= 3) {
                runs.push_back({17, std::uint8_t(count - 3)});
                count = 0;
            }
        } else {
            // Symbol 16 repeats the length before it 3 to 6 times, so the length itself goes
            // first. Eight 9s become a 9, a 16 for six more and a last 9.
            runs.push_back({length, 0});
            --count;
            while (count >= 3) {
                const std::size_t take = std::min<std::size_t>(count, 6);
                runs.push_back({16, std::uint8_t(take - 3)});
                count -= take;
            }
        }
        for (; count > 0; --count)
            runs.push_back({length, 0});
    }
    std::array<std::uint32_t, CodeLengthSymbols> runCounts{};
    for (const Run& run : runs)
        ++runCounts[run.symbol];
    // These lengths are sent in three bits each, hence the limit of 7.
    const auto runLengths = codeLengths(runCounts, 7);
    const auto runCodes = codesOf(runLengths);
    // Deflate's fixed sending order for these lengths. The ones at its end can be left off when
    // unused, down to the four that the header field takes as its minimum.
    static constexpr std::uint8_t Order[CodeLengthSymbols] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                              11, 4,  12, 3, 13, 2, 14, 1, 15};
    int runLengthsSent = CodeLengthSymbols;
    while (runLengthsSent > 4 && runLengths[Order[runLengthsSent - 1]] == 0)
        --runLengthsSent;

    bits.put(last ? 1 : 0, 1);
    bits.put(2, 2); // dynamic Huffman codes
    bits.put(std::uint32_t(literalsSent - 257), 5);
    bits.put(std::uint32_t(distancesSent - 1), 5);
    bits.put(std::uint32_t(runLengthsSent - 4), 4);
    for (int i = 0; i < runLengthsSent; ++i)
        bits.put(runLengths[Order[i]], 3);
    for (const Run& run : runs) {
        bits.put(runCodes[run.symbol], runLengths[run.symbol]);
        // The widths fit the largest extras stored above: 6 - 3, 10 - 3 and 138 - 11.
        if (run.symbol == 16)
            bits.put(run.extra, 2);
        else if (run.symbol == 17)
            bits.put(run.extra, 3);
        else if (run.symbol == 18)
            bits.put(run.extra, 7);
    }
    for (const RunDeflater::Token& token : tokens) {
        if (token.length == 0) {
            bits.put(literalCodes[token.value], literalLengths[token.value]);
            continue;
        }
        // A match of 12 bytes 300 back: length symbol 8 and extra 12 - 11 = 1 in one bit, then
        // distance symbol 16 and extra 300 - 257 = 43 in seven bits.
        const std::size_t lengthCode = t.lengthSymbol[token.length];
        bits.put(literalCodes[257 + lengthCode], literalLengths[257 + lengthCode]);
        bits.put(token.length - t.lengthBase[lengthCode], t.lengthExtraBits[lengthCode]);
        const std::size_t distanceCode = std::size_t(t.distanceSymbol(token.value));
        bits.put(distanceCodes[distanceCode], distanceLengths[distanceCode]);
        bits.put(token.value - t.distanceBase[distanceCode], t.distanceExtraBits[distanceCode]);
    }
    bits.put(literalCodes[EndOfBlock], literalLengths[EndOfBlock]);
}

std::uint32_t load32(const std::uint8_t* p) {
    std::uint32_t value;
    std::memcpy(&value, p, 4);
    return value;
}

// How many bytes from `a` on equal those from `b`, at most `limit`.
std::size_t matchLength(const std::uint8_t* a, const std::uint8_t* b, std::size_t limit) {
    std::size_t length = 0;
    // Whole words are read while they lie within `limit`, so nothing beyond it is touched; the
    // loop below takes the last few bytes.
    while (length + 8 <= limit) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a + length, 8);
        std::memcpy(&y, b + length, 8);
        // The lowest differing bit divided by 8 is the first differing byte, with the low byte
        // first in memory: bit 26 means three equal bytes. The count needs a non-zero value, which
        // x != y ensures.
        if (x != y)
            return length + std::size_t(__builtin_ctzll(x ^ y) / 8);
        length += 8;
    }
    while (length < limit && a[length] == b[length])
        ++length;
    return length;
}

} // namespace

// What is fed in is copied this much at a time, so the kept input stays a
// window's and a chunk's worth whatever the caller hands over at once.
constexpr std::size_t InputChunk = std::size_t(64) << 10;

RunDeflater::RunDeflater(std::vector<std::uint8_t>& out)
    : m_out(out), m_head(std::size_t(1) << HashBits, 0) {
    m_out.push_back(0x78); // deflate with a 32 KiB window
    // A zlib header read as one big-endian number must be a multiple of 31: 0x785E is 30814 = 31 *
    // 994.
    m_out.push_back(0x5E); // no dictionary; the check bits
}

RunDeflater::~RunDeflater() = default;

void RunDeflater::add(const std::uint8_t* data, std::size_t size) {
    m_check = libdeflate_adler32(m_check, data, size);
    while (size > 0) {
        const std::size_t take = std::min(size, InputChunk);
        m_input.insert(m_input.end(), data, data + take);
        data += take;
        size -= take;
        // Holds back the last 258 bytes, so each place looked at has a longest match's worth of
        // input after it. Without this a match could be cut short at the end of a piece, and the
        // output would depend on how the input was divided.
        deflateUpTo(m_start + m_input.size() - std::min(m_start + m_input.size(), MaxMatch));
        // Bytes more than a window behind are no longer matched against.
        const std::size_t keepFrom = m_at - std::min(m_at, Window);
        // Dropping bytes moves all that remain, so it waits until a chunk's worth has gone out of
        // reach.
        if (keepFrom - m_start >= InputChunk) {
            m_input.erase(m_input.begin(), m_input.begin() + std::ptrdiff_t(keepFrom - m_start));
            m_start = keepFrom;
        }
    }
}

void RunDeflater::finish() {
    // Nothing more will come, so the held-back bytes are coded too, with matches limited by the
    // end of the input.
    deflateUpTo(m_start + m_input.size());
    BitWriter bits(m_out, m_bits, m_bitCount);
    writeBlock(bits, m_tokens, true);
    bits.flush();
    // The checksum goes out highest byte first, unlike the bits of the blocks.
    for (int shift = 24; shift >= 0; shift -= 8)
        m_out.push_back(std::uint8_t(m_check >> shift));
}

// Greedy: at each place a run of the byte before, else the hashed earlier
// place when it matches, else a literal. Every place before `end` has all the
// bytes it may look at (a whole longest match, or the input's end).
void RunDeflater::deflateUpTo(std::size_t end) {
    const std::size_t available = m_start + m_input.size();
    const std::uint8_t* data = m_input.data() - m_start; // by absolute place
    // Works on the members' pending bits, so a block can begin in the middle of a byte left by an
    // earlier call.
    BitWriter bits(m_out, m_bits, m_bitCount);
    const auto push = [&](Token token) {
        m_tokens.push_back(token);
        if (m_tokens.size() == TokensPerBlock) {
            writeBlock(bits, m_tokens, false);
            m_tokens.clear();
        }
    };
    std::size_t at = m_at;
    while (at < end) {
        const std::size_t limit = std::min(MaxMatch, available - at);
        // A run of the byte before.
        if (at > 0 && limit >= 3 && data[at] == data[at - 1]) {
            // Compares the input with itself one byte back: of six equal bytes the first goes out
            // as a literal and the other five as a match at distance 1. Places passed over by a
            // match are not entered in m_head.
            const std::size_t run = matchLength(data + at, data + at - 1, limit);
            if (run >= 3) {
                push({std::uint16_t(run), 1});
                at += run;
                continue;
            }
        }
        if (limit >= MinMatch) {
            const std::uint32_t word = load32(data + at);
            const std::uint32_t hash = (word * 0x9E3779B1u) >> (32 - HashBits);
            const std::size_t earlier = m_head[hash];
            // The newest place replaces the old one, which was read just before. Stored plus one,
            // so that 0 can mean no place yet.
            m_head[hash] = std::uint32_t(at + 1);
            // The distance is tested before the bytes are loaded, since places more than a window
            // back may have been dropped from m_input. Different words can share a hash, so the
            // words themselves are compared as well.
            if (earlier > 0 && at - (earlier - 1) <= Window && load32(data + earlier - 1) == word) {
                const std::size_t length =
                    MinMatch + matchLength(data + at + MinMatch, data + earlier - 1 + MinMatch,
                                           limit - MinMatch);
                push({std::uint16_t(length), std::uint16_t(at - (earlier - 1))});
                at += length;
                continue;
            }
        }
        push({0, data[at]});
        ++at;
    }
    // A match may carry this beyond `end`, though not beyond the input held; the next call goes on
    // from here.
    m_at = at;
}

void runDeflate(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& out) {
    RunDeflater deflater(out);
    deflater.add(data, size);
    deflater.finish();
}
