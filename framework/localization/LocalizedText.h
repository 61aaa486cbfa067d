// LocalizedText<TData>: keeps a text label showing a term in the current language: the
// translation, or selector(translation, data) when a selector is given, written at once
// and again on every language change until disposed. A selector that throws (a translation
// whose format does not fit the data) is logged and the bare translation is shown.
//
//   AddUnsafe(TextLabelLocalizedTextExtension::FromLocalizedText(label, "StartOptions.Players", 100u,
//       [](const std::string& text, const uint32_t& n) { return Formatter::Format(text, n); }));
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationChange.h"
#include "rx/Disposable.h"

namespace Vornek::Framework::Localization {

namespace detail {
// Sets the label (when it still exists) to selector(translation, data) or the translation.
void WriteLabel(Engine::UI::Text* label, std::string_view term, const std::string& translation,
                const std::function<std::string()>& select);
}  // namespace detail

template <class TData>
class LocalizedText final : public ::Rx::IDisposable {
 public:
  using Selector = std::function<std::string(const std::string& translation, const TData& data)>;

  LocalizedText(Engine::ComponentHandle<Engine::UI::Text> textComponent, std::string term, TData data,
                Selector selector = nullptr)
      : _textComponent(textComponent), _term(std::move(term)), _data(std::move(data)), _selector(std::move(selector)) {
    Render();
    _change.emplace([this] { Render(); });
  }

  void Dispose() override { _change.reset(); }

 private:
  void Render() {
    const std::string translation = TranslateForDisplay(_term);
    std::function<std::string()> select;
    if (_selector) select = [&] { return _selector(translation, _data); };
    detail::WriteLabel(_textComponent.Get(), _term, translation, select);
  }

  Engine::ComponentHandle<Engine::UI::Text> _textComponent;
  std::string _term;
  TData _data;
  Selector _selector;
  std::optional<LocalizationChange> _change;
};

}  // namespace Vornek::Framework::Localization
