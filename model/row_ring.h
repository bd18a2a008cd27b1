// A grid's rows in a ring of row handles: finding row r is one add, one mask and one load, and
// a row inserted or deleted at either end moves no other handle (one in the middle moves the
// handles on its shorter side, as a deque does).
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

namespace gridgadget {

template <class Row>
class RowRing {
    template <class Ring, class Value>
    class Iterator {
      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        Iterator() = default;
        Iterator(Ring* ring, size_t at) : ring_(ring), at_(at) {}
        // A row iterator is also a read-only one.
        template <class OtherRing, class OtherValue>
        requires(std::is_const_v<Value> && !std::is_const_v<OtherValue>)
            Iterator(const Iterator<OtherRing, OtherValue>& other)
            : ring_(other.RingOf()), at_(other.Index()) {}
        reference operator*() const { return (*ring_)[at_]; }
        pointer operator->() const { return &(*ring_)[at_]; }
        reference operator[](difference_type n) const { return (*ring_)[at_ + n]; }
        Iterator& operator++() { return ++at_, *this; }
        Iterator& operator--() { return --at_, *this; }
        Iterator operator++(int) { return {ring_, at_++}; }
        Iterator operator--(int) { return {ring_, at_--}; }
        Iterator& operator+=(difference_type n) { return at_ += n, *this; }
        Iterator& operator-=(difference_type n) { return at_ -= n, *this; }
        friend Iterator operator+(Iterator i, difference_type n) { return i += n; }
        friend Iterator operator+(difference_type n, Iterator i) { return i += n; }
        friend Iterator operator-(Iterator i, difference_type n) { return i -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) {
            return static_cast<difference_type>(a.at_) - static_cast<difference_type>(b.at_);
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }
        friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.at_ <=> b.at_; }
        size_t Index() const { return at_; }
        Ring* RingOf() const { return ring_; }

      private:
        Ring* ring_ = nullptr;
        size_t at_ = 0;
    };

  public:
    using value_type = Row;
    using iterator = Iterator<RowRing, Row>;
    using const_iterator = Iterator<const RowRing, const Row>;

    RowRing() = default;
    RowRing(RowRing&& other) noexcept { swap(other); }
    RowRing& operator=(RowRing&& other) noexcept {
        RowRing gone(std::move(other));
        swap(gone);
        return *this;
    }
    RowRing(const RowRing&) = delete;
    RowRing& operator=(const RowRing&) = delete;
    ~RowRing() {
        clear();
        if (slots_) std::allocator<Row>().deallocate(slots_, mask_ + 1);
    }

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    Row& operator[](size_t i) { return slots_[(head_ + i) & mask_]; }
    const Row& operator[](size_t i) const { return slots_[(head_ + i) & mask_]; }
    Row& front() { return (*this)[0]; }
    Row& back() { return (*this)[count_ - 1]; }
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, count_}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count_}; }

    // Room for n rows without a move of the ring.
    void reserve(size_t n) {
        if (slots_ == nullptr || n > mask_ + 1) Regrow(n);
    }
    void push_back(Row&& row) { insert(end(), std::move(row)); }
    void push_front(Row&& row) { insert(begin(), std::move(row)); }
    void pop_front() { erase(begin()); }
    void pop_back() { erase(end() - 1); }
    // Inserts before `at`; the handles on the side nearer an end move one place outwards. The
    // row may be one of the ring's own (push_back(std::move(front()))): it is taken out before
    // anything moves.
    iterator insert(const_iterator at, Row&& row) {
        size_t p = at.Index();
        Row held(std::move(row));
        if (count_ == Capacity()) Regrow(count_ + 1);
        if (p < count_ / 2) {
            head_ = (head_ - 1) & mask_;
            ++count_;
            ::new (static_cast<void*>(&(*this)[0])) Row(std::move(p == 0 ? held : (*this)[1]));
            for (size_t i = 1; i < p; ++i) (*this)[i] = std::move((*this)[i + 1]);
            if (p > 0) (*this)[p] = std::move(held);
        } else {
            size_t last = count_++;
            if (p == last) {
                ::new (static_cast<void*>(&(*this)[last])) Row(std::move(held));
            } else {
                ::new (static_cast<void*>(&(*this)[last])) Row(std::move((*this)[last - 1]));
                for (size_t i = last - 1; i > p; --i) (*this)[i] = std::move((*this)[i - 1]);
                (*this)[p] = std::move(held);
            }
        }
        return {this, p};
    }
    // Removes the row at `at`; the handles on its shorter side close the gap.
    iterator erase(const_iterator at) {
        size_t p = at.Index();
        if (p < count_ / 2) {
            for (size_t i = p; i > 0; --i) (*this)[i] = std::move((*this)[i - 1]);
            (*this)[0].~Row();
            head_ = (head_ + 1) & mask_;
        } else {
            for (size_t i = p; i + 1 < count_; ++i) (*this)[i] = std::move((*this)[i + 1]);
            (*this)[count_ - 1].~Row();
        }
        --count_;
        return {this, p};
    }
    void clear() {
        for (size_t i = 0; i < count_; ++i) (*this)[i].~Row();
        count_ = 0;
        head_ = 0;
    }
    void swap(RowRing& other) noexcept {
        std::swap(slots_, other.slots_);
        std::swap(mask_, other.mask_);
        std::swap(head_, other.head_);
        std::swap(count_, other.count_);
    }

  private:
    static constexpr size_t kFirstCapacity = 16;
    size_t Capacity() const { return slots_ ? mask_ + 1 : 0; }
    // Moves the rows, in order, to a ring of a power of two at least n places.
    void Regrow(size_t n) {
        size_t capacity = kFirstCapacity;
        while (capacity < n) capacity *= 2;
        Row* room = std::allocator<Row>().allocate(capacity);
        for (size_t i = 0; i < count_; ++i) {
            ::new (static_cast<void*>(room + i)) Row(std::move((*this)[i]));
            (*this)[i].~Row();
        }
        if (slots_) std::allocator<Row>().deallocate(slots_, mask_ + 1);
        slots_ = room;
        mask_ = capacity - 1;
        head_ = 0;
    }

    Row* slots_ = nullptr;
    size_t mask_ = 0;  // capacity - 1, a power of two less one once there is storage
    size_t head_ = 0;  // the place of row 0
    size_t count_ = 0;
};

}  // namespace gridgadget
