// Small reactive helpers: a cancellable delayed call on the main thread, a plain
// dictionary mirrored from a reactive one, and a filtered view over a collection.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <tuple>

#include "framework/core/FilteredReadOnlyReactiveCollection.h"
#include "rx/Disposable.h"
#include "rx/OrderedDictionary.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveDictionary.h"

namespace Vornek::Framework::Rx::Extensions::ReactiveExtensions {

// Zero or negative delay: calls now and returns null. Otherwise a one-shot game-time
// timer on the main thread; disposing the returned subscription cancels the call.
::Rx::DisposablePtr DelayedCall(std::function<void()> action, std::chrono::duration<double> delay);
::Rx::DisposablePtr DelayedCall(std::function<void()> action, float delaySec);

template <class K, class V>
using CachedDictionary = std::tuple<std::shared_ptr<::Rx::OrderedDictionary<K, V>>, ::Rx::DisposablePtr, ::Rx::DisposablePtr>;

// Copies the current pairs, then follows additions and removals (not replacements or a
// clear). The caller owns the two subscriptions.
template <class K, class V>
CachedDictionary<K, V> CreateCachedDictionary(::Rx::IReadOnlyReactiveDictionary<K, V>& reactiveDictionary) {
  auto copy = std::make_shared<::Rx::OrderedDictionary<K, V>>();
  reactiveDictionary.ForEach([&](const K& key, const V& value) { copy->Set(key, value); });
  std::weak_ptr<::Rx::OrderedDictionary<K, V>> weak = copy;
  auto added = reactiveDictionary.ObserveAdd()->Subscribe([weak](const ::Rx::DictionaryAddEvent<K, V>& e) {
    if (auto dict = weak.lock()) dict->Set(e.Key, e.Value);
  });
  auto removed = reactiveDictionary.ObserveRemove()->Subscribe([weak](const ::Rx::DictionaryRemoveEvent<K, V>& e) {
    if (auto dict = weak.lock()) dict->Remove(e.Key);
  });
  return {copy, added, removed};
}

template <class T, class Predicate>
std::shared_ptr<::Rx::IReadOnlyReactiveCollection<T>> Where(std::shared_ptr<::Rx::IReadOnlyReactiveCollection<T>> source,
                                                            Predicate predicate) {
  return std::make_shared<FilteredReadOnlyReactiveCollection<T>>(std::move(source),
                                                                 std::function<bool(const T&)>(std::move(predicate)));
}
template <class T, class Predicate>
std::shared_ptr<::Rx::IReadOnlyReactiveCollection<T>> Where(std::shared_ptr<::Rx::ReactiveCollection<T>> source,
                                                            Predicate predicate) {
  return Where<T>(std::shared_ptr<::Rx::IReadOnlyReactiveCollection<T>>(std::move(source)), std::move(predicate));
}

}  // namespace Vornek::Framework::Rx::Extensions::ReactiveExtensions

namespace Vornek::Framework::Rx::Extensions {
using namespace ReactiveExtensions;
}
