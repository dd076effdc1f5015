#include "core/table.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"

Row::Row(std::string_view table, int line, std::string key, std::vector<std::string> cells)
    : table_(table), line_(line), key_(std::move(key)), cells_(std::move(cells)) {}

bool Row::Has(Column column) const { return column.cell < cells_.size() && !cells_[column.cell].empty(); }

std::string Row::Text(Column column, std::string_view fallback) const {
    if (column.cell < cells_.size()) return cells_[column.cell];
    // Only a row with a line number reports; the shared empty row of operator[] stays silent.
    if (*this) Report(fmt::format("cell {} is missing", column.cell));
    return std::string(fallback);
}

std::string Row::Prose(Column column, std::string_view fallback) const {
    return ReplaceAll(Text(column, fallback), "<", ",");
}

int Row::Int(Column column, int fallback) const {
    // Text gets no fallback here, so an absent cell comes back empty, like a blank one, and both
    // end at the numeric fallback.
    const std::string text = Text(column);
    return text.empty() ? fallback : ToInt(text, fallback);
}

double Row::Double(Column column, double fallback) const {
    const std::string text = Text(column);
    return text.empty() ? fallback : ToDouble(text, fallback);
}

float Row::Float(Column column, float fallback) const { return static_cast<float>(Double(column, fallback)); }

std::vector<std::string> Row::List(Column column, char separator) const {
    const std::string text = Text(column);
    return text.empty() ? std::vector<std::string>{} : Split(text, {&separator, 1});
}

int Row::ToInt(std::string_view piece, int fallback) const {
    const auto number = ParseInt(piece);
    if (!number) Report(fmt::format("\"{}\" is not a whole number", piece));
    return number.value_or(fallback);
}

double Row::ToDouble(std::string_view piece, double fallback) const {
    const auto number = ParseDouble(piece);
    if (!number) Report(fmt::format("\"{}\" is not a number", piece));
    return number.value_or(fallback);
}

void Row::Report(std::string_view fault) const { Log::Error("{}:{}: {}: {}", table_, line_, key_, fault); }

Table::Table(std::string_view name, std::string_view text) {
    // With carriage returns left in, Windows line ends would put one into the last cell of a row.
    const std::vector<std::string> lines = Split(ReplaceAll(text, "\r", ""), "\n");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> cells = Split(lines[i], ",");
        std::string key = std::move(cells.front());
        if (key.empty()) continue;
        // With the key gone, column 0 is the first cell after it: "sword,Blade,30" has "Blade" at
        // 0 and "30" at 1.
        cells.erase(cells.begin());

        Row row(name, static_cast<int>(i) + 1, std::move(key), std::move(cells));
        // emplace refuses a key it already holds, so the first row wins and a repeated one is only
        // logged. rows_.size() is the place the row is about to take.
        if (index_.emplace(row.key(), rows_.size()).second) {
            rows_.push_back(std::move(row));
        } else {
            row.Report("the key is repeated");
        }
    }
}

const Row& Table::operator[](std::string_view key) const {
    // Static, so the reference returned for an unknown key stays valid.
    static const Row kMissing;
    const auto found = index_.find(key);
    return found == index_.end() ? kMissing : rows_[found->second];
}

std::vector<std::string> Table::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(rows_.size());
    for (const Row& row : rows_) keys.push_back(row.key());
    return keys;
}

Table DataManager::LoadCSV(std::string_view path) { return {path, Assets::ReadText(path).value_or("")}; }
