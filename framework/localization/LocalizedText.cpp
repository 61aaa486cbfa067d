/*
 * Writes a label's text for both the fixed and the reactive binding, with the data already
 * captured in `select`.
 */
#include "framework/localization/LocalizedText.h"

#include "framework/core/Debug.h"

namespace Vornek::Framework::Localization::detail {

void WriteLabel(Engine::UI::Text* label, std::string_view term, const std::string& translation,
                const std::function<std::string()>& select) {
  if (!label) return;
  if (!select) {
    label->SetText(translation);
    return;
  }
  try {
    // The text is built before SetText is entered, so a throwing `select` leaves the old text
    // until the handler replaces it.
    label->SetText(select());
  } catch (const std::exception& ex) {
    Debug::LogError("Localization: the text of \"" + std::string(term) + "\" cannot be built (" +
                    Debug::ExceptionText(ex) + "), its translation is shown as it is");
    label->SetText(translation);
  }
}

}  // namespace Vornek::Framework::Localization::detail
