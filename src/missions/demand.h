#pragma once

#include <string>

#include "core/records/item.h"
#include "core/table.h"

/// What a mission or a commission asks for. "10" is a count alone; "Item_SP_3/5" is a subject (an item, a level, a
/// star or a kind of forging) and a count.
struct Demand {
    /// As the table writes it.
    std::string text;
    std::string subject;
    double count = 0;

    static Demand Read(const Row& row, Column column);

    /// The subject as a level or a star.
    int Grade() const;
    /// The stack that a demand for items asks for.
    Item Stack() const;
};
