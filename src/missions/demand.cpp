/*
 * Splits a table cell at its slash: "4/1" gives a Grade of 4 and a count of 1, while "10" leaves
 * the subject empty.
 */
#include "missions/demand.h"

#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "items/inventory.h"

Demand Demand::Read(const Row& row, Column column) {
    const std::string text = row.Text(column);
    if (!Contains(text, "/")) return {text, "", row.Double(column)};
    const auto [subject, count] = CutAt(text, '/');
    return {text, subject, row.ToDouble(count)};
}

// Zero when the subject is no whole number.
int Demand::Grade() const { return ParseInt(subject).value_or(0); }

Item Demand::Stack() const { return ItemOf(subject, count); }
