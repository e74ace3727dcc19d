// The Layer III Huffman code tables as data; the decoder builds its lookup tables from them.
#pragma once

#include <cstdint>

namespace px {

struct HuffmanCode {
  uint8_t length;
  uint16_t code;
};

extern const HuffmanCode kHuffmanCodes1[4];
extern const HuffmanCode kHuffmanCodes2[9];
extern const HuffmanCode kHuffmanCodes3[9];
extern const HuffmanCode kHuffmanCodes5[16];
extern const HuffmanCode kHuffmanCodes6[16];
extern const HuffmanCode kHuffmanCodes7[36];
extern const HuffmanCode kHuffmanCodes8[36];
extern const HuffmanCode kHuffmanCodes9[36];
extern const HuffmanCode kHuffmanCodes10[64];
extern const HuffmanCode kHuffmanCodes11[64];
extern const HuffmanCode kHuffmanCodes12[64];
extern const HuffmanCode kHuffmanCodes13[256];
extern const HuffmanCode kHuffmanCodes15[256];
extern const HuffmanCode kHuffmanCodes16[256];
extern const HuffmanCode kHuffmanCodes24[256];
extern const HuffmanCode kQuadCodesA[16];
extern const HuffmanCode kQuadCodesB[16];

}  // namespace px
