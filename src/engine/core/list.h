#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <type_traits>
#include <vector>

namespace engine {

[[noreturn]] void throwOutOfRange(std::ptrdiff_t index, std::size_t size);

/// `std::vector<bool>` has no addressable elements, which type descriptions need.
template <class T>
using ListStorage = std::conditional_t<std::is_same_v<T, bool>, std::deque<T>, std::vector<T>>;

/// A vector for indexes that come from scene data or saves: one out of range throws.
template <class T>
class List : public ListStorage<T> {
    using Base = ListStorage<T>;

public:
    using Base::Base;
    List(Base items) : Base(std::move(items)) {}

    T& operator[](std::ptrdiff_t index) { return Base::operator[](checked(index)); }
    const T& operator[](std::ptrdiff_t index) const { return Base::operator[](checked(index)); }

    int count() const { return static_cast<int>(this->size()); }
    bool hasIndex(std::ptrdiff_t index) const { return index >= 0 && index < count(); }

    /// -1 when the list does not hold `item`.
    template <class U>
    int indexOf(const U& item) const {
        auto found = std::find(this->begin(), this->end(), item);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }

    template <class U>
    bool contains(const U& item) const {
        return indexOf(item) >= 0;
    }

    void removeAt(std::ptrdiff_t index) { this->erase(this->begin() + checked(index)); }

    /// Removes the first element equal to `item` and tells whether there was one.
    template <class U>
    bool remove(const U& item) {
        int index = indexOf(item);
        if (index >= 0) removeAt(index);
        return index >= 0;
    }

private:
    std::ptrdiff_t checked(std::ptrdiff_t index) const {
        if (!hasIndex(index)) throwOutOfRange(index, this->size());
        return index;
    }
};

}  // namespace engine
