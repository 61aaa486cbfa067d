// A live, filtered view over a reactive collection: counts and enumerates the source's
// matching items on every call and passes on the source's add, move and remove events
// for matching items (with the source's indexes). Indexing, replace events and count
// events are not supported for a dynamic filter and fail.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "framework/core/Exceptions.h"
#include "rx/ReactiveCollection.h"

namespace Vornek::Framework::Rx {

template <class T>
class FilteredReadOnlyReactiveCollection : public ::Rx::IReadOnlyReactiveCollection<T> {
 public:
  using Source = std::shared_ptr<::Rx::IReadOnlyReactiveCollection<T>>;
  using Predicate = std::function<bool(const T&)>;

  FilteredReadOnlyReactiveCollection(Source source, Predicate filterPredicate)
      : _source(std::move(source)), _filterPredicate(std::move(filterPredicate)) {
    if (!_source) throw ArgumentNullException("source");
    if (!_filterPredicate) throw ArgumentNullException("filterPredicate");
  }

  std::size_t Count() const override {
    std::size_t count = 0;
    _source->ForEach([&](const T& item) {
      if (_filterPredicate(item)) ++count;
    });
    return count;
  }
  const T& operator[](std::size_t) const override {
    throw InvalidOperationException("Index operation don't support for dynamic filter.");
  }
  void ForEach(const std::function<void(const T&)>& f) const override {
    _source->ForEach([&](const T& item) {
      if (_filterPredicate(item)) f(item);
    });
  }
  std::vector<T> ToVector() const {
    std::vector<T> out;
    ForEach([&](const T& item) { out.push_back(item); });
    return out;
  }

  ::Rx::ObservablePtr<::Rx::CollectionAddEvent<T>> ObserveAdd() override {
    return _source->ObserveAdd()->Where([p = _filterPredicate](const auto& e) { return p(e.Value); });
  }
  ::Rx::ObservablePtr<std::size_t> ObserveCountChanged(bool = false) override {
    throw InvalidOperationException("Observe of count changed operation don't support for dynamic filter.");
  }
  ::Rx::ObservablePtr<::Rx::CollectionMoveEvent<T>> ObserveMove() override {
    return _source->ObserveMove()->Where([p = _filterPredicate](const auto& e) { return p(e.Value); });
  }
  ::Rx::ObservablePtr<::Rx::CollectionRemoveEvent<T>> ObserveRemove() override {
    return _source->ObserveRemove()->Where([p = _filterPredicate](const auto& e) { return p(e.Value); });
  }
  ::Rx::ObservablePtr<::Rx::CollectionReplaceEvent<T>> ObserveReplace() override {
    throw InvalidOperationException("Observe of replace operation don't support for dynamic filter.");
  }
  ::Rx::ObservablePtr<::Rx::Unit> ObserveReset() override { return _source->ObserveReset(); }

 private:
  Source _source;
  Predicate _filterPredicate;
};

}  // namespace Vornek::Framework::Rx
