// Layer III Huffman decoding: the 32 big-value tables and the two count1 tables, turned at
// start-up into lookup tables that take up to 8 bits per step.
#pragma once

#include <cstdint>
#include <vector>

#include "audio/bit_reservoir.h"

namespace px {

struct HuffmanTable {
  int xlen = 0, ylen = 0, linbits = 0;
  // Index of the lookup table in the shared decoder, -1 for tables without codes ("0", "4",
  // "14": they decode every pair as 0 0 without reading bits).
  int tree = -1;
};

class HuffmanTables {
 public:
  HuffmanTables();
  // Decodes `pairs` value pairs with table 0 to 31 (with linbits and signs) into out.
  void DecodePairs(int table, BitReservoir& reservoir, int* out, int pairs) const;
  // Decodes quadruples with count1 table 32 or 33 into out while the read position is
  // before end_bit and at most max_lines are filled. Returns the lines filled; a quadruple
  // that reaches past end_bit is not counted.
  int DecodeQuads(int table, BitReservoir& reservoir, int* out, int max_lines, int32_t end_bit) const;
  const HuffmanTable& Table(int n) const { return tables_[n]; }

 private:
  struct Entry {
    uint16_t value;   // leaf: x << 4 | y; link: index of the next lookup level
    uint8_t length;   // leaf: bits of the code taken at this level; link: bits of the next level
    uint8_t is_leaf;
  };
  int AddTree(const struct HuffmanCode* codes, int count, int ylen);
  int BuildLevel(std::vector<uint32_t> codes, int consumed);
  // One symbol through the lookup levels from the root level at `base`, `width` bits wide.
  static uint32_t WalkLevels(const Entry* entries, int base, int width, BitCursor& bits) {
    for (;;) {
      const Entry& e = entries[base + bits.PeekBits(width)];
      if (e.is_leaf) {
        bits.Skip(e.length);
        return e.value;
      }
      bits.Skip(width);
      base = e.value;
      width = e.length;
    }
  }

  HuffmanTable tables_[34];
  std::vector<Entry> entries_;
  std::vector<int> roots_;       // first entry of each tree's top level
  std::vector<int> root_bits_;
};

// Built once, before any decoding; read-only afterwards.
const HuffmanTables& BuildHuffmanTables();

}  // namespace px
