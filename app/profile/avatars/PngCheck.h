// A structural check of PNG bytes: signature, a chunk walk with every CRC verified, IHDR
// first with a sane size, IEND last. The engine draws nothing, so this is the "decode" that
// tells a good avatar file from a truncated or damaged one.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Vornek::Quintar::PngCheck {

struct PngSize {
  uint32_t width = 0;
  uint32_t height = 0;
};

std::optional<PngSize> Inspect(std::string_view bytes);

}  // namespace Vornek::Quintar::PngCheck
