#pragma once
// OrderedDictionary<K, V>: a hash dictionary that enumerates in insertion order. The
// one dictionary type for every map whose order can show (JSON objects, caches, UI
// rows). Replacing a value keeps its place; a removed key added again goes last.
// O(1) lookup, insertion and removal; iterators stay valid until their entry is removed.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Rx {

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class OrderedDictionary {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedDictionary() = default;
  OrderedDictionary(std::initializer_list<value_type> items) {
    for (const auto& item : items) Set(item.first, item.second);
  }
  OrderedDictionary(const OrderedDictionary& other) : entries_(other.entries_) { Reindex(); }
  OrderedDictionary& operator=(const OrderedDictionary& other) {
    if (this != &other) {
      // Copied, then swapped in: list assignment would assign the const keys in place.
      std::list<value_type> copy(other.entries_);
      entries_.swap(copy);
      Reindex();
    }
    return *this;
  }
  // std::list keeps its nodes on move, so the index stays valid.
  OrderedDictionary(OrderedDictionary&&) noexcept = default;
  OrderedDictionary& operator=(OrderedDictionary&&) noexcept = default;

  std::size_t Count() const { return entries_.size(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool ContainsKey(const K& key) const { return index_.find(key) != index_.end(); }

  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &it->second->second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &it->second->second;
  }
  bool TryGetValue(const K& key, V& out) const {
    const V* found = Find(key);
    if (!found) return false;
    out = *found;
    return true;
  }
  // Throws std::out_of_range for a missing key.
  const V& At(const K& key) const {
    const V* found = Find(key);
    if (!found) throw std::out_of_range("OrderedDictionary: key not found");
    return *found;
  }
  V& At(const K& key) { return const_cast<V&>(std::as_const(*this).At(key)); }

  // Adds a default value at the end when the key is missing.
  V& operator[](const K& key) {
    if (V* found = Find(key)) return *found;
    return Append(key, V{})->second;
  }

  // Adds at the end; false (and no change) when the key exists.
  bool TryAdd(const K& key, V value) {
    if (ContainsKey(key)) return false;
    Append(key, std::move(value));
    return true;
  }
  // Adds at the end; throws std::invalid_argument when the key exists.
  void Add(const K& key, V value) {
    if (!TryAdd(key, std::move(value)))
      throw std::invalid_argument("OrderedDictionary: an item with the same key has already been added");
  }
  // Replaces in place, or adds at the end.
  void Set(const K& key, V value) {
    if (V* found = Find(key))
      *found = std::move(value);
    else
      Append(key, std::move(value));
  }

  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    auto entry = it->second;
    index_.erase(it);
    entries_.erase(entry);
    return true;
  }
  iterator erase(iterator pos) {
    index_.erase(pos->first);
    return entries_.erase(pos);
  }

  void Clear() {
    index_.clear();
    entries_.clear();
  }

  // Same keys with equal values; order does not matter, as for any dictionary.
  friend bool operator==(const OrderedDictionary& a, const OrderedDictionary& b) {
    if (a.Count() != b.Count()) return false;
    for (const auto& [key, value] : a) {
      const V* other = b.Find(key);
      if (!other || !(*other == value)) return false;
    }
    return true;
  }

 private:
  iterator Append(const K& key, V value) {
    auto it = entries_.emplace(entries_.end(), key, std::move(value));
    index_.emplace(key, it);
    return it;
  }
  void Reindex() {
    index_.clear();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) index_.emplace(it->first, it);
  }

  std::list<value_type> entries_;
  std::unordered_map<K, iterator, Hash, KeyEqual> index_;
};

}  // namespace Rx
