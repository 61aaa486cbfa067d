/*
 * Splits a console line into words and recognises the two-word FPS switch.
 */
#include "framework/console/ConsoleCommandsExtensions.h"

#include "framework/text/Ascii.h"

namespace Vornek::Extensions::ConsoleCommandsExtensions {

bool IsShowFpsCommand(std::string_view command, bool& state) {
  using Vornek::Framework::Text::EqualsIgnoreCase;
  state = false;
  const auto words = Vornek::Framework::Text::SplitAt(command, ' ');
  if (words.size() != 2 || words[0] != "fps") return false;
  if (EqualsIgnoreCase(words[1], "true")) {
    state = true;
    return true;
  }
  // The result tells whether the command was recognised, not its value: "fps false" returns true
  // with state false, "fps 1" returns false.
  return EqualsIgnoreCase(words[1], "false");
}

}  // namespace Vornek::Extensions::ConsoleCommandsExtensions
