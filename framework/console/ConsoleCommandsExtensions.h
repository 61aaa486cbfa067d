// Parsers of developer console commands.
#pragma once

#include <string_view>

namespace Vornek::Extensions::ConsoleCommandsExtensions {

// "fps true" / "fps false" (the value in any letter case): true with `state` set. Anything
// else (another first word, "FPS", one word, three words, a non-boolean value): false with
// `state` false.
bool IsShowFpsCommand(std::string_view command, bool& state);

}  // namespace Vornek::Extensions::ConsoleCommandsExtensions
