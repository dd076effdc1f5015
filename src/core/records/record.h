#pragma once

#include <vector>

#include "core/name_list.h"
#include "engine/base/ref.h"

// Lists a record's fields once, in file order, for both saving and loading. A field is saved under its own name
// unless it is wrapped in SAVED_AS. Fields may be numbers, bool, enumerations, std::string (the empty string is
// "no text"), DateTime, TimeSpan, GridPos, other records, and Ref, std::optional, std::vector (a list), std::array
// (an array), Grid or Dictionary of these.
//
// A record may also define `bool IsSound() const`; a file holding a record that answers false counts as damaged.
#define SAVED_FIELDS(...)                                        \
    static const NameList& FieldNames() {                        \
        static const NameList kNames = SplitNames(#__VA_ARGS__); \
        return kNames;                                           \
    }                                                            \
    void VisitFields(auto&& visit) { visit(__VA_ARGS__); }       \
    void VisitFields(auto&& visit) const { visit(__VA_ARGS__); } \
    static_assert(true)

#define SAVED_AS(name, field) field

// Whether a list has no empty slot.
template <class T>
bool AllPresent(const std::vector<Ref<T>>& list) {
    for (const Ref<T>& entry : list) {
        if (!entry) return false;
    }
    return true;
}

// The first record of a list that passes the test, skipping empty slots; null when there is none.
template <class T, class Test>
Ref<T> FindIn(const std::vector<Ref<T>>& list, Test passes) {
    for (const Ref<T>& entry : list) {
        if (entry && passes(*entry)) return entry;
    }
    return nullptr;
}
