// An ordered list of sparse attribute records (column or row records) keyed by (grid, index),
// with the list cursor as a one-entry cache and a hash index of the first record of each key,
// so that lookups are O(1) however many records all grids hold.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace gridgadget {

template <class Record>
class AttributeList {
  public:
    // The first record in list order with this key, made current; nullptr when none (the last
    // record is then current, as after a scan that found nothing).
    Record* Find(int32_t grid, int32_t index) {
        if (records_.empty()) return nullptr;
        if (current_ >= 0 && Matches(*records_[current_], grid, index))
            return records_[current_].get();
        Reindex();
        auto it = first_.find(Key(grid, index));
        if (it == first_.end()) {
            current_ = static_cast<int>(records_.size()) - 1;
            return nullptr;
        }
        current_ = it->second;
        return records_[current_].get();
    }

    // The record of this key, appended when there is none.
    Record& Ensure(int32_t grid, int32_t index) {
        if (Record* found = Find(grid, index)) return *found;
        auto record = std::make_unique<Record>();
        record->grid = grid;
        record->SetIndex(index);
        records_.push_back(std::move(record));
        current_ = static_cast<int>(records_.size()) - 1;
        if (!dirty_) first_.emplace(Key(grid, index), current_);
        return *records_.back();
    }

    Record* Current() { return current_ >= 0 ? records_[current_].get() : nullptr; }

    // Adds delta to the index of every record of grid for which moves(index) holds.
    void Shift(int32_t grid, const std::function<bool(int32_t)>& moves, int32_t delta) {
        for (auto& record : records_)
            if (record->grid == grid && moves(record->Index())) {
                record->SetIndex(record->Index() + delta);
                dirty_ = true;
            }
    }

    // Drops the records of one index of grid.
    void Remove(int32_t grid, int32_t index) {
        size_t before = records_.size();
        std::erase_if(records_, [&](const auto& r) { return Matches(*r, grid, index); });
        if (records_.size() == before) return;
        current_ = -1;
        dirty_ = true;
    }

    void RemoveGrid(int32_t grid) {
        std::erase_if(records_, [grid](const auto& r) { return r->grid == grid; });
        current_ = -1;
        dirty_ = true;
    }

    void Clear() {
        records_.clear();
        first_.clear();
        current_ = -1;
        dirty_ = false;
    }

    // Every record in list order.
    template <class Visit>
    void ForEach(Visit visit) {
        for (auto& record : records_) visit(*record);
    }
    size_t Count() const { return records_.size(); }

  private:
    static uint64_t Key(int32_t grid, int32_t index) {
        return (uint64_t{static_cast<uint32_t>(grid)} << 32) | static_cast<uint32_t>(index);
    }
    static bool Matches(const Record& r, int32_t grid, int32_t index) {
        return r.grid == grid && r.Index() == index;
    }
    void Reindex() {
        if (!dirty_) return;
        first_.clear();
        for (int i = 0; i < static_cast<int>(records_.size()); ++i)
            first_.emplace(Key(records_[i]->grid, records_[i]->Index()), i);
        dirty_ = false;
    }

    std::vector<std::unique_ptr<Record>> records_;
    std::unordered_map<uint64_t, int> first_;
    int current_ = -1;  // -1 = before the first record
    bool dirty_ = false;
};

}  // namespace gridgadget
