// The developer console's command descriptions (an asset of the content storage): text for
// developers only, which the root hands to the console; no code reads the lines.
#pragma once

#include <string>
#include <vector>

namespace Vornek::Framework::Console {

struct CommandsDescriptionData {
  std::vector<std::string> commandsDescription;
  bool operator==(const CommandsDescriptionData&) const = default;
};

}  // namespace Vornek::Framework::Console
