#pragma once

#include <cstddef>
#include <initializer_list>
#include <list>
#include <string>
#include <string_view>
#include <utility>

// A small map from text to Value that keeps the order of insertion, as save files do. References to values stay
// valid until their entry is removed. Lookups walk the entries; tables have an index of their own.
template <class Value>
class Dictionary {
public:
    using Entry = std::pair<std::string, Value>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries) : entries_(entries) {}

    // Null when the key is missing.
    const Value* Find(std::string_view key) const {
        for (const Entry& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Value* Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    Value ValueOr(std::string_view key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    // Adds a default value when the key is missing.
    Value& operator[](std::string_view key) {
        Value* value = Find(key);
        return value ? *value : Append(key, Value{});
    }

    // Adds an entry whose key the caller knows to be new.
    Value& Append(std::string_view key, Value value) {
        return entries_.emplace_back(std::string(key), std::move(value)).second;
    }

    bool Remove(std::string_view key) {
        return entries_.remove_if([key](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const Dictionary&) const = default;

private:
    std::list<Entry> entries_;
};
