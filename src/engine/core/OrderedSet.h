#pragma once

#include <algorithm>
#include <unordered_set>
#include <vector>

/// A set that is walked in insertion order. Walk a copy of `Items()` when the set may change meanwhile.
template <class T> class OrderedSet {
public:
    /// False when it was there already.
    bool Add(const T& item) {
        if (!_members.insert(item).second) return false;
        _items.push_back(item);
        return true;
    }
    bool Remove(const T& item) {
        if (!_members.erase(item)) return false;
        _items.erase(std::find(_items.begin(), _items.end(), item));
        return true;
    }
    void Clear() {
        _members.clear();
        _items.clear();
    }
    bool Contains(const T& item) const { return _members.contains(item); }
    const std::vector<T>& Items() const { return _items; }

    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<T> _items;
    std::unordered_set<T> _members;
};
