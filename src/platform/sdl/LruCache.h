#pragma once

#include <cstddef>
#include <list>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace lt {

// A map that keeps the entries' total cost within `capacity`, dropping the ones used longest
// ago; every entry costs 1 unless it is given a cost. The newest entry stays even when it alone
// costs more than the capacity.
template <class Key, class Value, class Hash = std::hash<Key>> class LruCache {
public:
    explicit LruCache(size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

    // The entry for the key, now the most recently used; null when absent.
    Value* find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &std::get<1>(*it->second);
    }
    Value& insert(Key key, Value value, size_t cost = 1) {
        if (auto it = index_.find(key); it != index_.end()) {
            const auto entry = it->second;
            total_ -= std::get<2>(*entry);
            index_.erase(it);
            order_.erase(entry);
        }
        order_.emplace_front(std::move(key), std::move(value), cost);
        index_.emplace(std::get<0>(order_.front()), order_.begin());
        total_ += cost;
        while (total_ > capacity_ && order_.size() > 1) {
            total_ -= std::get<2>(order_.back());
            index_.erase(std::get<0>(order_.back()));
            order_.pop_back();
        }
        return std::get<1>(order_.front());
    }
    size_t size() const { return order_.size(); }
    size_t cost() const { return total_; }
    void clear() {
        index_.clear();
        order_.clear();
        total_ = 0;
    }

private:
    using Entry = std::tuple<Key, Value, size_t>; // the key, its value and its cost
    size_t capacity_;
    size_t total_ = 0;
    std::list<Entry> order_; // most recent first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

} // namespace lt
