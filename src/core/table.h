#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// A catalogue names its columns once, in an enumeration that counts from the first cell after the key:
//
//     enum class Col { Name, Price, Drops };
//     int price = table[id].Int(Col::Price, -1);
struct Column {
    std::size_t cell;

    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr Column(Enum column) : cell(static_cast<std::size_t>(column)) {}

    // For a run of like columns.
    constexpr Column operator+(int offset) const {
        Column next = *this;
        next.cell += static_cast<std::size_t>(offset);
        return next;
    }
};

// One row of a table. A row that the table lacks tests false and silently answers every fallback, and an empty cell
// gives a number's fallback too. A cell that is missing or does not parse is logged with its file and line.
class Row {
public:
    Row() = default;
    Row(std::string_view table, int line, std::string key, std::vector<std::string> cells);

    explicit operator bool() const { return line_ != 0; }
    const std::string& key() const { return key_; }
    const std::vector<std::string>& cells() const { return cells_; }

    // Whether the cell is there and not empty.
    bool Has(Column column) const;
    std::string Text(Column column, std::string_view fallback = {}) const;
    // Text with its commas restored: cells cannot hold them, and write "<" instead.
    std::string Prose(Column column, std::string_view fallback = {}) const;
    int Int(Column column, int fallback = 0) const;
    double Double(Column column, double fallback = 0) const;
    float Float(Column column, float fallback = 0) const;
    // The cell cut at the separator; an empty cell gives an empty list.
    std::vector<std::string> List(Column column, char separator = ';') const;

    // For the pieces of a compound cell.
    int ToInt(std::string_view piece, int fallback = 0) const;
    double ToDouble(std::string_view piece, double fallback = 0) const;
    // Logs a fault of this row with its file and line.
    void Report(std::string_view fault) const;

private:
    std::string table_;
    int line_ = 0;
    std::string key_;
    std::vector<std::string> cells_;
};

// The rows of a table, in file order.
class Table {
public:
    Table() = default;
    // The first line is a header. Every comma ends a cell, nothing is trimmed, and a line without a key is skipped.
    Table(std::string_view name, std::string_view text);

    const Row& operator[](std::string_view key) const;
    bool Contains(std::string_view key) const { return index_.contains(key); }
    std::vector<std::string> Keys() const;

    const std::vector<Row>& rows() const { return rows_; }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }

private:
    std::vector<Row> rows_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

namespace DataManager {

// Reads a table such as "CSV/Item". A missing resource gives an empty table.
Table LoadCSV(std::string_view path);

}  // namespace DataManager
