// JSON kept as unparsed text (a game's tuning handed on to the game host). Empty
// text stands for JSON null.
#pragma once

#include <string>

namespace Vornek::Framework::Json {

struct RawJson {
  std::string text;

  bool IsNull() const { return text.empty() || text == "null"; }
  bool operator==(const RawJson&) const = default;
};

}  // namespace Vornek::Framework::Json
