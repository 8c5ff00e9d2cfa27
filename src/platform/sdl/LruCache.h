#pragma once

#include <list>
#include <unordered_map>
#include <utility>

namespace lt {

// A map that keeps at most `capacity` entries, dropping the one used longest ago.
template <class Key, class Value, class Hash = std::hash<Key>> class LruCache {
public:
    explicit LruCache(size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

    // The entry for the key, now the most recently used; null when absent.
    Value* find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }
    Value& insert(Key key, Value value) {
        if (Value* existing = find(key)) return *existing = std::move(value);
        order_.emplace_front(std::move(key), std::move(value));
        index_.emplace(order_.front().first, order_.begin());
        if (order_.size() > capacity_) {
            index_.erase(order_.back().first);
            order_.pop_back();
        }
        return order_.front().second;
    }
    size_t size() const { return order_.size(); }
    void clear() {
        index_.clear();
        order_.clear();
    }

private:
    size_t capacity_;
    std::list<std::pair<Key, Value>> order_; // most recent first
    std::unordered_map<Key, typename std::list<std::pair<Key, Value>>::iterator, Hash> index_;
};

} // namespace lt
