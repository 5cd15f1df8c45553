/*
 * Keeps the entries in a list, for their order, and a hash index from each key to its list node,
 * for lookup. Every change must touch both. List nodes never move, so the iterators in the index
 * stay valid while other entries come and go.
 */
#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>

/// A map that is walked in insertion order. Its values keep their addresses.
template <class Key, class Value> class OrderedMap {
public:
    OrderedMap() = default;
    // The index cannot be copied, since its iterators point into the other map's list; adding the
    // entries one by one builds a new index in the same order.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) (*this)[key] = value;
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    Value& operator[](const Key& key) {
        auto [found, isNew] = _index.try_emplace(key);
        if (isNew) found->second = _entries.emplace(_entries.end(), key, Value{});
        return found->second->second;
    }
    /// Null when the key is absent.
    Value* Find(const Key& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const Key& key) const { return _index.contains(key); }
    bool Remove(const Key& key) {
        // The extracted node keeps the list iterator readable after the key has left the index.
        const auto node = _index.extract(key);
        if (node) _entries.erase(node.mapped());
        return !node.empty();
    }
    void Clear() { *this = {}; }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    using Entries = std::list<std::pair<const Key, Value>>;
    Entries _entries;
    std::unordered_map<Key, typename Entries::iterator> _index;
};
