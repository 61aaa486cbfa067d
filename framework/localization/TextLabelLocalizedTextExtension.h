// The factories screens bind their labels with: each returns the binding as a disposable
// for the screen to own (AddUnsafe) and dispose with itself.
//
//   AddUnsafe(TextLabelReactiveLocalizedTextExtension::FromReactiveLocalizedText(
//       view.loadingAdsText, "Loading.Ads", data, FormatProgress));
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/localization/LocalizedText.h"
#include "framework/localization/ReactiveLocalizedText.h"

namespace Vornek::Framework::Localization {

namespace TextLabelLocalizedTextExtension {
template <class TData>
std::shared_ptr<::Rx::IDisposable> FromLocalizedText(Engine::ComponentHandle<Engine::UI::Text> textComponent,
                                                     std::string term, TData data,
                                                     typename LocalizedText<TData>::Selector selector = nullptr) {
  return std::make_shared<LocalizedText<TData>>(textComponent, std::move(term), std::move(data), std::move(selector));
}
}  // namespace TextLabelLocalizedTextExtension

namespace TextLabelReactiveLocalizedTextExtension {
// Takes any reactive property (writable or read-only) and binds to its read-only face.
template <class TProperty, class TData = std::remove_cvref_t<decltype(std::declval<const TProperty&>().Value())>>
std::shared_ptr<::Rx::IDisposable> FromReactiveLocalizedText(
    Engine::ComponentHandle<Engine::UI::Text> textComponent, std::string term,
    std::shared_ptr<TProperty> reactiveData, typename ReactiveLocalizedText<TData>::Selector selector = nullptr) {
  std::shared_ptr<::Rx::IReadOnlyReactiveProperty<TData>> data = std::move(reactiveData);
  return std::make_shared<ReactiveLocalizedText<TData>>(textComponent, std::move(term), std::move(data),
                                                        std::move(selector));
}
}  // namespace TextLabelReactiveLocalizedTextExtension

}  // namespace Vornek::Framework::Localization
