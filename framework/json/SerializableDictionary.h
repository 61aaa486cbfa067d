// A dictionary that asset settings can hold: a thin wrapper over the ordered
// dictionary, written to JSON as an ordinary object of its entries through
// SerializableDictionaryConverterBase.
#pragma once

#include "rx/OrderedDictionary.h"

namespace Vornek::Framework::Json {

template <class TKey, class TValue>
struct SerializableDictionary {
  ::Rx::OrderedDictionary<TKey, TValue> dictionary;

  bool operator==(const SerializableDictionary&) const = default;
};

}  // namespace Vornek::Framework::Json
