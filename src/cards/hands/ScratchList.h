#pragma once

#include <cstddef>
#include <memory>

/// A list of small values that stays on the stack for any ordinary number of cards. Every tap runs the recognisers over
/// all poker hands, and a search for the best play runs them hundreds of times, so they do not allocate.
template <class T>
class ScratchList {
public:
    explicit ScratchList(std::size_t most)
        : spill(most > LocalCapacity ? std::make_unique<T[]>(most) : nullptr), items(spill ? spill.get() : local) {}
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    /// No more than the `most` that it was made for.
    void Add(const T& item) { items[count++] = item; }
    void Truncate(int newCount) { count = newCount; }

    int Count() const { return count; }
    T& operator[](int index) const { return items[index]; }
    T* begin() const { return items; }
    T* end() const { return items + count; }

    /// Highest first; equals keep their order.
    template <class Key>
    void SortDescending(Key key) {
        for (int i = 1; i < count; ++i) {
            const T item = items[i];
            int place = i;
            for (; place > 0 && key(items[place - 1]) < key(item); --place) items[place] = items[place - 1];
            items[place] = item;
        }
    }

private:
    static constexpr std::size_t LocalCapacity = 16;

    T local[LocalCapacity];
    std::unique_ptr<T[]> spill;
    T* items;
    int count = 0;
};
