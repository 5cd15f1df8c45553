/*
 * Offers helpers that rename a map's key and shuffle a vector in place.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Quillon::Tools::Arrays::ArrayTools {

/// Throws when `fromKey` is absent.
template <class Map> void RenameKey(Map& dictionary, typename Map::key_type fromKey, typename Map::key_type toKey) {
    // Taken out before the erase, so renaming a key to itself keeps its value. A value already
    // stored under `toKey` is overwritten.
    auto value = std::move(dictionary.at(fromKey));
    dictionary.erase(fromKey);
    dictionary.insert_or_assign(std::move(toKey), std::move(value));
}

template <class T> void Shuffle(std::vector<T>& list) {
    const int count = int(list.size());
    // Each place swaps with a random one from itself onward, which relies on `Range` leaving out
    // its upper bound. With three elements, `i` is 0 and then 1, drawing from 0 to 2 and then from
    // 1 to 2.
    for (int i = 0; i + 1 < count; ++i) std::swap(list[size_t(i)], list[size_t(Random::Range(i, count))]);
}

} // namespace Quillon::Tools::Arrays::ArrayTools
