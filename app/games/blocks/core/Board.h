// The 8 x 8 field as one 64-bit word: cell (x, y) is bit y * 8 + x, x the column from
// the left and y the row from the bottom. A fit test is one AND, a line test a few
// shifts:
//
//   Board occupied = CellBit(3, 0) | RowMask(7);
//   bool free = (figureBits << (y * 8 + x) & occupied) == 0;
//   uint8_t rows = FullRows(occupied);  // bit 7 set: row 7 is full
#pragma once

#include <bit>
#include <cstdint>

namespace Vornek::Quintar::Blocks {

using Board = uint64_t;

constexpr int FIELD_WIDTH = 8;
constexpr int FIELD_HEIGHT = 8;
constexpr int FIELD_CELLS = FIELD_WIDTH * FIELD_HEIGHT;

struct CellPos {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const CellPos&) const = default;
};

constexpr bool IsInsideField(int x, int y) { return x >= 0 && x < FIELD_WIDTH && y >= 0 && y < FIELD_HEIGHT; }
constexpr bool IsInsideField(CellPos p) { return IsInsideField(p.x, p.y); }
constexpr int CellIndex(int x, int y) { return y * FIELD_WIDTH + x; }
constexpr CellPos CellAt(int index) { return {index % FIELD_WIDTH, index / FIELD_WIDTH}; }

constexpr Board CellBit(int x, int y) { return Board{1} << CellIndex(x, y); }
constexpr Board RowMask(int y) { return Board{0xFF} << (y * FIELD_WIDTH); }
constexpr Board ColumnMask(int x) { return Board{0x0101010101010101} << x; }
constexpr Board ALL_CELLS = ~Board{0};

// Bit y of the result is set when row y is full.
constexpr uint8_t FullRows(Board b) {
  b &= b >> 1;
  b &= b >> 2;
  b &= b >> 4;  // bit 8y now ANDs the whole of row y
  b &= ColumnMask(0);
  return static_cast<uint8_t>((b * Board{0x0102040810204080}) >> 56);  // gathers bits 0, 8, .., 56
}

// Bit x of the result is set when column x is full.
constexpr uint8_t FullColumns(Board b) {
  b &= b >> 8;
  b &= b >> 16;
  b &= b >> 32;
  return static_cast<uint8_t>(b & 0xFF);
}

constexpr bool HasFullLine(Board b) { return (FullRows(b) | FullColumns(b)) != 0; }
constexpr int FullLineCount(Board b) { return std::popcount(FullRows(b)) + std::popcount(FullColumns(b)); }

}  // namespace Vornek::Quintar::Blocks
