// Maps an avatar key (an absolute URL that comes from the server) to its file below the
// avatar cache folder: the URL's path, then ".png". Keys come from outside, so a key whose
// path could climb out of the folder or alias another file is refused, not repaired:
// "." / ".." segments (also percent-encoded), backslashes, encoded slashes, control bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vornek::Quintar::AvatarCachePath {

// The cache-relative file ("avatars/a1.png.png") of a key, or nullopt when the key is not
// an absolute URL or its path is refused.
std::optional<std::string> ForKey(std::string_view key);

}  // namespace Vornek::Quintar::AvatarCachePath
