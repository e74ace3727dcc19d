#include "audio/huffman.h"

#include <algorithm>

#include "audio/huffman_codes.h"

namespace px {
namespace {

constexpr int kMaxLevelBits = 10;

// A code to place: length (5 bits), codeword (19 bits), symbol (8 bits) packed in one word.
uint32_t Pack(int length, uint32_t code, int symbol) { return (uint32_t(length) << 27) | (code << 8) | uint32_t(symbol); }
int LengthOf(uint32_t p) { return static_cast<int>(p >> 27); }
uint32_t CodeOf(uint32_t p) { return (p >> 8) & 0x7FFFF; }
int SymbolOf(uint32_t p) { return static_cast<int>(p & 0xFF); }

}  // namespace

// One lookup level indexed by the next `bits` bits after `consumed` bits of prefix. Codes
// that fit are spread over every index they prefix; longer ones share a link to a deeper
// level built from the codes with the same prefix.
int HuffmanTables::BuildLevel(std::vector<uint32_t> codes, int consumed) {
  int longest = 0;
  for (uint32_t p : codes) longest = std::max(longest, LengthOf(p) - consumed);
  const int bits = std::min(std::max(longest, 1), kMaxLevelBits);
  const int base = static_cast<int>(entries_.size());
  entries_.resize(base + (size_t{1} << bits), Entry{0, static_cast<uint8_t>(bits), 1});
  std::vector<std::vector<uint32_t>> deeper(size_t{1} << bits);
  for (uint32_t p : codes) {
    const int rest = LengthOf(p) - consumed;
    const uint32_t tail = CodeOf(p) & ((1u << rest) - 1);
    if (rest <= bits) {
      const uint32_t first = tail << (bits - rest);
      for (uint32_t i = 0; i < (1u << (bits - rest)); ++i)
        entries_[base + first + i] = Entry{static_cast<uint16_t>(SymbolOf(p)), static_cast<uint8_t>(rest), 1};
    } else {
      deeper[tail >> (rest - bits)].push_back(p);
    }
  }
  for (size_t i = 0; i < deeper.size(); ++i) {
    if (deeper[i].empty()) continue;
    int next_bits = 0;
    for (uint32_t p : deeper[i]) next_bits = std::max(next_bits, LengthOf(p) - consumed - bits);
    const int next = BuildLevel(deeper[i], consumed + bits);
    entries_[base + i] = Entry{static_cast<uint16_t>(next), static_cast<uint8_t>(std::min(next_bits, kMaxLevelBits)), 0};
  }
  return base;
}

int HuffmanTables::AddTree(const HuffmanCode* codes, int count, int ylen) {
  std::vector<uint32_t> packed;
  int longest = 0;
  for (int i = 0; i < count; ++i) {
    const int symbol = ((i / ylen) << 4) | (i % ylen);
    packed.push_back(Pack(codes[i].length, codes[i].code, symbol));
    longest = std::max(longest, int{codes[i].length});
  }
  roots_.push_back(BuildLevel(packed, 0));
  root_bits_.push_back(std::min(std::max(longest, 1), kMaxLevelBits));
  return static_cast<int>(roots_.size()) - 1;
}

HuffmanTables::HuffmanTables() {
  struct Source {
    const HuffmanCode* codes;
    int count, size;
  };
  const Source sources[16] = {
      {nullptr, 0, 0},           {kHuffmanCodes1, 4, 2},    {kHuffmanCodes2, 9, 3},    {kHuffmanCodes3, 9, 3},
      {nullptr, 0, 0},           {kHuffmanCodes5, 16, 4},   {kHuffmanCodes6, 16, 4},   {kHuffmanCodes7, 36, 6},
      {kHuffmanCodes8, 36, 6},   {kHuffmanCodes9, 36, 6},   {kHuffmanCodes10, 64, 8},  {kHuffmanCodes11, 64, 8},
      {kHuffmanCodes12, 64, 8},  {kHuffmanCodes13, 256, 16}, {nullptr, 0, 0},          {kHuffmanCodes15, 256, 16},
  };
  for (int t = 0; t < 16; ++t) {
    tables_[t].xlen = tables_[t].ylen = sources[t].size;
    if (sources[t].codes) tables_[t].tree = AddTree(sources[t].codes, sources[t].count, sources[t].size);
  }
  // Tables 16 to 23 share one code and 24 to 31 another; they differ in linbits.
  const int tree16 = AddTree(kHuffmanCodes16, 256, 16);
  const int tree24 = AddTree(kHuffmanCodes24, 256, 16);
  const int linbits[16] = {1, 2, 3, 4, 6, 8, 10, 13, 4, 5, 6, 7, 8, 9, 11, 13};
  for (int t = 16; t < 32; ++t) {
    tables_[t].xlen = tables_[t].ylen = 16;
    tables_[t].linbits = linbits[t - 16];
    tables_[t].tree = t < 24 ? tree16 : tree24;
  }
  // Count1 tables: a symbol is the quadruple v w x y in the low four bits.
  tables_[32].tree = AddTree(kQuadCodesA, 16, 16);
  tables_[33].tree = AddTree(kQuadCodesB, 16, 16);
}

namespace {

// Takes the sign bit that follows a nonzero value. Without branches: in noise the values
// and signs are too random for the branch predictor.
inline int Signed(int value, BitCursor& bits) {
  const int nonzero = value != 0;
  const int negative = static_cast<int>(bits.PeekBits(1)) & nonzero;
  bits.Skip(nonzero);
  return (value ^ -negative) + negative;
}

}  // namespace

void HuffmanTables::DecodePairs(int table, BitReservoir& reservoir, int* out, int pairs) const {
  const HuffmanTable& t = tables_[table];
  if (t.tree < 0) {
    std::fill(out, out + 2 * pairs, 0);
    return;
  }
  BitCursor bits = reservoir.Cursor();
  const int linbits = t.linbits;
  const Entry* entries = entries_.data();
  const int root = roots_[t.tree], root_bits = root_bits_[t.tree];
  for (int p = 0; p < pairs; ++p) {
    const uint32_t symbol = WalkLevels(entries, root, root_bits, bits);
    int x = static_cast<int>(symbol >> 4);
    int y = static_cast<int>(symbol & 15);
    if (linbits && x == 15) x += static_cast<int>(bits.ReadBits(linbits));
    out[2 * p] = Signed(x, bits);
    if (linbits && y == 15) y += static_cast<int>(bits.ReadBits(linbits));
    out[2 * p + 1] = Signed(y, bits);
  }
  reservoir.SeekToBit(bits.Position());
}

int HuffmanTables::DecodeQuads(int table, BitReservoir& reservoir, int* out, int max_lines, int32_t end_bit) const {
  BitCursor bits = reservoir.Cursor();
  const Entry* entries = entries_.data();
  const int root = roots_[tables_[table].tree], root_bits = root_bits_[tables_[table].tree];
  int lines = 0;
  bool overran = false;
  while (bits.Position() < end_bit && lines + 4 <= max_lines) {
    const uint32_t symbol = WalkLevels(entries, root, root_bits, bits);
    out[lines] = Signed(static_cast<int>((symbol >> 3) & 1), bits);
    out[lines + 1] = Signed(static_cast<int>((symbol >> 2) & 1), bits);
    out[lines + 2] = Signed(static_cast<int>((symbol >> 1) & 1), bits);
    out[lines + 3] = Signed(static_cast<int>(symbol & 1), bits);
    lines += 4;
    overran = bits.Position() > end_bit;
  }
  reservoir.SeekToBit(bits.Position());
  return overran ? lines - 4 : lines;
}

const HuffmanTables& BuildHuffmanTables() {
  static const HuffmanTables tables;
  return tables;
}

}  // namespace px
