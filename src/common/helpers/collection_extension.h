// Small operations on lists, arrays and maps. Where there is no item to return, they return a default value.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "common/helpers/debug_text.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace strandix::CollectionExtension {

template <class Collection>
using ItemOf = std::ranges::range_value_t<Collection>;

template <class List>
ItemOf<List> TryGet(const List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : ItemOf<List>();
}

// Every shuffle has a generator of its own, so it does not change what RandomPick draws next.
template <class List>
void Shuffle(List& list) {
    if (std::size(list) < 2) return;
    RandomStream generator(Random::NewSeed());
    for (int left = static_cast<int>(std::size(list)); left > 1; --left) {
        std::swap(list[generator.Range(0, left)], list[left - 1]);
    }
}

template <class List>
ItemOf<List> FirstAfterShuffle(List& list) {
    Shuffle(list);
    return TryGet(list, 0);
}

template <class List>
ItemOf<List> RandomPick(const List& list) {
    return std::empty(list) ? ItemOf<List>() : list[Random::Range(0, static_cast<int>(std::size(list)))];
}

template <class List>
ItemOf<List> FirstThenRemove(List& list) {
    if (list.empty()) return {};
    ItemOf<List> first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

// Moves the first item that matches to the front, keeping the order of the rest.
template <class List, class Predicate>
void MoveToFirst(List& list, Predicate predicate) {
    const auto match = std::ranges::find_if(list, predicate);
    if (match != list.end()) std::rotate(list.begin(), match, std::next(match));
}

// The earliest item with the greatest key, asking each item for its key once. `comparer` tells whether one
// key is less than another. An empty sequence or selector throws.
template <class Sequence, class Selector, class Comparer = std::less<>>
ItemOf<Sequence> MaxBy(const Sequence& source, Selector selector, Comparer comparer = {}) {
    if constexpr (std::is_assignable_v<Selector&, std::nullptr_t>) {
        if (!selector) throw std::invalid_argument("selector");
    }
    auto best = std::begin(source);
    if (best == std::end(source)) throw std::logic_error("Sequence contains no elements");

    auto bestKey = std::invoke(selector, *best);
    for (auto item = std::next(best); item != std::end(source); ++item) {
        auto key = std::invoke(selector, *item);
        if (comparer(bestKey, key)) {
            best = item;
            bestKey = std::move(key);
        }
    }
    return *best;
}

// Likewise, the earliest item with the least key.
template <class Sequence, class Selector, class Comparer = std::less<>>
ItemOf<Sequence> MinBy(const Sequence& source, Selector selector, Comparer comparer = {}) {
    return MaxBy(source, std::move(selector), [&](const auto& a, const auto& b) { return comparer(b, a); });
}

namespace detail {

struct PrintLayout {
    std::string header;
    // Follows every item on a single line.
    std::string_view separator;
    // Closes a listing of one item a line.
    std::string_view footer;
};

template <class Collection, class Describe>
void Print(const Collection& items, bool lineBreak, PrintLayout layout, Describe describe) {
    if (std::ranges::empty(items)) return;
    if (lineBreak) {
        Log::Info("{}", layout.header);
        for (const auto& item : items) Log::Info("{}", describe(item));
        Log::Info("{}", layout.footer);
    } else {
        std::string line = std::move(layout.header);
        for (const auto& item : items) line.append(describe(item)).append(layout.separator);
        Log::Info("{}", line);
    }
}

}  // namespace detail

// Writes a list to the log, on one line or with a line to each item.
template <class List>
void Print(const List& list, bool lineBreak) {
    std::string header = fmt::format("List<{}>: ", TypeName(typeid(ItemOf<List>)));
    detail::Print(list, lineBreak, {std::move(header), ", ", "End list!"}, DebugText<ItemOf<List>>);
}

// Any collection of pairs counts as a map.
template <class Collection>
concept MapLike = requires {
    typename ItemOf<Collection>::second_type;
};

template <MapLike Map>
void Print(const Map& dict, bool lineBreak) {
    using Entry = ItemOf<Map>;
    std::string header = fmt::format("Dictionary<{},{}>: ", TypeName(typeid(typename Entry::first_type)),
                                     TypeName(typeid(typename Entry::second_type)));
    detail::Print(dict, lineBreak, {std::move(header), ";  ", "End dictionary!"},
                  [](const Entry& entry) { return DebugText(entry.first) + ": " + DebugText(entry.second); });
}

}  // namespace strandix::CollectionExtension
