#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

/// The "Reference" functions are for lists of Refs or pointers, whose equality is their identity.
namespace Corvantis::ListExtensions {

/// -1 when it is absent.
template <class T>
int IndexOfReference(const std::vector<T>& list, const std::type_identity_t<T>& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class T>
bool ContainsReference(const std::vector<T>& list, const std::type_identity_t<T>& item) {
    return IndexOfReference(list, item) >= 0;
}

/// Keeps the order of the rest.
template <class T>
bool RemoveReference(std::vector<T>& list, const std::type_identity_t<T>& item) {
    const int index = IndexOfReference(list, item);
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}

/// Moves the last element into the gap. Throws for an index outside the list.
template <class T>
bool FastRemoveAt(std::vector<T>& list, size_t index) {
    T& gap = list.at(index);
    if (&gap != &list.back()) gap = std::move(list.back());
    list.pop_back();
    return true;
}

template <class T>
bool FastRemove(std::vector<T>& list, const std::type_identity_t<T>& item) {
    const int index = IndexOfReference(list, item);
    return index >= 0 && FastRemoveAt(list, index);
}

template <class T>
bool FastRemoveReference(std::vector<T>& list, const std::type_identity_t<T>& item) {
    return FastRemove(list, item);
}

template <class T>
void EnsureCapacity(std::vector<T>& list, int capacity) {
    list.reserve(std::max(capacity, 0));
}

/// Fisher-Yates, with the draws of a RandomSource.
template <class T>
void Shuffle(std::vector<T>& list, auto& random) {
    for (int remaining = static_cast<int>(list.size()); remaining > 1; --remaining) {
        std::swap(list.at(random.Range(0, remaining)), list[remaining - 1]);
    }
}

/// Sorts `length` items from `index` on by the keys beside them, moving both. Up to 128 of them keep the order of equal
/// keys; the standard library's sort would leave that to the compiler's vendor.
template <class T, class Key>
void SortBy(std::vector<T>& items, std::vector<Key>& keys, int index, int length) {
    if (index < 0 || length < 0 || std::ssize(items) - length < index || std::ssize(keys) - index < length) {
        throw std::invalid_argument("Invalid start index or number of elements");
    }
    const auto exchange = [&](int a, int b) {
        std::swap(items[a], items[b]);
        std::swap(keys[a], keys[b]);
    };
    const auto quicksort = [&](const auto& self, int start, int end) -> void {
        if (start >= end) return;
        int pivot = start;
        for (int at = start; at < end; ++at) {
            if (!(keys[end] < keys[at])) exchange(at, pivot++);
        }
        exchange(pivot, end);
        self(self, start, pivot - 1);
        self(self, pivot + 1, end);
    };

    constexpr int longestForInsertionSort = 128;
    if (length > longestForInsertionSort) return quicksort(quicksort, index, index + length - 1);
    for (int next = index + 1; next < index + length; ++next) {
        for (int at = next; at > index && keys[at] < keys[at - 1]; --at) exchange(at - 1, at);
    }
}

template <class T, class Key>
void SortBy(std::vector<T>& items, std::vector<Key>& keys) {
    if (items.size() != keys.size()) {
        throw std::invalid_argument(
            "The keys array does not contain the same number of elements as the array to be sorted");
    }
    SortBy(items, keys, 0, static_cast<int>(items.size()));
}

}
