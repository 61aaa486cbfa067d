/*
 * Accepts PNG bytes by walking their chunks, without inflating any pixel data. Inspect matches the
 * signature, then steps from chunk to chunk, comparing each stored CRC with one computed through
 * the lazily built table. The size comes from the first chunk and is returned only once IEND is
 * reached after at least one IDAT.
 */
#include "app/profile/avatars/PngCheck.h"

#include <array>
#include <cstring>

namespace Vornek::Quintar::PngCheck {
namespace {

constexpr unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint32_t MAX_SIDE = 16384;

const std::array<uint32_t, 256>& CrcTable() {
  static const auto table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

// Starting from all ones and inverting at the end is part of the CRC-32 that PNG prescribes;
// dropping either step would reject valid files.
uint32_t Crc(std::string_view data) {
  uint32_t c = 0xffffffffu;
  for (unsigned char b : data) c = CrcTable()[(c ^ b) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

// The caller must have checked that four bytes exist at this offset.
uint32_t ReadBE32(std::string_view bytes, size_t at) {
  auto b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
}

}  // namespace

std::optional<PngSize> Inspect(std::string_view bytes) {
  if (bytes.size() < 8 || std::memcmp(bytes.data(), SIGNATURE, 8) != 0) return std::nullopt;
  size_t at = 8;
  std::optional<PngSize> size;
  bool sawData = false;
  // Twelve bytes are the fixed cost of a chunk: length, type and CRC, four each. An IHDR at offset
  // 8 with 13 data bytes therefore puts the next chunk at 8 + 12 + 13 = 33.
  while (at + 12 <= bytes.size()) {
    uint32_t length = ReadBE32(bytes, at);
    // Subtracting is safe from wrap-around because the loop condition guarantees the twelve bytes.
    if (length > bytes.size() - at - 12) return std::nullopt;
    auto type = bytes.substr(at + 4, 4);
    auto typeAndData = bytes.substr(at + 4, 4 + size_t(length));
    if (Crc(typeAndData) != ReadBE32(bytes, at + 8 + length)) return std::nullopt;
    if (!size) {
      if (type != "IHDR" || length != 13) return std::nullopt;
      PngSize s{ReadBE32(bytes, at + 8), ReadBE32(bytes, at + 12)};
      if (s.width == 0 || s.height == 0 || s.width > MAX_SIDE || s.height > MAX_SIDE) return std::nullopt;
      size = s;
    } else if (type == "IDAT") {
      sawData = true;
    } else if (type == "IEND") {
      return sawData ? size : std::nullopt;
    }
    at += 12 + size_t(length);
  }
  return std::nullopt;  // truncated: no IEND
}

}  // namespace Vornek::Quintar::PngCheck
