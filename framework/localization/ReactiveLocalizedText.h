// ReactiveLocalizedText<TData>: a LocalizedText whose data is a reactive property. A
// language change translates the term again and rebuilds with the property's current
// value; a change of the property rebuilds from the last translation without translating
// again. Disposing ends both.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/ui/Text.h"
#include "framework/core/Exceptions.h"
#include "framework/localization/LocalizationChange.h"
#include "framework/localization/LocalizedText.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Framework::Localization {

template <class TData>
class ReactiveLocalizedText final : public ::Rx::IDisposable {
 public:
  using Selector = std::function<std::string(const std::string& translation, const TData& data)>;

  ReactiveLocalizedText(Engine::ComponentHandle<Engine::UI::Text> textComponent, std::string term,
                        std::shared_ptr<::Rx::IReadOnlyReactiveProperty<TData>> reactiveData,
                        Selector selector = nullptr)
      : _textComponent(textComponent),
        _term(std::move(term)),
        _reactiveData(std::move(reactiveData)),
        _selector(std::move(selector)) {
    if (!_reactiveData) throw ArgumentNullException("reactiveData");
    _localizedString = TranslateForDisplay(_term);
    Rebuild(_reactiveData->Value());
    // Subscribed by this binding and ended by its Dispose, so `this` outlives it.
    _reactiveDataSubscribe = _reactiveData->Skip(1)->Subscribe([this](const TData& value) { Rebuild(value); });
    _change.emplace([this] {
      _localizedString = TranslateForDisplay(_term);
      Rebuild(_reactiveData->Value());
    });
  }
  ~ReactiveLocalizedText() override { Dispose(); }

  void Dispose() override {
    _change.reset();
    if (auto subscription = std::exchange(_reactiveDataSubscribe, nullptr)) subscription->Dispose();
  }

 private:
  void Rebuild(const TData& value) {
    std::function<std::string()> select;
    if (_selector) select = [&] { return _selector(_localizedString, value); };
    detail::WriteLabel(_textComponent.Get(), _term, _localizedString, select);
  }

  Engine::ComponentHandle<Engine::UI::Text> _textComponent;
  std::string _term;
  std::shared_ptr<::Rx::IReadOnlyReactiveProperty<TData>> _reactiveData;
  Selector _selector;
  ::Rx::DisposablePtr _reactiveDataSubscribe;
  std::string _localizedString;
  std::optional<LocalizationChange> _change;
};

}  // namespace Vornek::Framework::Localization
