#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/language.h"
#include "core/table.h"
#include "engine/base/strings.h"

/// A table whose rows have each been parsed, once, into a `Value`. It iterates as (id, value) in file order.
template <class Value>
class Catalogue {
public:
    Catalogue() = default;

    /// Reads a table such as "CSV/Item"; `parse` turns each of its `Row`s into a `Value`.
    template <class Parse>
    Catalogue(std::string_view resource, Parse parse) {
        for (const Row& row : DataManager::LoadCSV(resource)) {
            index_.emplace(row.key(), entries_.size());
            entries_.emplace_back(row.key(), parse(row));
        }
    }

    /// Null for an unknown id.
    const Value* Find(std::string_view id) const {
        const auto found = index_.find(id);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    /// An unknown id gives a default value, so the defaults of `Value` are the catalogue's fallbacks.
    const Value& operator[](std::string_view id) const {
        const Value* value = Find(id);
        return value ? *value : fallback_;
    }
    bool Contains(std::string_view id) const { return index_.contains(id); }

    /// The ids of the rows that pass the test, in file order.
    template <class Test>
    std::vector<std::string> IdsWhere(Test passes) const {
        std::vector<std::string> ids;
        for (const auto& [id, value] : entries_) {
            if (passes(value)) ids.push_back(id);
        }
        return ids;
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    std::vector<std::pair<std::string, Value>> entries_;
    StringMap<std::size_t> index_;
    Value fallback_{};
};

/// A row's text in the player's language: tables hold the Chinese, and the English is under a key of its own.
inline std::string RowText(const std::string& chinese, std::string_view english_key) {
    return Language::IsEnglish() ? Language::GetWord(english_key) : chinese;
}
