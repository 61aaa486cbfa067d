/*
 * Reads the byte length for the log before text is moved away.
 */
#include "sdk/clipboard/Clipboard.h"

namespace Sdk {

void Clipboard::SetText(std::string text) {
  calls_.Record("SetText", static_cast<int64_t>(text.size()));
  text_ = std::move(text);
}

}  // namespace Sdk
